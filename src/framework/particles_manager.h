#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/math.h"

namespace holdout {

template <class C>
class Schema;
class Node;
class Template;

/// The game scene's effect factory: blood, dust, impacts and explosions, made by name from
/// "Particles/", placed, played and removed after the caller's duration.
class ParticlesManager final : public Component, public SceneInstance<ParticlesManager> {
 public:
  static constexpr const char* kInstanceName = "ParticlesManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;

  static constexpr std::string_view BloodParName = "BloodPar";
  static constexpr int BloodParTotalIndex = 4;
  static constexpr std::string_view BGBloodName = "BGBlood";
  static constexpr int BGBloodTotalIndex = 8;
  static constexpr std::string_view DustParName = "DustPar";
  static constexpr std::string_view BloodLaserMid = "BloodLaserMid";
  static constexpr std::string_view BloodSmall = "BloodSmall";
  static constexpr std::string_view BloodHeadSmall = "BloodHeadSmall";
  static constexpr std::string_view BloodLaser = "BloodLaser";
  static constexpr std::string_view BloodLaserMid2 = "BloodLaserMid2";
  static constexpr std::string_view Blood = "Blood";
  static constexpr std::string_view BloodBig = "BloodBig";
  static constexpr std::string_view BloodAround = "BloodAround";
  static constexpr std::string_view BloodBigAround = "BloodBigAround";
  static constexpr std::string_view BloodHeadshot = "BloodHeadshot";
  static constexpr std::string_view DustCloudWood = "DustCloudWood";
  static constexpr std::string_view MetalLight = "MetalLight";
  static constexpr std::string_view MetalLightH = "BulletImpact";
  static constexpr std::string_view BulletRicochet = "BulletRicochet";
  static constexpr std::string_view WoodHit = "WoodHit";
  static constexpr std::string_view SmallWoodHit = "SmallWoodHit";
  static constexpr std::string_view FloorHit = "FloorHit";
  static constexpr std::string_view PlaneHit = "BulletImpact";
  static constexpr std::string_view GlassHit = "GlassHit";
  static constexpr std::string_view Dankong = "Dankong";
  static constexpr std::string_view Burning = "Burning";
  static constexpr std::string_view GreenGasExplore = "GreenGasExplore";
  static constexpr std::string_view ExplosionBody = "ExplosionBody";
  static constexpr std::string_view Stone = "Stone";
  static constexpr std::string_view MissileHit = "ExplosionMushroom";
  static constexpr std::string_view MissileBreak = "GuidedMissileBreaks";

  /// Every effect made by name above, each once: the content must hold a template for each.
  static constexpr std::string_view kNamedEffects[] = {
      BloodLaserMid,   BloodSmall,    BloodHeadSmall, BloodLaser,     BloodLaserMid2,
      Blood,           BloodBig,      BloodAround,    BloodBigAround, BloodHeadshot,
      DustCloudWood,   MetalLight,    MetalLightH,    BulletRicochet, WoodHit,
      SmallWoodHit,    FloorHit,      GlassHit,       Dankong,        Burning,
      GreenGasExplore, ExplosionBody, Stone,          MissileHit,     MissileBreak};

  static void Describe(Schema<ParticlesManager>& schema);

  /// The effect at `pos`, under the factory.
  Node* CreateParticle(std::string_view name, Vec3 pos, float duration);
  /// The effect at `pos` nudged by `offset` in depth, following `target` when asked, and turned to face
  /// the other way unless `needFlip`.
  Node* CreateParticleAtPosOffset(std::string_view name, Vec3 pos, Node* target, float duration,
                                  bool needFollow, float offset, bool needFlip);
  /// The effect drawn one sorting step in front of `target`, following `followPoint` when asked.
  Node* CreateParticleWithChangeOrder(std::string_view name, Vec3 pos, Node* target, float duration,
                                      Node* followPoint, bool needFollow);
  /// Every shown particle system in `go` draws at `sortingOrder` + 1.
  static void SetOrderInSort(Node& go, int sortingOrder);
  /// Variant `index` of one of the three content effects "BloodPar", "BGBlood" and "DustPar".
  Node* CreateParticleAtPos(std::string_view name, Vec3 pos, Node* target, int index, float duration,
                            bool needFollow);

  void Init() { RegisterInstance(this); }
  /// Loads every effect made by name, so that no frame of play waits for one to be read.
  static void Preload();

  std::string ParticalRootPath;  // kept for content; effects are always under "Particles/"
  std::shared_ptr<Template> BloodPar;
  std::shared_ptr<Template> BGBlood;
  std::shared_ptr<Template> DustPar;

 protected:
  void Awake() override {
    Init();
    Preload();
  }

 private:
  Node* Clone(std::string_view name);
  static void Play(Node& effect, float duration);
};

}  // namespace holdout
