#pragma once

#include "enemies/enemy_part.h"
#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class AudioSource;

/// The game scene's sink of every bullet's outcome: it counts hits, head shots and kills on the game
/// manager, keeps the kill combo and calls out the kills.
class ScoreManager final : public Component, public SceneInstance<ScoreManager> {
 public:
  static constexpr const char* kInstanceName = "ScoreManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<ScoreManager>&) {}

  /// One bullet's outcome. `isDeath`: 1 the hit killed, 0 the enemy lives, -1 already dead or a miss.
  /// `NONE` is a miss, `UNDEFINED` a hit on something that is no enemy part.
  void GetShoot(EnemyPart part, int isDeath);
  int ComboCount() const { return _comboCount; }

 protected:
  void Awake() override;

 private:
  void PlayHeadDing();

  int _comboCount = 0;
  bool _hasFirstShoot = false;
  Ref<AudioSource> _audioSource;
};

}  // namespace holdout
