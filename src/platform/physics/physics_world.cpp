#include "physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "physics/box_collider.h"
#include "physics/circle_collider.h"
#include "physics/collider.h"
#include "physics/hinge_joint.h"
#include "physics/one_way_platform.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "physics/solver_types.h"
#include "scene/engine.h"
#include "scene/node.h"

namespace holdout {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A collider that moved against its body this many steps ago is taken as still again and rejoins the
// solver: rebuilding a fixture every frame costs more than the solver saves.
constexpr int kSteadySteps = 30;
// How far a body may sink into a one-way platform from above and still land on it.
constexpr float kOneWaySkin = 0.05f;
constexpr float kTinyArea = 1e-8f;
constexpr float kSameAffine = 1e-5f;

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  b2Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  float Determinant() const { return a * d - b * c; }
  bool Near(const Affine& o) const {
    return std::abs(a - o.a) <= kSameAffine && std::abs(b - o.b) <= kSameAffine &&
           std::abs(c - o.c) <= kSameAffine && std::abs(d - o.d) <= kSameAffine &&
           std::abs(tx - o.tx) <= kSameAffine && std::abs(ty - o.ty) <= kSameAffine;
  }
};

Affine WorldAffine(const Node& node) {
  const Mat4& m = node.LocalToWorld();
  return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}

/// The rigid frame a body takes from its node: position and turn about z, no scale.
struct Frame {
  b2Vec2 position{0, 0};
  float angle = 0;
};

Frame NodeFrame(const Node& node) {
  // The angle comes from the drawn geometry, not from the rotation alone: under a mirror the two turn
  // opposite ways. A mirrored frame is read from its y axis, which the usual mirror in x leaves alone.
  const Affine m = WorldAffine(node);
  float angle = 0;
  if (m.Determinant() >= 0 && (m.a != 0 || m.b != 0))
    angle = std::atan2(m.b, m.a);
  else if (m.Determinant() < 0 && (m.c != 0 || m.d != 0))
    angle = std::atan2(-m.c, m.d);
  else {
    const Vec3 right = node.Right();
    angle = std::atan2(right.y, right.x);
  }
  return {{m.tx, m.ty}, angle};
}

/// The angle of a node's frame against another's, or against the world without one, in radians.
float RelativeAngle(const Node& own, const Node* other) {
  return NodeFrame(own).angle - (other ? NodeFrame(*other).angle : 0.0f);
}

/// `world` seen from inside `frame`.
Affine Relative(const Frame& frame, const Affine& world) {
  const float cs = std::cos(frame.angle), sn = std::sin(frame.angle);
  const float px = world.tx - frame.position.x, py = world.ty - frame.position.y;
  return {cs * world.a + sn * world.b, -sn * world.a + cs * world.b,
          cs * world.c + sn * world.d, -sn * world.c + cs * world.d,
          cs * px + sn * py,           -sn * px + cs * py};
}

/// What is left of a node's own map once its frame is taken out: its scale and mirror. The same as
/// Relative(NodeFrame(node), map), without the trigonometry, for the common collider on its body's node.
Affine OwnShape(const Affine& m) {
  float cs = 1, sn = 0;
  if (m.Determinant() >= 0 && (m.a != 0 || m.b != 0)) {
    const float length = std::hypot(m.a, m.b);
    cs = m.a / length;
    sn = m.b / length;
  } else if (m.Determinant() < 0 && (m.c != 0 || m.d != 0)) {
    const float length = std::hypot(m.c, m.d);
    cs = m.d / length;
    sn = -m.c / length;
  } else {
    return Relative(Frame{{m.tx, m.ty}, 0}, m);
  }
  return {cs * m.a + sn * m.b, -sn * m.a + cs * m.b, cs * m.c + sn * m.d, -sn * m.c + cs * m.d, 0, 0};
}

/// Puts a four-sided polygon's corners in winding order; false when it is flat.
bool WindQuad(b2Vec2 (&v)[4]) {
  const b2Vec2 e1 = v[1] - v[0], e2 = v[3] - v[0];
  const float area = b2Cross(e1, e2);
  if (std::abs(area) < kTinyArea) return false;
  if (area < 0) std::swap(v[1], v[3]);  // a mirror turns the winding over
  for (int i = 0; i < 4; ++i)
    if ((v[(i + 1) % 4] - v[i]).LengthSquared() < kTinyArea) return false;
  return true;
}

/// Fills a polygon from corners that WindQuad put in order, without the hull search of
/// b2PolygonShape::Set.
void FillQuad(b2PolygonShape& shape, const b2Vec2 (&v)[4]) {
  shape.m_count = 4;
  b2Vec2 centre(0, 0);
  for (int i = 0; i < 4; ++i) {
    shape.m_vertices[i] = v[i];
    b2Vec2 normal = b2Cross(v[(i + 1) % 4] - v[i], 1.0f);
    normal.Normalize();
    shape.m_normals[i] = normal;
    centre += v[i];
  }
  shape.m_centroid = 0.25f * centre;
  shape.m_radius = b2_polygonRadius;
}

/// The bounds of the polygon FillQuad would make, as b2PolygonShape::ComputeAABB finds them.
b2AABB QuadBounds(const b2Vec2 (&v)[4]) {
  const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
  b2Vec2 lower = b2Mul(identity, v[0]);
  b2Vec2 upper = lower;
  for (int i = 1; i < 4; ++i) {
    const b2Vec2 corner = b2Mul(identity, v[i]);
    lower = b2Min(lower, corner);
    upper = b2Max(upper, corner);
  }
  const b2Vec2 r(b2_polygonRadius, b2_polygonRadius);
  return {lower - r, upper + r};
}

/// A fixture's filter data carries its collider's layer: the broad phase asks about many pairs that
/// never meet, and the fixture is in reach where the collider's record is not.
b2Filter LayerFilter(int layer) {
  b2Filter filter;
  filter.categoryBits = static_cast<uint16>(layer);
  return filter;
}

int FixtureLayer(const b2Fixture* fixture) { return fixture->GetFilterData().categoryBits; }

uint64_t PairKey(uint32_t a, uint32_t b) { return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a; }

void MixHash(uint64_t& hash, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) {
    hash ^= (bits >> (8 * i)) & 0xff;
    hash *= 1099511628211ull;
  }
}

/// Records in the order they joined, each removed in constant time: a removal leaves a gap that walks
/// skip, and the gaps are closed once they are half the list. Nothing is removed during a walk.
template <class T>
class Roster {
 public:
  T& Add(std::unique_ptr<T> item) {
    item->place = items_.size();
    return *items_.emplace_back(std::move(item));
  }

  void Remove(const T& item) {
    items_[item.place].reset();
    if (++gaps_ * 2 <= items_.size()) return;
    std::erase(items_, nullptr);
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->place = i;
    gaps_ = 0;
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (const std::unique_ptr<T>& item : items_)
      if (item) visit(*item);
  }

 private:
  std::vector<std::unique_ptr<T>> items_;
  size_t gaps_ = 0;
};

/// Numbers that stand for records in the solver's user data, which holds a number, not a pointer.
/// 0 stands for none; a freed number serves the next record.
template <class T>
class Handles {
 public:
  uintptr_t Add(T* item) {
    if (free_.empty()) {
      items_.push_back(item);
      return items_.size() - 1;
    }
    const uintptr_t handle = free_.back();
    free_.pop_back();
    items_[handle] = item;
    return handle;
  }

  void Remove(uintptr_t handle) {
    if (handle == 0) return;
    items_[handle] = nullptr;
    free_.push_back(handle);
  }

  T* operator[](uintptr_t handle) const { return items_[handle]; }

 private:
  std::vector<T*> items_{nullptr};
  std::vector<uintptr_t> free_;
};

}  // namespace

namespace detail {

/// What the world keeps for each enabled collider.
struct ColliderSlot {
  Collider* component = nullptr;
  uint32_t id = 0;       // enabling order: the order of pairs and events
  size_t place = 0;      // in the world's roster
  uintptr_t handle = 0;  // its fixture's user data
  int layer = 0;
  size_t entry = 0;           // in its layer's list
  std::vector<size_t> pairs;  // places of the live pairs it is in
  bool trigger = false;
  bool oneWay = false;
  bool shapeDirty = true;

  // The body it belongs to, found again when its chain of parents changes.
  Rigidbody* owner = nullptr;
  uint64_t chain = 0;
  bool ownerDirty = true;

  // In the solver: a fixture on the owner's body, or on a static body of its own.
  b2Fixture* fixture = nullptr;
  b2Body* ownBody = nullptr;
  Affine local;  // the shape's place in its body when it was last measured
  bool localValid = false;
  uint64_t localVersion = 0;
  uint64_t ownerVersion = 0;
  int steadySteps = 0;
  bool animated = false;
  bool sensing = false;  // checked for overlaps by the world itself
  bool listed = false;   // in its layer's list

  // For queries: the shape in world space. A box's polygon is filled from its corners only when a
  // query gets past its bounds, since most moves are never looked at that closely.
  bool worldValid = false;
  uint64_t worldVersion = 0;
  bool empty = true;
  b2Vec2 corners[4];
  mutable bool polygonStale = false;
  mutable b2PolygonShape polygon;
  b2CircleShape circle;
  b2AABB bounds{};

  const b2Shape& WorldShape() const {
    if (component->GetShape() == Collider::Shape::Circle) return circle;
    if (polygonStale) {
      FillQuad(polygon, corners);
      polygonStale = false;
    }
    return polygon;
  }
};

/// What the world keeps for each enabled body.
struct BodySlot {
  Rigidbody* component = nullptr;
  uint32_t id = 0;
  size_t place = 0;  // in the world's roster
  uint64_t syncedVersion = 0;
  b2Vec2 position{0, 0};  // as last taken from or written to the node
  float angle = 0;
  bool massDirty = true;
  std::vector<ColliderSlot*> owned;
  // Its node's frame at frameVersion: every collider below the body is measured against it.
  Frame frame;
  uint64_t frameVersion = 0;
  bool frameKnown = false;
};

/// What the world keeps for each enabled hinge.
struct HingeSlot {
  HingeJoint* component = nullptr;
  size_t place = 0;  // in the world's roster
};

}  // namespace detail

using detail::BodySlot;
using detail::ColliderSlot;
using detail::HingeSlot;

namespace {

/// A collider as its layer's list holds it: enough to skip it without touching the collider itself.
struct LayerEntry {
  ColliderSlot* slot = nullptr;  // none in the gap a removed collider leaves
  const Node* node = nullptr;
  b2AABB bounds{};
  uint64_t version = 0;
  bool trigger = false;
  bool usable = false;  // it has a shape, and its node is still on this layer
  bool valid = false;
  float indexedLeft = 0;  // its left edge in the layer's index; NaN when it is no key there
};

bool Finite(float low, float high) { return std::isfinite(low) && std::isfinite(high); }

/// A long layer list's entries by their left edges, so that a query looks only at those whose span in x
/// can reach its own. The list keeps its order, which decides between equal hits. Entries move every
/// frame, so the order is kept only roughly: the index knows how far any entry has strayed from its
/// place and widens each query by that, and sorts again once they have strayed too far.
class LeftEdgeIndex {
 public:
  void Rebuild(std::vector<LayerEntry>& entries) {
    keys_.clear();
    loose_.clear();
    widest_ = 0;
    drift_ = 0;
    for (uint32_t place = 0; place < entries.size(); ++place) {
      LayerEntry& entry = entries[place];
      if (!entry.slot) continue;
      const b2AABB& bounds = entry.bounds;
      if (!Finite(bounds.lowerBound.x, bounds.upperBound.x)) {
        entry.indexedLeft = std::numeric_limits<float>::quiet_NaN();
        loose_.push_back(place);
        continue;
      }
      entry.indexedLeft = bounds.lowerBound.x;
      keys_.push_back({bounds.lowerBound.x, place});
      widest_ = std::max(widest_, bounds.upperBound.x - bounds.lowerBound.x);
    }
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.left < b.left; });
  }

  /// Takes in an entry's new bounds; false when they cannot be followed and the index must be rebuilt.
  bool Follow(const LayerEntry& entry) {
    if (std::isnan(entry.indexedLeft)) return true;  // loose: a candidate whatever its bounds
    const b2AABB& bounds = entry.bounds;
    if (!Finite(bounds.lowerBound.x, bounds.upperBound.x)) return false;
    drift_ = std::max(drift_, std::abs(bounds.lowerBound.x - entry.indexedLeft));
    widest_ = std::max(widest_, bounds.upperBound.x - bounds.lowerBound.x);
    return true;
  }

  float Drift() const { return drift_; }

  /// Adds the places of the entries whose bounds may reach into [low, high] in x, in no order.
  void Candidates(float low, float high, std::vector<uint32_t>& out) const {
    // Widened a little more, since the widths and drifts were rounded.
    const float slack = 1e-5f * (1 + std::abs(low) + std::abs(high) + widest_ + drift_);
    const float from = low - widest_ - drift_ - slack, to = high + drift_ + slack;
    auto at =
        std::partition_point(keys_.begin(), keys_.end(), [&](const Key& key) { return key.left < from; });
    for (; at != keys_.end() && at->left <= to; ++at) out.push_back(at->place);
    out.insert(out.end(), loose_.begin(), loose_.end());
  }

 private:
  struct Key {
    float left = 0;  // the entry's left edge when the index was made
    uint32_t place = 0;
  };

  std::vector<Key> keys_;        // entries with finite edges, by left edge
  std::vector<uint32_t> loose_;  // entries whose edges could not be ordered: always candidates
  float widest_ = 0;             // of every entry since the index was made
  float drift_ = 0;              // the furthest any entry's left edge has moved since
};

// How far entries may stray before the index is sorted again: further costs every query more
// candidates, nearer costs more sorting.
constexpr float kIndexDrift = 0.5f;

// Lists shorter than this are scanned whole: sorting would cost more than it saves.
constexpr size_t kIndexedLength = 64;

/// The colliders of one layer, in the order they were enabled. Queries test only the lists they ask for.
struct LayerList {
  std::vector<LayerEntry> entries;
  size_t gaps = 0;
  uint64_t validatedAt = 0;  // Node::LayerTransformVersion when every entry was last brought up to date
  bool validated = false;
  // Long lists, such as every enemy's hit boxes, are found through an index once validated.
  LeftEdgeIndex index;
  bool indexed = false;
  bool reindex = true;  // entries came or went, or one went where the index cannot follow
};

/// Two colliders that touch, whoever found it: the solver, or the world's own overlap pass.
struct Pair {
  ColliderSlot* a = nullptr;
  ColliderSlot* b = nullptr;
  bool trigger = false;
  bool solverTouching = false;
  uint64_t overlapStamp = 0;
  bool present = false;  // reported as entered
  bool dead = false;     // ended: skipped until the list is next compacted
  Vec2 point{0, 0};
  Vec2 normal{0, 0};            // from a towards b
  Vec2 relativeVelocity{0, 0};  // b's minus a's
};

enum class EventKind { ContactEnter, ContactExit, TriggerEnter, TriggerExit };

struct Event {
  EventKind kind = EventKind::ContactEnter;
  Ref<Collider> a;
  Ref<Collider> b;
  Ref<Rigidbody> bodyA;
  Ref<Rigidbody> bodyB;
  Vec2 point{0, 0};
  Vec2 normal{0, 0};
  Vec2 relativeVelocity{0, 0};
};

}  // namespace

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter, b2DestructionListener {
  explicit Impl(PhysicsWorld& owner) : self(owner) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    ground = world.CreateBody(&def);
    for (uint32_t& row : layerMasks) row = Physics::kAllLayers;
  }

  PhysicsWorld& self;
  b2World world{b2Vec2(0, -Physics::kGravity)};
  b2Body* ground = nullptr;  // the other end of hinges connected to the world
  Roster<BodySlot> bodies;
  Roster<ColliderSlot> colliders;
  Handles<ColliderSlot> fixtureSlots;
  Handles<HingeJoint> jointHinges;
  LayerList layers[Physics::kLayerCount];
  Roster<HingeSlot> hinges;
  uint32_t layerMasks[Physics::kLayerCount] = {};
  uint32_t dynamicLayers = 0;  // layers that hold a collider of a dynamic body in the solver
  std::unordered_set<uint64_t> ignored;
  std::vector<Pair> pairs;
  size_t deadPairs = 0;
  std::unordered_map<uint64_t, size_t> pairIndex;
  std::unordered_map<b2Contact*, bool> passing;  // one-way contacts let through
  std::vector<Event> events;
  std::vector<uint32_t> candidates;  // a query's entries of an indexed list
  uint32_t nextId = 1;
  uint64_t stamp = 0;
  float stepTime = 0;

  // --- Layers and filters ---

  bool Meets(int a, int b) const { return (layerMasks[a] >> b) & 1u; }

  // Every fixture has its collider's record until the record goes, and its layer in its filter data.
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    if (!Meets(FixtureLayer(fa), FixtureLayer(fb))) return false;
    if (ignored.empty()) return true;
    const ColliderSlot* a = SlotOf(fa);
    const ColliderSlot* b = SlotOf(fb);
    return !a || !b || !ignored.contains(PairKey(a->component->Slot(), b->component->Slot()));
  }

  void SayGoodbye(b2Joint* joint) override {
    const uintptr_t handle = joint->GetUserData().pointer;
    if (HingeJoint* hinge = jointHinges[handle]) hinge->joint_ = nullptr;
    jointHinges.Remove(handle);
  }
  void SayGoodbye(b2Fixture* fixture) override {
    if (ColliderSlot* slot = SlotOf(fixture)) {
      slot->fixture = nullptr;
      slot->localValid = false;
    }
  }

  // --- Contacts from the solver ---

  ColliderSlot* SlotOf(b2Fixture* fixture) const { return fixtureSlots[fixture->GetUserData().pointer]; }

  Pair& FindOrAddPair(ColliderSlot* a, ColliderSlot* b) {
    const uint64_t key = PairKey(a->id, b->id);
    if (const auto found = pairIndex.find(key); found != pairIndex.end()) return pairs[found->second];
    if (a->id > b->id) std::swap(a, b);
    a->pairs.push_back(pairs.size());
    b->pairs.push_back(pairs.size());
    pairIndex.emplace(key, pairs.size());
    pairs.push_back(Pair{.a = a, .b = b, .trigger = a->trigger || b->trigger});
    return pairs.back();
  }

  Pair* FindPair(const ColliderSlot* a, const ColliderSlot* b) {
    const auto found = pairIndex.find(PairKey(a->id, b->id));
    return found == pairIndex.end() ? nullptr : &pairs[found->second];
  }

  bool PassesThrough(b2Contact* contact) const {
    b2Fixture* platform = contact->GetFixtureA();
    b2Fixture* other = contact->GetFixtureB();
    if (!SlotOf(platform)->oneWay) std::swap(platform, other);
    if (!SlotOf(platform)->oneWay) return false;
    const Vec3 up3 = SlotOf(platform)->component->GetNode().Up();
    const b2Vec2 up(up3.x, up3.y);
    const auto extent = [&up](b2Fixture* fixture, float sign) {
      const b2Transform& xf = fixture->GetBody()->GetTransform();
      const b2Shape* shape = fixture->GetShape();
      if (shape->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(shape);
        return b2Dot(b2Mul(xf, circle->m_p), up) + sign * circle->m_radius;
      }
      const auto* polygon = static_cast<const b2PolygonShape*>(shape);
      float best = sign * -1e30f;
      for (int i = 0; i < polygon->m_count; ++i) {
        const float along = b2Dot(b2Mul(xf, polygon->m_vertices[i]), up);
        best = sign > 0 ? std::max(best, along) : std::min(best, along);
      }
      return best;
    };
    const float top = extent(platform, 1);
    const float bottom = extent(other, -1);
    const float closing =
        -b2Dot(other->GetBody()->GetLinearVelocity() - platform->GetBody()->GetLinearVelocity(), up);
    return bottom < top - kOneWaySkin - std::max(0.0f, closing) * stepTime;
  }

  void BeginContact(b2Contact* contact) override {
    ColliderSlot* a = SlotOf(contact->GetFixtureA());
    ColliderSlot* b = SlotOf(contact->GetFixtureB());
    if (!a || !b) return;
    if ((a->oneWay || b->oneWay) && PassesThrough(contact)) {
      passing[contact] = true;
      return;
    }
    passing.erase(contact);
    Pair& pair = FindOrAddPair(a, b);
    pair.solverTouching = true;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const int points = contact->GetManifold()->pointCount;
    b2Vec2 point(0, 0);
    for (int i = 0; i < points; ++i) point += manifold.points[i];
    if (points > 0) point *= 1.0f / points;
    // Box2D's normal points from fixture A to fixture B; the pair may hold them the other way round.
    const float sign = pair.a == a ? 1.0f : -1.0f;
    pair.point = {point.x, point.y};
    pair.normal = {sign * manifold.normal.x, sign * manifold.normal.y};
    const b2Vec2 va = pair.a->fixture->GetBody()->GetLinearVelocityFromWorldPoint(point);
    const b2Vec2 vb = pair.b->fixture->GetBody()->GetLinearVelocityFromWorldPoint(point);
    pair.relativeVelocity = {vb.x - va.x, vb.y - va.y};
  }

  void EndContact(b2Contact* contact) override {
    if (passing.erase(contact)) return;
    ColliderSlot* a = SlotOf(contact->GetFixtureA());
    ColliderSlot* b = SlotOf(contact->GetFixtureB());
    if (!a || !b) return;
    if (Pair* pair = FindPair(a, b)) pair->solverTouching = false;
  }

  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    if (!passing.empty() && passing.contains(contact)) contact->SetEnabled(false);
  }

  // --- Bodies ---

  static void WakeTouching(b2Body* body) {
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  }

  void SyncBody(BodySlot& slot) {
    Rigidbody& rb = *slot.component;
    const Node& node = rb.GetNode();
    if (node.TransformVersion() == slot.syncedVersion) return;
    slot.syncedVersion = node.TransformVersion();
    Frame frame = NodeFrame(node);
    // Keep the solver's angle continuous, or a turn past half a circle would break hinge limits.
    frame.angle = slot.angle + std::remainder(frame.angle - slot.angle, 2 * b2_pi);
    if (frame.position == slot.position && frame.angle == slot.angle) return;
    slot.position = frame.position;
    slot.angle = frame.angle;
    b2Body* body = rb.body_;
    body->SetTransform(frame.position, frame.angle);
    if (rb.fallenOut_ && frame.position.y >= self.fallLimit_) {
      rb.fallenOut_ = false;
      body->SetEnabled(rb.simulated_);
    }
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
    WakeTouching(body);
  }

  /// Puts the solver's pose on the node. A body that the write of a body above it dragged along is put
  /// back too: only code moves a body through its parents.
  bool WriteBack(BodySlot& slot, bool dragged) {
    Rigidbody& rb = *slot.component;
    b2Body* body = rb.body_;
    Node& node = rb.GetNode();
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) return false;
    const b2Vec2 position = body->GetPosition();
    const float angle = body->GetAngle();
    if (dragged ? node.TransformVersion() == slot.syncedVersion
                : !body->IsAwake() || (position == slot.position && angle == slot.angle))
      return false;
    // A body above that was written first has dragged the node along: it no longer shows the last pose.
    const bool moved = dragged || node.TransformVersion() != slot.syncedVersion;
    const Vec3 was = node.Position();
    node.SetPosition({position.x, position.y, was.z});
    const float from = moved ? NodeFrame(node).angle : slot.angle;
    if (angle != from) {
      // Under a mirrored parent a turn of the rotation turns the drawing the other way.
      const bool mirrored = node.Parent() && WorldAffine(*node.Parent()).Determinant() < 0;
      const float turn = std::remainder(angle - from, 2 * b2_pi) * kRadToDeg;
      node.SetRotation(RotationZ(mirrored ? -turn : turn) * node.Rotation());
    }
    slot.position = position;
    slot.angle = angle;
    slot.syncedVersion = node.TransformVersion();
    if (body->GetType() == b2_dynamicBody && position.y < self.fallLimit_) {
      rb.fallenOut_ = true;
      body->SetEnabled(false);
    }
    return true;
  }

  void ApplyMass(BodySlot& slot) {
    slot.massDirty = false;
    Rigidbody& rb = *slot.component;
    b2Body* body = rb.body_;
    if (body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    const float mass = rb.mass_ > 0 ? rb.mass_ : 1;
    if (body->GetFixtureList() && data.mass > 0) {
      data.I *= mass / data.mass;
      data.mass = mass;
    } else {
      data = b2MassData{mass, b2Vec2(0, 0), 0};
    }
    body->SetMassData(&data);
  }

  // --- Colliders ---

  static uint64_t ChainOf(const Node& node) {
    uint64_t hash = 14695981039346656037ull;
    for (const Node* at = &node; at; at = at->Parent()) {
      hash ^= reinterpret_cast<uintptr_t>(at);
      hash *= 1099511628211ull;
    }
    return hash;
  }

  Rigidbody* FindOwner(const Node& node) const {
    for (const Node* at = &node; at; at = at->Parent()) {
      std::vector<Rigidbody*> found;
      at->GetComponents(found);
      for (Rigidbody* rb : found)
        if (rb->world_ == &self && rb->body_) return rb;
    }
    return nullptr;
  }

  static BodySlot* BodySlotOf(const Rigidbody* rb) { return rb ? rb->slot_ : nullptr; }

  /// `version` is the body node's TransformVersion, which the caller has just read.
  static const Frame& BodyFrame(BodySlot& body, uint64_t version) {
    if (!body.frameKnown || body.frameVersion != version) {
      body.frame = NodeFrame(body.component->GetNode());
      body.frameVersion = version;
      body.frameKnown = true;
    }
    return body.frame;
  }

  void DropFixture(ColliderSlot& slot) {
    if (slot.fixture) {
      b2Body* body = slot.fixture->GetBody();
      if (slot.owner)
        if (BodySlot* owner = BodySlotOf(slot.owner)) owner->massDirty = true;
      body->SetAwake(true);
      body->DestroyFixture(slot.fixture);
      slot.fixture = nullptr;
    }
    if (slot.ownBody) {
      WakeTouching(slot.ownBody);
      world.DestroyBody(slot.ownBody);
      slot.ownBody = nullptr;
    }
  }

  void SetOwner(ColliderSlot& slot, Rigidbody* owner) {
    if (slot.owner == owner) return;
    DropFixture(slot);
    if (BodySlot* was = BodySlotOf(slot.owner)) std::erase(was->owned, &slot);
    slot.owner = owner;
    slot.localValid = false;
    slot.animated = false;
    if (BodySlot* now = BodySlotOf(owner)) now->owned.push_back(&slot);
  }

  void MoveToLayer(ColliderSlot& slot, int layer) {
    if (slot.listed) Unlist(slot);
    slot.layer = layer;
    List(slot);
    if (slot.fixture) slot.fixture->SetFilterData(LayerFilter(layer));
  }

  /// Places a circle's numbers by `affine`. False when it has no area.
  static bool BuildCircle(const CircleCollider& collider, const Affine& affine, b2CircleShape& circle) {
    const float scale = std::max(std::hypot(affine.a, affine.b), std::hypot(affine.c, affine.d));
    circle.m_p = affine.Apply(collider.Offset());
    circle.m_radius = collider.Radius() * scale;
    return circle.m_radius > 1e-6f;
  }

  /// Places a box's corners by `affine`, in winding order. False when it has no area.
  static bool BoxCorners(const BoxCollider& collider, const Affine& affine, b2Vec2 (&corners)[4]) {
    const Vec2 offset = collider.Offset();
    const Vec2 half = 0.5f * collider.Size();
    corners[0] = affine.Apply(offset + Vec2(-half.x, -half.y));
    corners[1] = affine.Apply(offset + Vec2(half.x, -half.y));
    corners[2] = affine.Apply(offset + Vec2(half.x, half.y));
    corners[3] = affine.Apply(offset + Vec2(-half.x, half.y));
    return WindQuad(corners);
  }

  /// Reads the shape's numbers and places it by `affine`. False when it has no area.
  static bool BuildShape(const Collider& collider, const Affine& affine, b2PolygonShape& polygon,
                         b2CircleShape& circle) {
    if (collider.GetShape() == Collider::Shape::Circle)
      return BuildCircle(static_cast<const CircleCollider&>(collider), affine, circle);
    b2Vec2 corners[4];
    if (!BoxCorners(static_cast<const BoxCollider&>(collider), affine, corners)) return false;
    FillQuad(polygon, corners);
    return true;
  }

  void EnsureWorld(ColliderSlot& slot) { EnsureWorld(slot, slot.component->GetNode().TransformVersion()); }

  /// `version` is the node's TransformVersion, which the caller has just read.
  void EnsureWorld(ColliderSlot& slot, uint64_t version) {
    if (slot.worldValid && !slot.shapeDirty && slot.worldVersion == version) return;
    slot.worldValid = true;
    slot.worldVersion = version;
    const Affine affine = WorldAffine(slot.component->GetNode());
    if (slot.component->GetShape() == Collider::Shape::Circle) {
      slot.empty = !BuildCircle(static_cast<const CircleCollider&>(*slot.component), affine, slot.circle);
      if (!slot.empty) slot.circle.ComputeAABB(&slot.bounds, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
      return;
    }
    slot.empty = !BoxCorners(static_cast<const BoxCollider&>(*slot.component), affine, slot.corners);
    if (slot.empty) return;
    slot.bounds = QuadBounds(slot.corners);
    slot.polygonStale = true;
  }

  void MakeFixture(ColliderSlot& slot, b2Body* body, const Affine& local) {
    b2PolygonShape polygon;
    b2CircleShape circle;
    if (!BuildShape(*slot.component, local, polygon, circle)) return;
    b2FixtureDef def;
    def.shape = slot.component->GetShape() == Collider::Shape::Circle ? static_cast<const b2Shape*>(&circle)
                                                                      : static_cast<const b2Shape*>(&polygon);
    def.density = 1;
    def.friction = slot.component->friction_;
    def.restitution = slot.component->bounciness_;
    def.userData.pointer = slot.handle;
    def.filter = LayerFilter(slot.layer);
    slot.fixture = body->CreateFixture(&def);
    body->SetAwake(true);
    if (slot.owner)
      if (BodySlot* owner = BodySlotOf(slot.owner)) owner->massDirty = true;
  }

  /// Decides whether the collider is in the solver, and keeps its fixture in place there.
  void SyncSolverShape(ColliderSlot& slot) {
    const Node& node = slot.component->GetNode();
    const bool meetsAny = layerMasks[slot.layer] != 0;
    if (slot.trigger || !meetsAny) {
      DropFixture(slot);
      slot.sensing = slot.trigger;
      slot.shapeDirty = false;
      return;
    }
    if (Rigidbody* owner = slot.owner) {
      const Node& ownerNode = owner->GetNode();
      const uint64_t ownerVersion = ownerNode.TransformVersion();
      const bool moved = !slot.localValid || slot.shapeDirty ||
                         node.TransformVersion() != slot.localVersion || ownerVersion != slot.ownerVersion;
      if (moved) {
        const Affine local = &ownerNode == &node
                                 ? OwnShape(WorldAffine(node))
                                 : Relative(BodyFrame(*BodySlotOf(owner), ownerVersion), WorldAffine(node));
        const bool same = slot.localValid && !slot.shapeDirty && local.Near(slot.local);
        slot.local = local;
        slot.localVersion = node.TransformVersion();
        slot.ownerVersion = ownerVersion;
        if (!same) {
          if (slot.localValid && (slot.fixture || slot.animated) && !slot.shapeDirty) slot.animated = true;
          slot.localValid = true;
          slot.steadySteps = 0;
          DropFixture(slot);
        }
      }
      if (slot.animated && ++slot.steadySteps >= kSteadySteps) slot.animated = false;
      if (!slot.animated && !slot.fixture) MakeFixture(slot, owner->body_, slot.local);
      slot.sensing = slot.animated || !slot.fixture || owner->type_ == BodyType::Kinematic;
      slot.shapeDirty = false;
      return;
    }
    // Without a body: a static body of its own, but only while some dynamic body could touch it.
    slot.sensing = false;
    if (!(layerMasks[slot.layer] & dynamicLayers)) {
      DropFixture(slot);
      slot.shapeDirty = false;
      return;
    }
    const bool moved = !slot.ownBody || slot.shapeDirty || node.TransformVersion() != slot.localVersion;
    if (!moved) return;
    slot.localVersion = node.TransformVersion();
    const Frame frame = NodeFrame(node);
    const Affine local = Relative(frame, WorldAffine(node));
    if (!slot.ownBody) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = frame.position;
      def.angle = frame.angle;
      slot.ownBody = world.CreateBody(&def);
    } else {
      slot.ownBody->SetTransform(frame.position, frame.angle);
      WakeTouching(slot.ownBody);
    }
    if (!slot.fixture || slot.shapeDirty || !local.Near(slot.local)) {
      if (slot.fixture) {
        WakeTouching(slot.ownBody);
        slot.ownBody->DestroyFixture(slot.fixture);
        slot.fixture = nullptr;
      }
      slot.local = local;
      MakeFixture(slot, slot.ownBody, local);
    }
    slot.shapeDirty = false;
  }

  void ResolveOwner(ColliderSlot& slot) {
    const Node& node = slot.component->GetNode();
    if (node.Layer() != slot.layer) MoveToLayer(slot, node.Layer());
    if (!slot.ownerDirty && slot.owner) {
      // A body added in between marks the colliders below it, so only a move out from under the
      // owner is left to find, and that is a short walk up.
      const Node* ownerNode = &slot.owner->GetNode();
      const Node* at = &node;
      while (at && at != ownerNode) at = at->Parent();
      if (at) return;
    }
    const uint64_t chain = ChainOf(node);
    if (!slot.ownerDirty && !slot.owner && chain == slot.chain) return;
    slot.chain = chain;
    slot.ownerDirty = false;
    SetOwner(slot, FindOwner(node));
  }

  void Sync() {
    bodies.ForEach([this](BodySlot& body) { SyncBody(body); });
    dynamicLayers = 0;
    colliders.ForEach([this](ColliderSlot& slot) {
      ResolveOwner(slot);
      if (slot.owner && slot.owner->type_ == BodyType::Dynamic && !slot.trigger)
        dynamicLayers |= 1u << slot.layer;
    });
    colliders.ForEach([this](ColliderSlot& slot) { SyncSolverShape(slot); });
    bodies.ForEach([this](BodySlot& body) {
      if (body.massDirty) ApplyMass(body);
    });
    hinges.ForEach([this](const HingeSlot& hinge) {
      if (!hinge.component->joint_) MakeJoint(*hinge.component);
    });
  }

  // --- Hinges ---

  void MakeJoint(HingeJoint& hinge) {
    const Node& node = hinge.GetNode();
    Rigidbody* own = node.GetComponent<Rigidbody>();
    if (!own || !own->body_) return;
    b2Body* other = ground;
    const Node* otherNode = nullptr;
    if (hinge.connectedBody_.Get() || hinge.connected_) {
      Rigidbody* connected = hinge.connectedBody_.Get();
      if (!connected || !connected->body_) return;
      other = connected->body_;
      otherNode = &connected->GetNode();
    }
    const Vec3 anchor = node.TransformPoint({hinge.anchor_, 0});
    Vec3 connectedAnchor = anchor;
    if (hinge.autoConfigure_)
      hinge.connectedAnchor_ = otherNode ? Vec2(otherNode->InverseTransformPoint(anchor)) : Vec2(anchor);
    else
      connectedAnchor = otherNode ? otherNode->TransformPoint({hinge.connectedAnchor_, 0})
                                  : Vec3(hinge.connectedAnchor_, 0);
    b2RevoluteJointDef def;
    def.bodyA = other;
    def.bodyB = own->body_;
    def.localAnchorA = other->GetLocalPoint({connectedAnchor.x, connectedAnchor.y});
    def.localAnchorB = own->body_->GetLocalPoint({anchor.x, anchor.y});
    // Limits count from the angle the two had when the hinge was switched on, though the joint is only
    // made at the next step: a ragdoll shown and then posed keeps the limits of its own rest pose.
    const float turned = std::remainder(RelativeAngle(node, otherNode) - hinge.enabledAngle_, 2 * b2_pi);
    def.referenceAngle = own->body_->GetAngle() - other->GetAngle() - turned;
    hinge.mirrored_ = WorldAffine(node).Determinant() < 0;
    def.enableLimit = hinge.useLimits_;
    float lower = hinge.lowerAngle_ * kDegToRad, upper = hinge.upperAngle_ * kDegToRad;
    if (hinge.mirrored_) std::tie(lower, upper) = std::pair(-upper, -lower);
    def.lowerAngle = std::min(lower, upper);
    def.upperAngle = std::max(lower, upper);
    def.userData.pointer = jointHinges.Add(&hinge);
    hinge.joint_ = static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
  }

  void DestroyJoint(HingeJoint& hinge) {
    if (!hinge.joint_) return;
    jointHinges.Remove(hinge.joint_->GetUserData().pointer);
    world.DestroyJoint(hinge.joint_);
    hinge.joint_ = nullptr;
  }

  // --- Overlaps found by the world itself ---

  bool Dynamic(const ColliderSlot& slot) const {
    return slot.owner && slot.owner->type_ == BodyType::Dynamic;
  }

  void OverlapPass() {
    ++stamp;
    const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    colliders.ForEach([&](ColliderSlot& s) {
      if (!s.sensing) return;
      EnsureWorld(s);
      if (s.empty) return;
      for (uint32_t meets = layerMasks[s.layer]; meets; meets &= meets - 1) {
        for (const LayerEntry& entry : Validate(std::countr_zero(meets)).entries) {
          if (!entry.usable || !b2TestOverlap(s.bounds, entry.bounds)) continue;
          ColliderSlot* c = entry.slot;
          if (c == &s || (c->sensing && c->id < s.id)) continue;
          if (s.owner && s.owner == c->owner) continue;
          if (!s.trigger && !c->trigger && s.fixture && c->fixture && (Dynamic(s) || Dynamic(*c))) continue;
          if (!ignored.empty() && ignored.contains(PairKey(s.component->Slot(), c->component->Slot())))
            continue;
          if (!b2TestOverlap(&s.WorldShape(), 0, &c->WorldShape(), 0, identity, identity)) continue;
          Pair& pair = FindOrAddPair(&s, c);
          if (pair.overlapStamp + 1 != stamp || !pair.present) {
            const b2Vec2 lo = b2Max(s.bounds.lowerBound, c->bounds.lowerBound);
            const b2Vec2 hi = b2Min(s.bounds.upperBound, c->bounds.upperBound);
            pair.point = {0.5f * (lo.x + hi.x), 0.5f * (lo.y + hi.y)};
            const b2Vec2 from = pair.a->bounds.GetCenter(), to = pair.b->bounds.GetCenter();
            pair.normal = Normalized(Vec2(to.x - from.x, to.y - from.y));
          }
          pair.overlapStamp = stamp;
        }
      }
    });
  }

  Event MakeEvent(const Pair& pair, bool enter) const {
    const EventKind kind = pair.trigger ? (enter ? EventKind::TriggerEnter : EventKind::TriggerExit)
                                        : (enter ? EventKind::ContactEnter : EventKind::ContactExit);
    return Event{kind,          pair.a->component, pair.b->component, pair.a->owner,
                 pair.b->owner, pair.point,        pair.normal,       pair.relativeVelocity};
  }

  /// Turns the pairs' state into enter and exit events, in the order the pairs began.
  void Sweep() {
    for (Pair& pair : pairs) {
      if (pair.dead) continue;
      const bool now = pair.solverTouching || pair.overlapStamp == stamp;
      if (now && !pair.present) events.push_back(MakeEvent(pair, true));
      if (!now && pair.present) events.push_back(MakeEvent(pair, false));
      pair.present = now;
      if (!now) Kill(pair);
    }
    CompactPairs();
  }

  void Kill(Pair& pair) {
    pair.dead = true;
    const size_t place = static_cast<size_t>(&pair - pairs.data());
    std::erase(pair.a->pairs, place);
    std::erase(pair.b->pairs, place);
    pairIndex.erase(PairKey(pair.a->id, pair.b->id));
    ++deadPairs;
  }

  /// Drops ended pairs once they are half the list, so that ending one costs no reindexing.
  void CompactPairs() {
    if (deadPairs * 2 <= pairs.size()) return;
    std::erase_if(pairs, [](const Pair& pair) { return pair.dead; });
    deadPairs = 0;
    pairIndex.clear();
    for (const Pair& pair : pairs) {
      pair.a->pairs.clear();
      pair.b->pairs.clear();
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
      pairIndex.emplace(PairKey(pairs[i].a->id, pairs[i].b->id), i);
      pairs[i].a->pairs.push_back(i);
      pairs[i].b->pairs.push_back(i);
    }
  }

  /// Ends every pair of a collider that goes away, and tells both sides at once.
  void EndPairsOf(const ColliderSlot& slot) {
    std::vector<size_t> places = slot.pairs;
    std::sort(places.begin(), places.end());  // the order the pairs began
    std::vector<Event> gone;
    for (const size_t place : places) {
      Pair& pair = pairs[place];
      if (pair.present) gone.push_back(MakeEvent(pair, false));
      Kill(pair);
    }
    if (gone.empty()) return;
    CompactPairs();
    Dispatch(gone);
  }

  // --- Delivery ---

  static void Deliver(Node* node, const std::function<void(Component&)>& call) {
    if (!node || !node->Alive()) return;
    std::vector<Component*> hearers;
    for (const auto& component : node->Components()) hearers.push_back(component.get());
    Ref<Node> still(node);
    for (Component* hearer : hearers) {
      if (!still || hearer->DestroyPending() || !hearer->Alive()) continue;
      if (Engine::Exists())
        Engine::Get().Guard(hearer, "physics callback", [&] { call(*hearer); });
      else
        call(*hearer);
    }
  }

  /// One side's view of an event: its own collider first.
  static void DeliverSide(const Event& event, bool flip) {
    const Ref<Collider>& own = flip ? event.b : event.a;
    const Ref<Collider>& other = flip ? event.a : event.b;
    if (!own || !other) return;
    Node* colliderNode = &own->GetNode();
    const Ref<Rigidbody>& ownBody = flip ? event.bodyB : event.bodyA;
    Node* bodyNode = ownBody ? &ownBody->GetNode() : nullptr;
    const auto call = [&](Component& hearer) {
      if (!other) return;
      switch (event.kind) {
        case EventKind::TriggerEnter:
          hearer.OnTriggerEnter(*other);
          break;
        case EventKind::TriggerExit:
          hearer.OnTriggerExit(*other);
          break;
        case EventKind::ContactEnter:
        case EventKind::ContactExit: {
          const float sign = flip ? 1.0f : -1.0f;
          Contact contact{own,
                          other,
                          ownBody,
                          flip ? event.bodyA : event.bodyB,
                          event.point,
                          sign * event.normal,
                          -sign * event.relativeVelocity};
          if (event.kind == EventKind::ContactEnter)
            hearer.OnContactEnter(contact);
          else
            hearer.OnContactExit(contact);
          break;
        }
      }
    };
    Deliver(colliderNode, call);
    if (bodyNode && bodyNode != colliderNode) Deliver(bodyNode, call);
  }

  static void Dispatch(const std::vector<Event>& list) {
    for (const Event& event : list) {
      DeliverSide(event, false);
      DeliverSide(event, true);
    }
  }

  // --- Queries ---

  void List(ColliderSlot& slot) {
    LayerList& list = layers[slot.layer];
    slot.entry = list.entries.size();
    list.entries.push_back({.slot = &slot, .node = &slot.component->GetNode()});
    list.validated = false;
    list.reindex = true;
    slot.listed = true;
  }

  /// Leaves a gap in the layer's list, closed once the gaps are half of it.
  void Unlist(ColliderSlot& slot) {
    LayerList& list = layers[slot.layer];
    list.entries[slot.entry] = LayerEntry{};
    list.validated = false;
    list.reindex = true;
    slot.listed = false;
    if (++list.gaps * 2 <= list.entries.size()) return;
    std::erase_if(list.entries, [](const LayerEntry& entry) { return !entry.slot; });
    for (size_t i = 0; i < list.entries.size(); ++i) list.entries[i].slot->entry = i;
    list.gaps = 0;
  }

  void Invalidate(ColliderSlot& slot) {
    LayerList& list = layers[slot.layer];
    list.validated = false;
    if (slot.listed) list.entries[slot.entry].valid = false;
  }

  /// Brings the world shapes of a layer up to date, unless no node has moved since the last time.
  LayerList& Validate(int layer) {
    LayerList& list = layers[layer];
    const uint64_t now = Node::LayerTransformVersion(layer);
    if (list.validated && list.validatedAt == now) return list;
    for (LayerEntry& entry : list.entries) {
      if (!entry.slot) continue;
      const uint64_t version = entry.node->TransformVersion();
      if (entry.valid && version == entry.version) continue;
      ColliderSlot& slot = *entry.slot;
      EnsureWorld(slot, version);
      entry.version = version;
      entry.valid = true;
      entry.bounds = slot.bounds;
      entry.trigger = slot.trigger;
      entry.usable = !slot.empty && entry.node->Layer() == layer;
      if (!list.reindex && !list.index.Follow(entry)) list.reindex = true;
    }
    list.indexed = list.entries.size() >= kIndexedLength;
    if (list.indexed && (list.reindex || list.index.Drift() > kIndexDrift)) {
      list.index.Rebuild(list.entries);
      list.reindex = false;
    }
    list.validated = true;
    list.validatedAt = now;
    return list;
  }

  /// Visits the colliders of the masked layers whose bounds touch `area`, in each list's order.
  template <class Visit>
  void ForLayers(uint32_t mask, bool includeTriggers, const b2AABB& area, Visit visit) {
    const bool bounded = Finite(area.lowerBound.x, area.upperBound.x);
    for (; mask; mask &= mask - 1) {
      const LayerList& list = Validate(std::countr_zero(mask));
      const auto test = [&](const LayerEntry& entry) {
        if (entry.usable && (includeTriggers || !entry.trigger) && b2TestOverlap(area, entry.bounds))
          visit(*entry.slot);
      };
      if (!list.indexed || !bounded) {
        for (const LayerEntry& entry : list.entries) test(entry);
        continue;
      }
      candidates.clear();
      list.index.Candidates(area.lowerBound.x, area.upperBound.x, candidates);
      std::sort(candidates.begin(), candidates.end());
      for (const uint32_t place : candidates) test(list.entries[place]);
    }
  }
};

// --- PhysicsWorld ---

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
  impl_->colliders.ForEach([](ColliderSlot& slot) {
    slot.component->world_ = nullptr;
    slot.component->slot_ = nullptr;
  });
  impl_->bodies.ForEach([](BodySlot& body) {
    body.component->world_ = nullptr;
    body.component->body_ = nullptr;
    body.component->slot_ = nullptr;
  });
  impl_->hinges.ForEach([](const HingeSlot& hinge) {
    hinge.component->world_ = nullptr;
    hinge.component->joint_ = nullptr;
    hinge.component->slot_ = nullptr;
  });
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
  Impl& m = *impl_;
  auto slot = std::make_unique<BodySlot>();
  slot->component = &rb;
  slot->id = m.nextId++;
  const Node& node = rb.GetNode();
  const Frame frame = NodeFrame(node);
  slot->position = frame.position;
  slot->angle = frame.angle;
  slot->syncedVersion = node.TransformVersion();
  b2BodyDef def;
  def.type = SolverType(rb.type_);
  def.position = frame.position;
  def.angle = frame.angle;
  def.linearVelocity = {rb.velocity_.x, rb.velocity_.y};
  def.angularVelocity = rb.angularVelocity_ * kDegToRad;
  rb.body_ = m.world.CreateBody(&def);
  rb.world_ = this;
  rb.slot_ = slot.get();
  rb.ApplySettings();
  m.bodies.Add(std::move(slot));
  // Colliders below may belong to this body from now on.
  std::vector<Collider*> below;
  node.GetComponentsInChildren(below, true);
  for (Collider* collider : below)
    if (collider->slot_) collider->slot_->ownerDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  Impl& m = *impl_;
  BodySlot* slot = m.BodySlotOf(&rb);
  if (!slot) return;
  rb.velocity_ = {rb.body_->GetLinearVelocity().x, rb.body_->GetLinearVelocity().y};
  rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRadToDeg;
  for (ColliderSlot* owned : std::vector<ColliderSlot*>(slot->owned)) {
    m.SetOwner(*owned, nullptr);
    owned->ownerDirty = true;
  }
  m.world.DestroyBody(rb.body_);
  rb.body_ = nullptr;
  rb.world_ = nullptr;
  rb.slot_ = nullptr;
  m.bodies.Remove(*slot);
}

void PhysicsWorld::PrepareForForce(Rigidbody& rb) {
  Impl& m = *impl_;
  BodySlot* slot = m.BodySlotOf(&rb);
  if (!slot || !slot->massDirty) return;
  // The colliders join their body at the next step; until then it has no mass, and a push now would
  // be lost. So its colliders join it now.
  std::vector<Collider*> below;
  rb.GetNode().GetComponentsInChildren(below);
  for (Collider* collider : below)
    if (collider->slot_) {
      m.ResolveOwner(*collider->slot_);
      if (collider->slot_->owner == &rb) m.SyncSolverShape(*collider->slot_);
    }
  m.ApplyMass(*slot);
}

void PhysicsWorld::BodyChanged(Rigidbody& rb) {
  if (BodySlot* slot = impl_->BodySlotOf(&rb)) slot->massDirty = true;
}

void PhysicsWorld::AddCollider(Collider& collider) {
  Impl& m = *impl_;
  auto slot = std::make_unique<ColliderSlot>();
  slot->component = &collider;
  slot->id = m.nextId++;
  slot->trigger = collider.isTrigger_;
  slot->layer = collider.GetNode().Layer();
  slot->oneWay = collider.GetNode().GetComponent<OneWayPlatform>() != nullptr;
  slot->handle = m.fixtureSlots.Add(slot.get());
  m.List(*slot);
  collider.slot_ = slot.get();
  collider.world_ = this;
  m.colliders.Add(std::move(slot));
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  Impl& m = *impl_;
  ColliderSlot* slot = collider.slot_;
  if (!slot) return;
  m.EndPairsOf(*slot);
  // The pairs' callbacks may have removed it already.
  if (!collider.slot_) return;
  m.SetOwner(*slot, nullptr);
  m.DropFixture(*slot);
  m.Unlist(*slot);
  m.fixtureSlots.Remove(slot->handle);
  collider.slot_ = nullptr;
  collider.world_ = nullptr;
  m.colliders.Remove(*slot);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
  ColliderSlot* slot = collider.slot_;
  if (!slot) return;
  slot->shapeDirty = true;
  impl_->Invalidate(*slot);
  if (slot->trigger != collider.isTrigger_) {
    impl_->EndPairsOf(*slot);
    if (!collider.slot_) return;
    slot->trigger = collider.isTrigger_;
  }
  if (slot->fixture) {
    slot->fixture->SetFriction(collider.friction_);
    slot->fixture->SetRestitution(collider.bounciness_);
  }
}

void PhysicsWorld::AddHinge(HingeJoint& hinge) {
  hinge.world_ = this;
  hinge.connected_ = static_cast<bool>(hinge.connectedBody_);
  hinge.enabledAngle_ =
      RelativeAngle(hinge.GetNode(), hinge.connectedBody_ ? &hinge.connectedBody_->GetNode() : nullptr);
  auto slot = std::make_unique<HingeSlot>();
  slot->component = &hinge;
  hinge.slot_ = &impl_->hinges.Add(std::move(slot));
}

void PhysicsWorld::RemoveHinge(HingeJoint& hinge) {
  impl_->DestroyJoint(hinge);
  hinge.world_ = nullptr;
  impl_->hinges.Remove(*hinge.slot_);
  hinge.slot_ = nullptr;
}

void PhysicsWorld::HingeChanged(HingeJoint& hinge) {
  hinge.connected_ = static_cast<bool>(hinge.connectedBody_);
  hinge.enabledAngle_ =
      RelativeAngle(hinge.GetNode(), hinge.connectedBody_ ? &hinge.connectedBody_->GetNode() : nullptr);
  impl_->DestroyJoint(hinge);
}

void PhysicsWorld::SetOneWay(Node& node, bool oneWay) {
  std::vector<Collider*> colliders;
  node.GetComponents(colliders);
  for (Collider* collider : colliders)
    if (collider->slot_) {
      collider->slot_->oneWay = oneWay;
      if (collider->slot_->fixture) collider->slot_->fixture->Refilter();
    }
}

void PhysicsWorld::Step(float dt) {
  Impl& m = *impl_;
  m.Sync();
  m.stepTime = dt;
  m.world.Step(dt, kVelocityIterations, kPositionIterations);
  m.bodies.ForEach([&m](BodySlot& body) {
    if (body.component->body_) m.WriteBack(body, false);
  });
  // Bodies nested under bodies written after them; each round settles one more level.
  for (int round = 0; round < 16; ++round) {
    bool again = false;
    m.bodies.ForEach([&](BodySlot& body) {
      if (body.component->body_) again |= m.WriteBack(body, true);
    });
    if (!again) break;
  }
  m.OverlapPass();
  m.Sweep();
  std::vector<Event> events;
  events.swap(m.events);
  Impl::Dispatch(events);
}

namespace {

/// A ray in the solver's terms, or none when it has no length or no direction.
struct Ray {
  b2RayCastInput input{};
  b2AABB span{};
  Vec2 along{0, 0};
  float distance = 0;

  static std::optional<Ray> Make(Vec2 origin, Vec2 direction, float distance) {
    const Vec2 along = Normalized(direction);
    if (!(distance > 0) || along == Vec2(0, 0)) return std::nullopt;
    distance = std::min(distance, Physics::kMaxDistance);
    const b2Vec2 from(origin.x, origin.y);
    const b2Vec2 to(origin.x + along.x * distance, origin.y + along.y * distance);
    return Ray{{from, to, 1}, {b2Min(from, to), b2Max(from, to)}, along, distance};
  }

  /// Where the ray meets the collider; one that holds the origin is met at once.
  bool Hit(ColliderSlot& slot, RaycastHit& hit) const {
    const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    const b2Shape& shape = slot.WorldShape();
    if (shape.TestPoint(identity, input.p1)) {
      hit = {slot.component, {input.p1.x, input.p1.y}, -along, 0, 0};
      return true;
    }
    b2RayCastOutput output;
    if (!shape.RayCast(&output, input, identity, 0)) return false;
    const b2Vec2 point = input.p1 + output.fraction * (input.p2 - input.p1);
    hit = {slot.component,
           {point.x, point.y},
           {output.normal.x, output.normal.y},
           output.fraction * distance,
           output.fraction};
    return true;
  }
};

}  // namespace

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                 bool includeTriggers) {
  RaycastHit best;
  const std::optional<Ray> ray = Ray::Make(origin, direction, distance);
  if (!ray) return best;
  impl_->ForLayers(layerMask, includeTriggers, ray->span, [&](ColliderSlot& slot) {
    RaycastHit hit;
    if (ray->Hit(slot, hit) && (!best || hit.distance < best.distance)) best = hit;
  });
  return best;
}

void PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                              bool includeTriggers, int maxHits, std::vector<RaycastHit>& out) {
  out.clear();
  const std::optional<Ray> ray = Ray::Make(origin, direction, distance);
  if (!ray || maxHits <= 0) return;
  impl_->ForLayers(layerMask, includeTriggers, ray->span, [&](ColliderSlot& slot) {
    RaycastHit hit;
    if (ray->Hit(slot, hit)) out.push_back(hit);
  });
  std::stable_sort(out.begin(), out.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  if (static_cast<int>(out.size()) > maxHits) out.resize(maxHits);
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask, bool includeTriggers) {
  Collider* found = nullptr;
  const b2Vec2 at(point.x, point.y);
  const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
  impl_->ForLayers(layerMask, includeTriggers, b2AABB{at, at}, [&](ColliderSlot& slot) {
    if (!found && slot.WorldShape().TestPoint(identity, at)) found = slot.component;
  });
  return found;
}

void PhysicsWorld::OverlapCircle(Vec2 centre, float radius, uint32_t layerMask, bool includeTriggers,
                                 int maxHits, std::vector<Collider*>& out) {
  out.clear();
  b2CircleShape circle;
  circle.m_p = {centre.x, centre.y};
  circle.m_radius = std::max(radius, 0.0f);
  b2AABB bounds;
  const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
  circle.ComputeAABB(&bounds, identity, 0);
  impl_->ForLayers(layerMask, includeTriggers, bounds, [&](ColliderSlot& slot) {
    if (static_cast<int>(out.size()) < maxHits &&
        b2TestOverlap(&circle, 0, &slot.WorldShape(), 0, identity, identity))
      out.push_back(slot.component);
  });
}

void PhysicsWorld::Bounds(const Collider& collider, Vec2& min, Vec2& max) {
  min = max = Vec2(collider.GetNode().Position());
  if (!collider.slot_) return;
  impl_->EnsureWorld(*collider.slot_);
  if (collider.slot_->empty) return;
  min = {collider.slot_->bounds.lowerBound.x, collider.slot_->bounds.lowerBound.y};
  max = {collider.slot_->bounds.upperBound.x, collider.slot_->bounds.upperBound.y};
}

bool PhysicsWorld::ColliderHolds(const Collider& collider, Vec2 point) {
  if (!collider.slot_) return false;
  impl_->EnsureWorld(*collider.slot_);
  return !collider.slot_->empty &&
         collider.slot_->WorldShape().TestPoint(b2Transform(b2Vec2(0, 0), b2Rot(0)), {point.x, point.y});
}

Rigidbody* PhysicsWorld::OwnerOf(const Collider& collider) {
  if (!collider.slot_) return nullptr;
  impl_->ResolveOwner(*collider.slot_);
  return collider.slot_->owner;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return;
  // Kept by the colliders themselves, not their place in the world, so that it holds while one is off.
  const uint64_t key = PairKey(a.Slot(), b.Slot());
  if (ignore ? impl_->ignored.insert(key).second : impl_->ignored.erase(key) > 0) {
    a.ignoredPairs_ += ignore ? 1 : -1;
    b.ignoredPairs_ += ignore ? 1 : -1;
  }
  for (Collider* collider : {&a, &b})
    if (collider->slot_ && collider->slot_->fixture) collider->slot_->fixture->Refilter();
}

bool PhysicsWorld::IsIgnored(const Collider& a, const Collider& b) const {
  return impl_->ignored.contains(PairKey(a.Slot(), b.Slot()));
}

void PhysicsWorld::ForgetIgnored(const Collider& collider) {
  if (collider.ignoredPairs_ <= 0) return;
  const uint64_t slot = collider.Slot();
  std::erase_if(impl_->ignored,
                [slot](uint64_t key) { return (key >> 32) == slot || (key & 0xffffffffu) == slot; });
}

void PhysicsWorld::SetLayerMask(int layer, uint32_t mask) {
  if (layer < 0 || layer >= Physics::kLayerCount) return;
  Impl& m = *impl_;
  // Keep the matrix symmetric: a row's bits are the column's too.
  for (int other = 0; other < Physics::kLayerCount; ++other) {
    const bool meets = (mask >> other) & 1u;
    m.layerMasks[layer] = (m.layerMasks[layer] & ~(1u << other)) | (uint32_t(meets) << other);
    m.layerMasks[other] = (m.layerMasks[other] & ~(1u << layer)) | (uint32_t(meets) << layer);
  }
  m.colliders.ForEach([](ColliderSlot& slot) {
    if (slot.fixture) slot.fixture->Refilter();
  });
}

uint32_t PhysicsWorld::LayerMask(int layer) const {
  return layer >= 0 && layer < Physics::kLayerCount ? impl_->layerMasks[layer] : 0;
}

Vec2 PhysicsWorld::Gravity() const {
  const b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) { impl_->world.SetGravity({gravity.x, gravity.y}); }

uint64_t PhysicsWorld::StateHash() const {
  uint64_t hash = 14695981039346656037ull;
  impl_->bodies.ForEach([&hash](const BodySlot& slot) {
    const b2Body* body = slot.component->body_;
    if (!body) return;
    MixHash(hash, body->GetPosition().x);
    MixHash(hash, body->GetPosition().y);
    MixHash(hash, body->GetAngle());
    MixHash(hash, body->GetLinearVelocity().x);
    MixHash(hash, body->GetLinearVelocity().y);
    MixHash(hash, body->GetAngularVelocity());
  });
  return hash;
}

}  // namespace holdout
