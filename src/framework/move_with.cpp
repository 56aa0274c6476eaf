/*
 * Moves objects after a target, with Goal giving the destination and CopyPose taking over turn and
 * scale. MoveWith and MoveWithLeap step in Update, MoveWithReality in LateUpdate, once the frame's
 * Update calls are done. Without a target they stay where they are.
 */
#include "framework/move_with.h"

#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

constexpr float kLerpFramesPerSecond = 30;  // the lerp types' factor is speed x frame time x this
constexpr float kLimitOvershoot = 0.1f;     // a limited jump lands this share closer than needed

// The target's x and y at the follower's own depth, shifted by the offset.
Vec3 Goal(const Node& self, const Node& target, Vec3 offset) {
  const Vec3 to = target.Position();
  return Vec3(to.x, to.y, self.Position().z) + offset;
}

// The scale copied is the local one, so the follower's own parents still scale it further.
void CopyPose(Node& self, const Node& target) {
  self.SetRotation(target.Rotation());
  self.SetLocalScale(target.LocalScale());
}

}  // namespace

void MoveWith::Describe(Schema<MoveWith>& schema) {
  schema.Field("target", &MoveWith::target)
      .Field("speed", &MoveWith::speed)
      .Field("offset", &MoveWith::offset)
      .Field("needLimit", &MoveWith::needLimit)
      .Field("limitDist", &MoveWith::limitDist)
      .Field("type", &MoveWith::type);
}

void MoveWith::Update() {
  if (!target) return;
  Node& self = GetNode();
  const Vec3 own = self.Position();
  const Vec3 to = target->Position();
  // Scaling by frame time keeps the pace similar at different frame rates: speed 0.8 gives 0.4 at
  // 60 frames per second and 0.8 at 30. Only the three LERP follow types use it.
  const float lerp = speed * Time::DeltaTime() * kLerpFramesPerSecond;
  switch (type) {
    case MoveWithTypy::ALL_FOLLOW_REALTIME:
      self.SetPosition(Goal(self, *target, offset));
      break;
    case MoveWithTypy::X_FOLLOW_REALTIME:
      self.SetPosition(Vec3(to.x, own.y, own.z) + offset);
      break;
    case MoveWithTypy::Y_FOLLOW_REALTIME:
      self.SetPosition(Vec3(own.x, to.y, own.z) + offset);
      break;
    case MoveWithTypy::ALL_FOLLOW_LERP:
      self.SetPosition(Lerp(own, Goal(self, *target, offset), lerp));
      break;
    case MoveWithTypy::X_FOLLOW_LERP:
      self.SetPosition(Lerp(own, Vec3(to.x, own.y, own.z) + offset, lerp));
      break;
    case MoveWithTypy::Y_FOLLOW_LERP:
      self.SetPosition(Lerp(own, Vec3(own.x, to.y, own.z) + offset, lerp));
      break;
    case MoveWithTypy::ALLINFO:
      self.SetPosition(Goal(self, *target, offset));
      CopyPose(self, *target);
      break;
    case MoveWithTypy::ALLINFO_POSLERP: {
      const Vec3 goal = Goal(self, *target, offset);
      // Taken from the position before this frame's move.
      const float distance = glm::length(goal - own);
      // At distance 10 with limit 4 the share is 0.6 + 0.1, which leaves 3, inside the limit. With
      // a limit of 0 or more the distance is above 0 here, so the division holds.
      if (needLimit && distance > limitDist)
        self.SetPosition(Lerp(own, goal, (distance - limitDist) / distance + kLimitOvershoot));
      else
        self.SetPosition(Lerp(own, goal, speed));
      CopyPose(self, *target);
      break;
    }
  }
}

void MoveWithLeap::Describe(Schema<MoveWithLeap>& schema) {
  schema.Field("target", &MoveWithLeap::target)
      .Field("speed", &MoveWithLeap::speed)
      .Field("offset", &MoveWithLeap::offset);
}

void MoveWithLeap::Update() {
  if (!target) return;
  Node& self = GetNode();
  // speed is the share itself, with no frame time in it: at 0.8 a gap of 10 shrinks to 2, then
  // 0.4.
  self.SetPosition(Lerp(self.Position(), Goal(self, *target, offset), speed));
  CopyPose(self, *target);
}

void MoveWithReality::Describe(Schema<MoveWithReality>& schema) {
  schema.Field("target", &MoveWithReality::target)
      .Field("offset", &MoveWithReality::offset)
      .Field("needOther", &MoveWithReality::needOther);
}

// LateUpdate makes the follower see where the target ended up after Update; in Update it could
// trail by a frame.
void MoveWithReality::LateUpdate() {
  if (!target) return;
  Node& self = GetNode();
  self.SetPosition(Goal(self, *target, offset));
  if (needOther) CopyPose(self, *target);
}

}  // namespace holdout
