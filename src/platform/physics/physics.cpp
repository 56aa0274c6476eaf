#include "physics/physics.h"

#include "physics/box_collider.h"
#include "physics/circle_collider.h"
#include "physics/collider.h"
#include "physics/hinge_joint.h"
#include "physics/one_way_platform.h"
#include "physics/physics_world.h"
#include "physics/rigidbody.h"
#include "scene/schema.h"

namespace holdout {

namespace {
Physics* current = nullptr;
}

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) { current = this; }

Physics::~Physics() {
  if (current == this) current = nullptr;
}

Physics* Physics::Current() { return current; }

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                            bool includeTriggers) {
  return current ? current->world_->Raycast(origin, direction, distance, layerMask, includeTriggers)
                 : RaycastHit{};
}

std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                            bool includeTriggers, int maxHits) {
  std::vector<RaycastHit> hits;
  if (current)
    current->world_->RaycastAll(origin, direction, distance, layerMask, includeTriggers, maxHits, hits);
  return hits;
}

Collider* Physics::OverlapPoint(Vec2 point, uint32_t layerMask, bool includeTriggers) {
  return current ? current->world_->OverlapPoint(point, layerMask, includeTriggers) : nullptr;
}

Collider* Physics::OverlapCircle(Vec2 centre, float radius, uint32_t layerMask, bool includeTriggers) {
  std::vector<Collider*> found;
  if (current) current->world_->OverlapCircle(centre, radius, layerMask, includeTriggers, 1, found);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 centre, float radius, uint32_t layerMask,
                                                 bool includeTriggers) {
  std::vector<Collider*> found;
  if (current) current->world_->OverlapCircle(centre, radius, layerMask, includeTriggers, 1 << 30, found);
  return found;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (current) current->world_->IgnoreCollision(a, b, ignore);
}

bool Physics::IsCollisionIgnored(const Collider& a, const Collider& b) {
  return current && current->world_->IsIgnored(a, b);
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
  if (!current || a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
  const uint32_t row = current->world_->LayerMask(a);
  current->world_->SetLayerMask(a, collide ? row | (1u << b) : row & ~(1u << b));
}

bool Physics::GetLayerCollision(int a, int b) {
  return b >= 0 && b < kLayerCount && ((LayerCollisionMask(a) >> b) & 1u);
}

uint32_t Physics::LayerCollisionMask(int layer) {
  return current ? current->world_->LayerMask(layer) : kAllLayers;
}

void Physics::SetLayerCollisionMask(int layer, uint32_t mask) {
  if (current) current->world_->SetLayerMask(layer, mask);
}

Vec2 Physics::Gravity() { return current ? current->world_->Gravity() : Vec2(0, -kGravity); }

void Physics::SetGravity(Vec2 gravity) {
  if (current) current->world_->SetGravity(gravity);
}

void Physics::SetFallLimit(float y) {
  if (current) current->world_->SetFallLimit(y);
}

void Physics::FixedStep(float dt) { world_->Step(dt); }

uint64_t Physics::StateHash() const { return world_->StateHash(); }

void RegisterPhysicsComponents() {
  ComponentTypes::Register<Rigidbody>("Rigidbody");
  ComponentTypes::Register<BoxCollider>("BoxCollider");
  ComponentTypes::Register<CircleCollider>("CircleCollider");
  ComponentTypes::Register<HingeJoint>("HingeJoint");
  ComponentTypes::Register<OneWayPlatform>("OneWayPlatform");
}

}  // namespace holdout
