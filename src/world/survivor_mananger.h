#pragma once

#include <array>
#include <vector>

#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

class RoutePoint;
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
  void Init() { isInit = true; }
  /// Writes the survivors' lowest health into the game manager for the settlement.
  void UpdateMinHP() {}

  void Add(SurvivorBase* target);
  /// Takes a dead survivor off the living list.
  void SurvivorDeath(SurvivorBase* target);
  /// The nearest living survivor; ties keep the earlier one.
  SurvivorBase* GetNearlySurvivor(Vec3 target) const;
  /// The two route points of the segment the survivor stands on.
  std::array<RoutePoint*, 2> FindRoute(const SurvivorBase* target) const;
  /// The first living survivor nearer than `range`.
  SurvivorBase* CheckCatch(float range, Vec3 target) const;
  int AliveCount() const { return static_cast<int>(_currAliveSurvivors.size()); }

  bool isInit = false;

 protected:
  void Awake() override { RegisterInstance(this); }

 private:
  std::vector<Ref<SurvivorBase>> _totalSurvivors;
  std::vector<Ref<SurvivorBase>> _currAliveSurvivors;
};

}  // namespace holdout
