/*
 * Places a node where a bone is, seen from the node's own parent, and on request copies the bone's
 * rotation and mirroring. A second component collects such followers below a root, hands out their
 * colliders, and can remove that whole tree.
 */
#include "animation/bone_follower.h"

#include <cmath>

#include "physics/collider.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void BoneFollower::Describe(Schema<BoneFollower>& schema) {
  schema.Field("bone", &BoneFollower::bone_)
      .Field("followRotation", &BoneFollower::followRotation_)
      .Field("followFlip", &BoneFollower::followFlip_);
}

void BoneFollower::Awake() { AnimationSystem::Enroll(*this, *this, AnimationSystem::Pass::Follow); }

void BoneFollower::OnDestroy() { AnimationSystem::Withdraw(*this); }

void BoneFollower::Follow() {
  Node* bone = bone_.Get();
  // Without a bone the node stays where it was last put.
  if (!bone) return;
  Node& self = GetNode();
  // The bone's place seen from this node's parent, so that mirrored parents on either side agree.
  const Node* parent = self.Parent();
  const Mat4 local = parent ? parent->WorldToLocal() * bone->LocalToWorld() : bone->LocalToWorld();
  const Vec3 position(local[3]);
  // Depth stays the node's own; only x and y follow the bone.
  self.SetLocalPosition(Vec3(position.x, position.y, self.LocalPosition().z));
  const Vec2 right(local[0]);
  const Vec2 up(local[1]);
  // The sign of the 2D determinant: right (-1, 0) with up (0, 1) gives -1, a mirrored frame.
  const bool mirrored = right.x * up.y - right.y * up.x < 0;
  // Measured on the up axis, which a mirror in x leaves alone: in that same frame it gives 0
  // degrees, where the right axis would give 180.
  if (followRotation_) self.SetLocalRotation(RotationZ(std::atan2(-up.x, up.y) * kRadToDeg));
  if (followFlip_) {
    Vec3 scale = self.LocalScale();
    // The sign is set from the absolute value, so repeated calls do not flip the node back and
    // forth.
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    self.SetLocalScale(scale);
  }
}

void BoneFollowerRoot::Describe(Schema<BoneFollowerRoot>& schema) {
  schema.Field("boneRoot", &BoneFollowerRoot::boneRoot_);
}

void BoneFollowerRoot::Awake() {
  followers_.clear();
  if (!boneRoot_) return;
  std::vector<BoneFollower*> found;
  boneRoot_->GetComponentsInChildren(found, true);
  for (BoneFollower* follower : found) followers_.emplace_back(follower);
}

std::vector<Collider*> BoneFollowerRoot::Colliders() const {
  std::vector<Collider*> colliders;
  for (const Ref<BoneFollower>& follower : followers_)
    if (follower)
      if (auto* collider = follower->GetNode().GetComponent<Collider>()) colliders.push_back(collider);
  return colliders;
}

void BoneFollowerRoot::ReleaseBones() {
  // Emptied first, so Colliders() returns nothing from here on.
  followers_.clear();
  if (Node* root = boneRoot_.Get()) {
    root->SetActive(false);  // no ray finds a hit box for the rest of this frame either
    Destroy(root);
  }
  boneRoot_ = nullptr;
}

}  // namespace holdout
