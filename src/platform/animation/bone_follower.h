#pragma once

#include "animation/animation_system.h"
#include "scene/component.h"

namespace holdout {

template <class T>
class Schema;

/// Keeps its node on a bone's world place, turn and mirroring: how hit boxes ride animated limbs
/// without being parented into the bones. It moves in the animation phase, after the players.
class BoneFollower final : public Component, public AnimationStep {
 public:
  static void Describe(Schema<BoneFollower>& schema);

  Node* Bone() const { return bone_.Get(); }
  void SetBone(Node* bone) { bone_ = bone; }

  /// Moves the node onto the bone now.
  void Follow();
  void AnimationUpdate(float, float) override { Follow(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<Node> bone_;
  bool followRotation_ = true;
  bool followFlip_ = true;
};

}  // namespace holdout
