// The horde in the real game: the first level with the MG42 held on the crowd, N live runners kept up,
// and N/2 fresh ragdolls (runners killed within the last five seconds, then cleared away). One
// iteration is one frame without drawing. The gunner's health is restored every frame, so that the
// level never ends while it is measured.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/components.h"
#include "app/scene_list.h"
#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_type.h"
#include "flow/game_manager.h"
#include "game_bench.h"
#include "host/host.h"
#include "input/input.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/time.h"
#include "world/route_point_base.h"
#include "world/route_point_manager.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"

namespace holdout::bench {
namespace {

constexpr int kMg42 = 11;
constexpr float kFreshSeconds = 5;
constexpr int kWarmup = 300;

/// Keeps the crowd at its size: live runners topped up at the level's start markers, killed runners
/// cleared once they are no longer fresh, and more killed while fewer than half as many lie fresh.
class Crowd {
 public:
  explicit Crowd(int runners) : runners_(runners) {}

  void KeepUp() {
    const float now = static_cast<float>(Time::TimeSinceStart());
    std::erase_if(live_, [&](const Ref<EnemyBase>& runner) { return !runner || Fallen(*runner, now); });
    while (!dead_.empty() && now - dead_.front().second > kFreshSeconds) {
      if (dead_.front().first) Engine::Get().Destroy(dead_.front().first.Get());
      dead_.pop_front();
    }
    while (static_cast<int>(dead_.size()) < runners_ / 2 && !live_.empty()) {
      EnemyBase& victim = *live_.back();
      victim.GetHit(EnemyPart::BODY, 1e6f, victim.GetNode().Position(), {1, 0, 0}, 1, DamageType::buttle);
      if (!Fallen(victim, now)) break;
      live_.pop_back();
    }
    const std::vector<RoutePointBase*> starts =
        RoutePointManager::Instance()->GetAllPoint(RoutePointType::EnemyStartPoint);
    while (static_cast<int>(live_.size()) < runners_ && !starts.empty()) {
      const Vec3 at = starts[Random::Range(0, static_cast<int>(starts.size()))]->GetNode().Position();
      EnemyBase* runner = EnemyManager::Instance()->ProductEnemy(EnemyType::RUNNER_MAN_ZOMBIE,
                                                                 at + Vec3(Random::Range(0.0f, 6.0f), 0, 0));
      if (!runner) break;
      live_.emplace_back(runner);
    }
    if (SurvivorMananger* survivors = SurvivorMananger::GetInstance())
      for (int i = 0; SurvivorBase* survivor = survivors->GetSurvivorByIndex(i); ++i)
        survivor->SetHPPercent(1);
  }

  int Fresh() const { return static_cast<int>(dead_.size()); }

 private:
  // A runner that has died lies as a ragdoll from now on.
  bool Fallen(EnemyBase& runner, float now) {
    if (!runner.IsDeath()) return false;
    dead_.emplace_back(Ref<Node>(&runner.GetNode()), now);
    return true;
  }

  int runners_;
  std::vector<Ref<EnemyBase>> live_;
  std::deque<std::pair<Ref<Node>, float>> dead_;
};

void GameHorde(benchmark::State& state) {
  const int runners = static_cast<int>(state.range(0));
  GameSession game;
  if (!game.StartLevel(1, kMg42)) {
    state.SkipWithError("the first level did not start");
    return;
  }
  Crowd crowd(runners);
  // The finger rests on the crowd's side of the screen, so the MG42 fires the whole time.
  const Vec2 aim = Input::ScreenSize() * Vec2(0.8f, 0.45f);
  game.GetHost().GetInput().Push(InputEvent::Press(aim));
  const auto frame = [&] {
    crowd.KeepUp();
    game.GetHost().GetInput().Push(InputEvent::Move(aim));
    game.GetHost().Step();
  };
  for (int i = 0; i < kWarmup; ++i) frame();
  for (auto _ : state) frame();
  if (GameManager::Instance()->shootCount == 0) state.SkipWithError("the MG42 did not fire");
  if (crowd.Fresh() < runners / 2) state.SkipWithError("too few fresh ragdolls");
  if (Log::FaultCount() != 0) state.SkipWithError("the frame logged faults");
}

BENCHMARK(GameHorde)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout::bench
