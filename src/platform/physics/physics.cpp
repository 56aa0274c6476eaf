/*
 * Gives game code static access to one physics world, through a pointer to the Physics constructed
 * last. Queries and settings go to that object's world; with no current Physics, queries find
 * nothing, settings are dropped and getters return defaults. FixedStep and StateHash use their own
 * object's world instead. Layer rules are one 32-bit row for each layer, in which bit b of row a
 * says whether a meets b.
 */
#include "physics/physics.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <string>

#include "physics/box_collider.h"
#include "physics/circle_collider.h"
#include "physics/collider.h"
#include "physics/hinge_joint.h"
#include "physics/one_way_platform.h"
#include "physics/physics_world.h"
#include "physics/rigidbody.h"
#include "scene/log.h"
#include "scene/schema.h"

namespace holdout {

namespace {
Physics* current = nullptr;
}

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) { current = this; }

Physics::~Physics() {
  // Only the current object clears the pointer, so destroying an older Physics leaves a newer one
  // in place.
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
  // The range check must come before the shift, since shifting a 32-bit value by a negative count
  // or by 32 or more is undefined.
  if (!current || a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
  const uint32_t row = current->world_->LayerMask(a);
  // Only bit b of the row changes: for b = 3, `collide` sets the bit worth 8, and otherwise it is
  // cleared while the rest of the row stays.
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

// The whole text is read and checked before any mask is set, so a faulty one leaves the world's
// masks as they were. Without a current Physics the text is still checked, and a good one returns
// true with nothing applied.
bool Physics::LoadLayerMatrix(std::string_view text) {
  const auto fail = [](const std::string& why) {
    Log::Fault("layer matrix: " + why);
    return false;
  };
  // The last two arguments turn exceptions off and allow comments in the JSON. Text that does not
  // parse gives a discarded value, which the next check refuses.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false, true);
  if (!json.is_object()) return fail("not a JSON object");
  std::map<std::string, int, std::less<>> names;
  if (const auto layers = json.find("layers"); layers != json.end()) {
    if (!layers->is_object()) return fail("\"layers\" is not an object");
    for (const auto& [name, number] : layers->items()) {
      if (!number.is_number_integer() || number.get<int>() < 0 || number.get<int>() >= kLayerCount)
        return fail("layer \"" + name + "\" is not a number from 0 to 31");
      names[name] = number.get<int>();
    }
  }
  // Takes a layer as a number in range or as a name from "layers"; anything else gives -1.
  const auto layerOf = [&names](const nlohmann::json& value) {
    if (value.is_number_integer())
      return value.get<int>() >= 0 && value.get<int>() < kLayerCount ? value.get<int>() : -1;
    if (!value.is_string()) return -1;
    const auto found = names.find(value.get<std::string>());
    return found == names.end() ? -1 : found->second;
  };
  // A layer without a row of its own in "meets" keeps kAllLayers, so only the other layers' rows
  // can rule out a pair with it.
  std::array<uint32_t, kLayerCount> rows;
  rows.fill(kAllLayers);
  if (const auto meets = json.find("meets"); meets != json.end()) {
    if (!meets->is_object()) return fail("\"meets\" is not an object");
    for (const auto& [name, list] : meets->items()) {
      // JSON keys are strings, so a key such as "8" is first looked up as a name and only then
      // read as a number. A layer named "8" therefore wins over layer 8.
      int layer = layerOf(nlohmann::json(name));
      if (layer < 0 && !name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
        layer = std::stoi(name) < kLayerCount ? std::stoi(name) : -1;
      if (layer < 0) return fail("unknown layer \"" + name + "\"");
      if (!list.is_array()) return fail("the row of \"" + name + "\" is not a list");
      // A row starts empty, and each listed layer adds its bit: layers 0 and 3 give 1 + 8 = 9.
      // Repeats change nothing, and an empty list means the layer meets none.
      uint32_t row = 0;
      for (const auto& other : list) {
        const int met = layerOf(other);
        if (met < 0) return fail("unknown layer " + other.dump() + " in the row of \"" + name + "\"");
        row |= 1u << met;
      }
      rows[layer] = row;
    }
  }
  if (!current) return true;
  // A pair meets only if both rows allow it, which makes the matrix symmetric. If row 8 lists only
  // 9 and row 9 is not given, 8 and 9 meet; 8 and 10 do not, even though row 10 allows it, and bit
  // 8 is dropped from row 10 too.
  for (int a = 0; a < kLayerCount; ++a) {
    uint32_t row = 0;
    for (int b = 0; b < kLayerCount; ++b)
      if (((rows[a] >> b) & 1u) && ((rows[b] >> a) & 1u)) row |= 1u << b;
    current->world_->SetLayerMask(a, row);
  }
  return true;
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

// Collider is abstract, so its two concrete shapes are registered in its place.
void RegisterPhysicsComponents() {
  ComponentTypes::Register<Rigidbody>("Rigidbody");
  ComponentTypes::Register<BoxCollider>("BoxCollider");
  ComponentTypes::Register<CircleCollider>("CircleCollider");
  ComponentTypes::Register<HingeJoint>("HingeJoint");
  ComponentTypes::Register<OneWayPlatform>("OneWayPlatform");
}

}  // namespace holdout
