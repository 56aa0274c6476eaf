/*
 * Moves an enemy's body and tells, by casting rays, what lies under, beside and ahead of it.
 * Movement sets the node's position directly, while jumps and pushes go through the rigidbody. The
 * probes measure the box afresh at each call and cast from it. _prevGO ties jumping, dropping
 * through and landing together: the first two store the ground being left, so that OnGround does
 * not take it for a landing.
 */
#include "zombies/enemy_controller.h"

#include <algorithm>
#include <cmath>

#include "framework/physics_layers.h"
#include "physics/box_collider.h"
#include "physics/one_way_platform.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

constexpr float kRepelCooldown = 0.1f;
constexpr float kFeetProbeHeight = 0.2f;   // above the foot line
constexpr float kWorldProbeHeight = 0.8f;  // the landing test against the ground alone
constexpr float kFeetRayLength = 1;
constexpr float kDetachedSpread = 0.85f;  // of the box width, each side
constexpr float kHeadRayLength = 1.5f;
constexpr float kHeadRaySpread = 0.5f;
constexpr float kProbeInset = 0.25f;  // of the box width, from the centre toward the back
constexpr float kNearSlopeRayLength = 1.2f;
constexpr float kFarSlopeRayReach = 1.8f;
constexpr float kFarSlopeRayLength = 3;
constexpr float kWallRayLength = 1.2f;
constexpr float kWallRayHeights[] = {3, 5, 7};  // box heights above the box centre
constexpr float kWalkableSlope = 60;            // degrees from straight up
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kAhead{-1, 0};  // the probes look toward -x whatever the facing
constexpr Vec2 kUp{0, 1};

bool IsOneWay(const Collider& collider) {
  return collider.GetNode().GetComponent<OneWayPlatform>() != nullptr;
}

float DegreesFromUp(Vec2 normal) {
  const float length = glm::length(normal);
  // A normal without length counts as vertical wall, which fails the slope limit, and avoids a
  // division by zero.
  if (length == 0) return 90;
  // Rounding can push the cosine just past 1, where acos gives no number, hence the clamp. A
  // normal of (1, 1) gives 45 degrees.
  return std::acos(std::clamp(glm::dot(kUp, normal) / length, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace

void EnemyController::Describe(Schema<EnemyController>&) {}

void EnemyController::Awake() {
  _collider = GetNode().GetComponent<BoxCollider>();
  _rigidbody = GetNode().GetComponent<Rigidbody>();
  _isLeft = true;
  _jumpForce = {2, 9};
  _isRepeled = false;
  _repelTimer = 0;
}

void EnemyController::Update() {
  if (!_isRepeled) return;
  _repelTimer += Time::DeltaTime();
  // With frames of 0.04 seconds the third one, at 0.12, allows the next push.
  if (_repelTimer >= kRepelCooldown) {
    _repelTimer = 0;
    _isRepeled = false;
  }
}

EnemyController::Box EnemyController::Measure() const {
  Box box;
  box.p = Vec2(GetNode().Position());
  // Keeps its sign, so a mirrored enemy has a negative value here; users that need a width take
  // the absolute value or probe both sides.
  box.k = GetNode().LocalScale().x;
  if (const BoxCollider* collider = _collider.Get()) {
    box.o = collider->Offset();
    box.z = collider->Size();
  }
  return box;
}

void EnemyController::SetPostion(Vec3 pos) { GetNode().SetPosition(pos); }

void EnemyController::Movement(Vec2 velocity, Vec3 offset) {
  // The velocity is a step for this call, with no frame time applied here, and only it is turned
  // by StepSign; the offset is added as given.
  const Vec2 to = Vec2(GetNode().Position()) + velocity * StepSign() + Vec2(offset);
  GetNode().SetPosition(Vec3(to, 0));
}

void EnemyController::Jump(Vec2 v) {
  // Must come before the velocity is set, while the feet are still over the ground being left.
  SetPrevGo();
  // Replaces the body's velocity instead of adding to it. A v of (1.5, 1) gives 3 sideways, with
  // the sign of JumpSign, and 9 upward.
  if (_rigidbody) _rigidbody->SetVelocity({v.x * _jumpForce.x * JumpSign(), v.y * _jumpForce.y});
}

void EnemyController::Jump(float power) {
  SetPrevGo();
  if (_rigidbody) _rigidbody->SetVelocity(Vec2(_jumpForce.x * JumpSign(), _jumpForce.y) * power);
}

void EnemyController::Repel(float force) {
  // Hits arriving in quick succession push only once per cooldown; HeadShotPower and BombPower
  // have no such limit.
  if (_isRepeled) return;
  _isRepeled = true;
  if (_rigidbody) _rigidbody->AddImpulse(Vec2(GetNode().Right()) * force * StepSign());
}

void EnemyController::HeadShotPower(float power) {
  if (_rigidbody) _rigidbody->AddImpulse(Vec2(GetNode().Right()) * power);
}

void EnemyController::BombPower(Vec2 pos, float power, bool) {
  // Points from the blast to the enemy; the distance does not weaken it.
  if (_rigidbody) _rigidbody->AddImpulse(Normalized(Vec2(GetNode().Position()) - pos) * power);
}

void EnemyController::SetIgnoreCollision(Collider* c2d) {
  // Affects only the rays cast through CastKept; contacts in the physics world are switched off by
  // IgnoreCollision instead.
  if (c2d && !CheckIgnoreCollider(c2d)) IgnoreCollider_.emplace_back(c2d);
}

bool EnemyController::CheckIgnoreCollider(const Collider* c2d) const {
  return std::any_of(IgnoreCollider_.begin(), IgnoreCollider_.end(),
                     [c2d](const Ref<Collider>& listed) { return listed == c2d; });
}

RaycastHit EnemyController::CastKept(Vec2 origin, Vec2 direction, float length, uint32_t mask) const {
  RaycastHit hit = Physics::Raycast(origin, direction, length, mask);
  // An ignored collider counts as no hit, and the ray is not continued to what lies behind it.
  if (hit && CheckIgnoreCollider(hit.collider)) return {};
  return hit;
}

template <size_t N>
RaycastHit EnemyController::FirstDown(const Vec2 (&origins)[N], uint32_t mask, bool keepIgnored) const {
  // The order of the origins matters, since the first hit wins; callers put the centre first.
  for (const Vec2& origin : origins) {
    RaycastHit hit = keepIgnored ? Physics::Raycast(origin, kDown, kFeetRayLength, mask)
                                 : CastKept(origin, kDown, kFeetRayLength, mask);
    if (hit) return hit;
  }
  return {};
}

void EnemyController::SetPrevGo() {
  const Box box = Measure();
  const float y = box.Foot() + kFeetProbeHeight;
  const Vec2 origins[] = {{box.p.x, y}, {box.p.x - box.z.x / 2, y}, {box.p.x + box.z.x / 2, y}};
  // Ignored colliders count here too, so the record names what is really underfoot.
  const RaycastHit hit = FirstDown(origins, PhysicsLayers::kGroundAndWallsMask, true);
  _prevGO = hit ? &hit.collider->GetNode() : nullptr;
}

bool EnemyController::IgnoreCollision() {
  const Box box = Measure();
  const float y = box.Foot() + kFeetProbeHeight;
  const Vec2 origins[] = {{box.p.x, y}, {box.p.x - box.z.x / 2, y}, {box.p.x + box.z.x / 2, y}};
  const RaycastHit hit = FirstDown(origins, PhysicsLayers::kGroundAndWallsMask, true);
  if (!hit) {
    _prevGO = nullptr;
    return false;
  }
  // Lets the box drop through what it stands on. The ground is then stored as _prevGO, so that
  // OnGround does not report it as a landing on the way down.
  if (_collider) Physics::IgnoreCollision(*_collider, *hit.collider);
  _prevGO = &hit.collider->GetNode();
  return true;
}

// True only in the frame that meets new ground. Landing on a platform gives true, standing on it
// false; after a frame in which no ray hits, the same platform gives true again.
bool EnemyController::OnGround(bool worldColliderOnly) {
  const Box box = Measure();
  // The rays are 1 long, so a start 0.2 above the feet reaches 0.8 below them, and a start at 0.8
  // reaches only 0.2 below.
  const float y = box.Foot() + (worldColliderOnly ? kWorldProbeHeight : kFeetProbeHeight);
  const uint32_t mask = worldColliderOnly ? PhysicsLayers::kGroundMask : PhysicsLayers::kGroundAndWallsMask;
  // A mirrored enemy gets a negative side, which merely swaps the order of the two outer rays.
  const float side = box.k * box.z.x;
  for (const Vec2& origin : {Vec2(box.p.x, y), Vec2(box.p.x - side, y), Vec2(box.p.x + side, y)}) {
    const RaycastHit hit = CastKept(origin, kDown, kFeetRayLength, mask);
    if (!hit) continue;
    // The ground of the last take-off or landing counts again only after a frame clear of it.
    if (&hit.collider->GetNode() == _prevGO.Get()) return false;
    _prevGO = &hit.collider->GetNode();
    return true;
  }
  _prevGO = nullptr;
  return false;
}

bool EnemyController::OnDetachedPlatform() {
  const Box box = Measure();
  const float y = box.Foot() + kFeetProbeHeight;
  const float side = std::abs(box.k) * box.z.x * kDetachedSpread;
  // At x 5, with a scale of -1, a width of 1 and an offset of 0.1, the rays start at 5, 4.25 and
  // 5.95. True means that all of them miss, and ignored ground counts as a miss.
  const Vec2 origins[] = {{box.p.x, y}, {box.p.x - side + box.o.x, y}, {box.p.x + side + box.o.x, y}};
  return !FirstDown(origins, PhysicsLayers::kGroundAndWallsMask, false);
}

Vec2 EnemyController::CheckCTerrain() const {
  const Box box = Measure();
  const RaycastHit hit = Physics::Raycast({box.p.x, box.Foot() + kFeetProbeHeight}, kDown, kFeetRayLength,
                                          PhysicsLayers::kGroundAndWallsMask);
  // Over empty space the terrain counts as level.
  return hit ? hit.normal : kUp;
}

bool EnemyController::CheckHeadCollider(const Node* col2D) const {
  if (!col2D) return false;
  const Vec2 h(col2D->Position());
  // Three heights around the head are tried to the right and then to the left; one hit is enough.
  const Vec2 origins[] = {h, h + Vec2(0, kHeadRaySpread), h - Vec2(0, kHeadRaySpread)};
  for (const Vec2& direction : {Vec2(1, 0), Vec2(-1, 0)})
    for (const Vec2& origin : origins)
      if (Physics::Raycast(origin, direction, kHeadRayLength, PhysicsLayers::kGroundAndWallsMask))
        return true;
  return false;
}

CheckObsValue EnemyController::CheckObstructMove(Vec2 startNormal) const {
  CheckObsValue result;
  result.Normal = startNormal;
  const Box box = Measure();
  const float y = box.p.y + box.o.y + box.z.y;
  // At x 10 with a width of 1 and facing left, near is 10.25 and far 8.45, so the rays cover 10.25
  // to 9.05 and 8.45 to 5.45.
  const float near = _isLeft ? box.p.x + kProbeInset * box.z.x : box.p.x - kProbeInset * box.z.x;
  const float far = _isLeft ? near - kFarSlopeRayReach : near + kFarSlopeRayReach;
  const std::pair<float, float> rays[] = {{near, kNearSlopeRayLength}, {far, kFarSlopeRayLength}};
  for (const auto& [x, length] : rays) {
    const RaycastHit hit = CastKept({x, y}, kAhead, length, PhysicsLayers::kGroundAndWallsMask);
    if (!hit) continue;
    result.Normal = hit.normal;
    if (IsOneWay(*hit.collider)) {
      // A one-way platform ends the search without counting as a slope; CheckObstruct then goes on
      // to its wall rays.
      result.NormalCheck = false;
      return result;
    }
    // A slope of 45 degrees can be walked, one of exactly 60 cannot. After a steep hit the far ray
    // still gets its chance, and Normal keeps the last surface hit.
    result.NormalCheck = DegreesFromUp(hit.normal) < kWalkableSlope;
    if (result.NormalCheck) return result;
  }
  return result;
}

CheckObsValue EnemyController::CheckObstruct(Vec2 moveNormal) const {
  CheckObsValue result = CheckObstructMove(moveNormal);
  result.ObsCheck = false;
  // A walkable slope ahead is never an obstacle, so the wall rays are skipped.
  if (result.NormalCheck) return result;
  const Box box = Measure();
  const float x = _isLeft ? box.p.x + kProbeInset * box.z.x : box.p.x - kProbeInset * box.z.x;
  for (const float heights : kWallRayHeights) {
    const RaycastHit hit = CastKept({x, box.p.y + box.o.y + heights * box.z.y}, kAhead, kWallRayLength,
                                    PhysicsLayers::kGroundAndWallsMask);
    if (!hit) continue;
    // The lowest ray that hits decides alone: a one-way platform there means no obstacle, whatever
    // the higher rays would meet.
    result.ObsCheck = !IsOneWay(*hit.collider);
    return result;
  }
  return result;
}

}  // namespace holdout
