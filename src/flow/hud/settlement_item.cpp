/*
 * Drives a settlement decoration on real time, so that it keeps moving while game time is slowed
 * or stopped. Init must run first: it finds the animator that the two trigger methods use and
 * starts the endless turning routine.
 */
#include "flow/hud/settlement_item.h"

#include "animation/animator.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/routine.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

constexpr float kTurnPerFrame = 0.02f;  // degrees

}  // namespace

void SettlementItem::Describe(Schema<SettlementItem>& schema) {
  schema.Field("Circle", &SettlementItem::Circle)
      .Field("Stars", &SettlementItem::Stars)
      .Field("LeftStar", &SettlementItem::LeftStar)
      .Field("MidStar", &SettlementItem::MidStar)
      .Field("RightStar", &SettlementItem::RightStar);
}

void SettlementItem::Init() {
  _animator = Ref<Animator>(GetNode().GetComponentInParent<Animator>());
  if (_animator) _animator->SetUnscaledTime(true);
  // A random start angle keeps several rings from turning in step.
  if (Circle) Circle->SetLocalEuler({0, 0, Random::Range(0.0f, 360.0f)});
  // Each call starts another endless Turn, so Init is meant to run once per item.
  StartRoutine(Turn());
}

Routine SettlementItem::Turn() {
  while (true) {
    if (Circle)
      Circle->SetRotation(glm::angleAxis(glm::radians(kTurnPerFrame), Vec3{0, 0, 1}) * Circle->Rotation());
    co_await RealSeconds(Time::UnscaledDeltaTime());
  }
}

void SettlementItem::SetStartAnima() {
  if (_animator) _animator->SetTrigger("Start");
}

void SettlementItem::SetAddAnima() {
  if (_animator) _animator->SetTrigger("Add");
}

}  // namespace holdout
