#pragma once

#include <string_view>

#include "scene/ref.h"
#include "world/prop_base.h"

namespace holdout {

class AudioSource;
class EnemyBase;
class SpriteMask;
template <class C>
class Schema;

/// The grave a zombie rises from at a tombstone start marker.
class Tombstone final : public PropBase {
 public:
  static void Describe(Schema<Tombstone>& schema);

  void SetOwner(EnemyBase* owner);
  /// The mask over the rising zombie: its own sorting layer and the two orders around the zombie's.
  void SetMaskLayer(int Front, int Back, std::string_view Sortinglayer);
  /// True once the catch point has risen to the top and waited there `ArriveTime`.
  bool CheckArrive();
  /// Falls silent, drops the mask and goes 1 s later.
  void Land();
  Vec3 GetCatchPoint() const;

  Ref<Node> CatchPoint;
  float Speed = 0.3f;
  Ref<SpriteMask> Mask;
  Ref<Node> TargetPoint;
  float ArriveTime = 0;
  float ArriveTimer = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Ref<EnemyBase> _owner;
  Ref<AudioSource> watu;
};

}  // namespace holdout
