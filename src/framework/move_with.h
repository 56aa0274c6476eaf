#pragma once

#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

/// Which coordinates a follower takes from its target, and whether it jumps or glides there.
enum class MoveWithTypy {
  ALL_FOLLOW_REALTIME = 0,
  X_FOLLOW_REALTIME = 1,
  Y_FOLLOW_REALTIME = 2,
  ALL_FOLLOW_LERP = 3,
  X_FOLLOW_LERP = 4,
  Y_FOLLOW_LERP = 5,
  ALLINFO = 6,
  ALLINFO_POSLERP = 7,
};

template <>
struct EnumNames<MoveWithTypy> {
  static constexpr EnumName<MoveWithTypy> kNames[] = {
      {"ALL_FOLLOW_REALTIME", MoveWithTypy::ALL_FOLLOW_REALTIME},
      {"X_FOLLOW_REALTIME", MoveWithTypy::X_FOLLOW_REALTIME},
      {"Y_FOLLOW_REALTIME", MoveWithTypy::Y_FOLLOW_REALTIME},
      {"ALL_FOLLOW_LERP", MoveWithTypy::ALL_FOLLOW_LERP},
      {"X_FOLLOW_LERP", MoveWithTypy::X_FOLLOW_LERP},
      {"Y_FOLLOW_LERP", MoveWithTypy::Y_FOLLOW_LERP},
      {"ALLINFO", MoveWithTypy::ALLINFO},
      {"ALLINFO_POSLERP", MoveWithTypy::ALLINFO_POSLERP}};
};

/// A follower of the camera or another object: scenery layers that drift with the view.
class MoveWith final : public Component {
 public:
  static void Describe(Schema<MoveWith>& schema);

  float LimitDist() const { return limitDist; }
  /// Also turns the limit on.
  void SetLimitDist(float dist) {
    limitDist = dist;
    needLimit = true;
  }

  Ref<Node> target;
  float speed = 0.8f;
  Vec3 offset{0, 0, 0};
  bool needLimit = false;
  float limitDist = 0;
  MoveWithTypy type = MoveWithTypy::ALL_FOLLOW_REALTIME;

 protected:
  void Update() override;
};

/// A follower that glides a fixed share of the way each frame and takes its target's turn and scale.
class MoveWithLeap final : public Component {
 public:
  static void Describe(Schema<MoveWithLeap>& schema);

  Ref<Node> target;
  float speed = 0.8f;
  Vec3 offset{0, 0, 0};

 protected:
  void Update() override;
};

/// A follower that lands on its target after every frame, so that it keeps up with a camera moved
/// during the frame.
class MoveWithReality final : public Component {
 public:
  static void Describe(Schema<MoveWithReality>& schema);

  Ref<Node> target;
  Vec3 offset{0, 0, 0};
  bool needOther = false;  // also take the target's scale and turn

 protected:
  void LateUpdate() override;
};

}  // namespace holdout
