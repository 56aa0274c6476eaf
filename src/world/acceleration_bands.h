#pragma once

#include <memory>

#include "framework/animator_listener.h"
#include "scene/ref.h"
#include "world/prop_base.h"

namespace holdout {

class BoxCollider;
class EnemyBase;
class Node;
class ParticleSystem;
class SpriteRenderer;
class Template;
template <class C>
class Schema;

/// A stretch of road that hurries the zombies on it (a rate above 1, shown by drifting streaks) or
/// slows them (an ice patch, which may melt away). The zombies read the rate as they enter its box.
class AccelerationBands final : public PropBase {
 public:
  static void Describe(Schema<AccelerationBands>& schema);

  bool Catch(EnemyBase*) { return false; }
  void UnCatch() {}

  Ref<BoxCollider> CatchArea;
  float SpeedRate = 1;
  Ref<Node> LeftPoint;
  Ref<Node> RightPoint;
  Ref<Node> UpPoint;
  Ref<Node> DownPoint;
  std::shared_ptr<Template> PPPrefab;
  bool IsAcc = false;
  bool IsTimeLimit = false;
  float LimitTime = 10;
  Ref<ParticleSystem> IcePar;
  Ref<SpriteRenderer> IceImage;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SpawnStreak();

  float ppProductInvoke = 1;
  float ppProductTimer = 0;
  float currLimitTime = 0;
  float iceParAlpha = 0;
  float iceImageAlpha = 0;
};

/// The relay on a band's box by which the zombies find the band.
class AccelerationBandsListener final : public AnimatorListener<AccelerationBands> {
 public:
  static void Describe(Schema<AccelerationBandsListener>&) {}
};

}  // namespace holdout
