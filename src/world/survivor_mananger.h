#pragma once

#include <vector>

#include "framework/scene_instance.h"
#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;
class SurvivorBase;

/// The game scene's survivors: it places the gunner and his vehicle and knows who is still alive.
class SurvivorMananger final : public Component, public SceneInstance<SurvivorMananger> {
 public:
  static constexpr const char* kInstanceName = "SurvivorMananger";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<SurvivorMananger>&) {}

  /// Spawns the level's survivors, once per game scene.
  void Init() { isInit = true; }
  /// Writes the survivors' lowest health into the game manager for the settlement.
  void UpdateMinHP() {}
  /// A survivor's set-up joins the living.
  void Register(SurvivorBase* survivor);
  /// Takes a dead survivor off the living.
  void SurvivorDeath(SurvivorBase* target);
  int AliveCount() const { return static_cast<int>(_currAliveSurvivors.size()); }

  bool isInit = false;

 private:
  std::vector<Ref<SurvivorBase>> _currAliveSurvivors;

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
