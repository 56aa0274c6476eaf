#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/all_level_data.h"
#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

class RoutePoint;
class SurvivorBase;
class Template;
template <class C>
class Schema;

/// The game scene's survivors: it places the gunner and his vehicle, keeps who is alive, and answers
/// the zombies' questions of who is nearest and who is within reach.
class SurvivorMananger final : public Component, public SceneInstance<SurvivorMananger> {
 public:
  static constexpr const char* kInstanceName = "SurvivorMananger";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Warning;
  static void Describe(Schema<SurvivorMananger>& schema);

  /// Spawns the level's survivors and their vehicle, once per game scene.
  void Init();
  void ProductSurvivor(const SurvivorData& data);
  void ProductSurvivorCar();

  void Add(SurvivorBase* target);
  void SurvivorDeath(SurvivorBase* target);
  /// The living survivors; none left loses the level.
  float SurvivorsCount() const { return static_cast<float>(_currAliveSurvivors.size()); }
  float SurvivorsTotalCount() const { return static_cast<float>(_totalSurvivors.size()); }
  /// Living survivor number `index`, from 0; null when there is no such survivor.
  SurvivorBase* GetSurvivorByIndex(int index) const;
  /// The nearest living survivor; ties keep the one made first.
  SurvivorBase* GetNearlySurvivor(const Vec3& target) const;
  /// The first living survivor strictly within `range`.
  SurvivorBase* CheckCatch(float range, const Vec3& target) const;
  std::vector<SurvivorBase*> FindSurvivors(const Vec3& pos, float range) const;
  /// The waypoints of the edge the survivor stands on: where it came from and where it goes.
  std::array<RoutePoint*, 2> FindRoute(const SurvivorBase* target) const;

  /// The level has ended: every survivor raises its win event.
  void GetWin();
  /// Writes the survivors' mean lowest health, in percent, into the game manager.
  void UpdateMinHP();
  void SetSurvivorsActive(bool isActive);
  void SetSurvivorPos(Node* pos);
  void SetSurvivorUIView();

  /// The vehicle templates, by the type of the level's first survivor record.
  std::vector<std::shared_ptr<Template>> Survivors;
  std::vector<SurvivorData> survivorData;
  bool isInit = false;

 protected:
  void Awake() override { RegisterInstance(this); }

 private:
  /// The vehicle template of the current level, or null after a logged error.
  std::shared_ptr<Template> CarTemplate() const;

  std::vector<Ref<SurvivorBase>> _totalSurvivors;
  std::vector<Ref<SurvivorBase>> _currAliveSurvivors;
};

}  // namespace holdout
