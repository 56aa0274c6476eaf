#pragma once

#include <vector>

#include "animation/animation_system.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class Collider;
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

/// Owns the bone followers of a skeletal character: they hang below one node, the bone root, so that a
/// dead body can drop every hit box at once while its bones go on animating.
class BoneFollowerRoot final : public Component {
 public:
  static void Describe(Schema<BoneFollowerRoot>& schema);

  Node* BoneRoot() const { return boneRoot_.Get(); }
  /// The followers below the bone root, hidden ones too, in the order of the tree; none once released.
  const std::vector<Ref<BoneFollower>>& Followers() const { return followers_; }
  /// The colliders carried by the followers, in the same order.
  std::vector<Collider*> Colliders() const;
  /// Forgets the followers and destroys the bone root with everything below it.
  void ReleaseBones();

 protected:
  void Awake() override;

 private:
  Ref<Node> boneRoot_;
  std::vector<Ref<BoneFollower>> followers_;
};

}  // namespace holdout
