#pragma once

#include <set>

#include "playtest_options.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {
class EnemyBase;
class Host;
}  // namespace holdout

namespace holdout::playtest {

/// The player of a playtest. It only touches the screen: `aim` holds a finger on the most urgent
/// enemy, the one nearest the gunner, and follows it; `idle` never touches.
class Bot {
 public:
  Bot(Host& host, BotKind kind) : host_(host), kind_(kind) {}

  /// One frame of play.
  void Play();
  /// Lifts the finger, for the level's end.
  void Stop();
  /// Every enemy seen alive during the run.
  int Spawned() const { return earlier_ + static_cast<int>(seen_.size()); }
  /// A new level numbers its enemies afresh.
  void NewLevel() {
    earlier_ += static_cast<int>(seen_.size());
    seen_.clear();
  }

 private:
  EnemyBase* MostUrgent();
  bool OnScreen(EnemyBase& enemy) const;
  /// Where on the screen to touch to hit it: its head when it shows one, else its body.
  Vec2 AimPoint(EnemyBase& enemy) const;
  void Touch(Vec2 screen);

  Host& host_;
  BotKind kind_;
  bool down_ = false;
  Vec2 last_{0, 0};
  std::set<int> seen_;
  int earlier_ = 0;
};

}  // namespace holdout::playtest
