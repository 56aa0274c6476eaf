#pragma once

#include <vector>

#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class SurvivorBase;
template <class C>
class Schema;

/// The game scene's survivors: it places the gunner and his vehicle and knows who is still alive.
class SurvivorMananger final : public Component, public SceneInstance<SurvivorMananger> {
 public:
  static constexpr const char* kInstanceName = "SurvivorMananger";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<SurvivorMananger>&) {}

  /// Spawns the level's survivors, once per game scene.
  void Init();
  void Add(SurvivorBase* target);
  void SurvivorDeath(SurvivorBase* target);
  /// Writes the survivors' lowest health into the game manager for the settlement.
  void UpdateMinHP();
  /// Tells every survivor that the level is over.
  void GetWin();
  /// Living survivor number `index`, from 0; null when there is none.
  SurvivorBase* GetSurvivorByIndex(int index) const;
  float SurvivorsCount() const { return static_cast<float>(_currAliveSurvivors.size()); }

  bool isInit = false;

 protected:
  void Awake() override { RegisterInstance(this); }

 private:
  std::vector<Ref<SurvivorBase>> _totalSurvivors;
  std::vector<Ref<SurvivorBase>> _currAliveSurvivors;
};

}  // namespace holdout
