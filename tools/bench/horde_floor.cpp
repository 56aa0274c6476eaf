// The floor of the horde workload: only its physics calls, straight on Box2D, with no scene graph,
// animation or game rules. Hit boxes stay out of the solver and rays test only the layers they ask
// for: with both in the world's one broad phase, 100 walkers cost nearly four times as much.
// One benchmark iteration is one frame, after the same warm-up as the engine's horde.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace {

constexpr int kWarmup = 300;
constexpr float kStep = 1.0f / 60;
// Each piece's parent, -1 for the root. Parents come before their children, so DropRagdoll can
// hinge a piece to one already made.
constexpr std::array kParents{-1, 0, 1, 1, 3, 1, 5, 0, 7, 0, 9};
enum Layer : uint16 { kGround = 1, kFeet = 2, kLimb = 4 };

// A box kept outside the world for rays only. MoveTo refreshes the bounds with the pose, and needs
// the shape set first.
struct Placed {
  b2PolygonShape shape;
  b2Transform pose;
  b2AABB bounds;

  void MoveTo(b2Vec2 at, float angle) {
    pose.Set(at, angle);
    shape.ComputeAABB(&bounds, pose, 0);
  }
};

using Ragdoll = std::array<b2Body*, kParents.size()>;

struct Walker {
  b2Body* feet;
  std::span<Placed> hitBoxes;
};

/// The whole workload, with its world and generator, so that each benchmark starts afresh.
class Floor {
 public:
  explicit Floor(int count) {
    Box(b2_staticBody, {0, -1}, {200, 1}, kGround, kFeet | kLimb);
    // The ground exists twice: as a body for the solver and as this box for rays, both with their
    // top at y 0.
    ground[0].shape.SetAsBox(200, 1);
    ground[0].MoveTo({0, -1}, 0);
    // Sized once, before any walker takes its span; growing it later would leave the spans
    // dangling. Walker 2 holds boxes 12 to 17.
    hitBoxes.resize(size_t{6} * count);
    for (Placed& hitBox : hitBoxes) hitBox.shape.SetAsBox(0.2f, 0.4f);
    for (int i = 0; i < count; ++i) {
      b2Body* feet = Box(b2_dynamicBody, {Between(-15, 20), 0.3f}, {0.5f, 0.25f}, kFeet, kGround);
      walkers.push_back({feet, std::span(hitBoxes).subspan(size_t{6} * i, 6)});
    }
    ragdolls.resize(count / 2);
    for (Ragdoll& ragdoll : ragdolls) ragdoll = DropRagdoll();
  }

  void Frame() {
    world.Step(kStep, 8, 3);
    // Walkers go before the bullets, which test the hit boxes where this frame put them.
    for (Walker& walker : walkers) Walk(walker, frame);
    for (int i = 0; i < 20; ++i) Ray({Between(-15, 20), Between(1, 4)}, {1.3f, 0}, hitBoxes);
    for (size_t i = 0; i < ragdolls.size(); ++i) {
      // Spreads the replacements over 300 frames, five seconds. With 50 ragdolls the offsets are 6
      // apart: number 0 is replaced at frame 0, number 1 at frame 294.
      if ((frame + i * 300 / ragdolls.size()) % 300 != 0) continue;
      // Destroying a body also destroys its joints, so the hinges need no cleanup.
      for (b2Body* piece : ragdolls[i]) world.DestroyBody(piece);
      ragdolls[i] = DropRagdoll();
    }
    ++frame;
  }

  int hits = 0;

 private:
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(generator); }

  b2Body* Box(b2BodyType type, b2Vec2 at, b2Vec2 half, uint16 layer, uint16 meets) {
    b2BodyDef body;
    body.type = type;
    body.position = at;
    body.fixedRotation = layer == kFeet;
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.filter.categoryBits = layer;
    fixture.filter.maskBits = meets;
    b2Body* made = world.CreateBody(&body);
    made->CreateFixture(&fixture);
    return made;
  }

  Ragdoll DropRagdoll() {
    Ragdoll pieces;
    const float x = Between(-15, 20);
    for (int i = 0; i < int(pieces.size()); ++i) {
      // Three columns 0.3 apart, each piece 0.25 lower than the last: piece 10 starts at y 1.5.
      const b2Vec2 at(x + 0.3f * (i % 3 - 1), 4 - 0.25f * i);
      pieces[i] = Box(b2_dynamicBody, at, {0.2f, 0.4f}, kLimb, kGround);
      if (i == 0) continue;
      b2RevoluteJointDef hinge;
      // The hinge sits at the child's centre, and its local anchors come from where both bodies
      // are now.
      hinge.Initialize(pieces[kParents[i]], pieces[i], at);
      world.CreateJoint(&hinge);
    }
    return pieces;
  }

  void Ray(b2Vec2 from, b2Vec2 along, std::span<const Placed> layer) {
    const b2RayCastInput ray{from, from + along, 1};
    const b2AABB bounds{b2Min(ray.p1, ray.p2), b2Max(ray.p1, ray.p2)};
    b2RayCastOutput hit;
    for (const Placed& placed : layer) {
      // The bounds test spares most boxes the exact cast. Every box struck counts, not just the
      // nearest.
      hits += b2TestOverlap(bounds, placed.bounds) && placed.shape.RayCast(&hit, ray, placed.pose, 0);
    }
  }

  void Walk(Walker& walker, int at) {
    const b2Vec2 to = walker.feet->GetPosition() - b2Vec2(kStep, 0);
    walker.feet->SetTransform(to, 0);
    // SetTransform does not wake a body, and a sleeping one would drop out of the solver's work.
    walker.feet->SetAwake(true);
    for (int i = 0; i < 6; ++i) {
      // One value serves as both sideways offset and angle, so neither passes 0.4.
      const float swing = 0.4f * std::sin(at * 0.1f + i);
      walker.hitBoxes[i].MoveTo(to + b2Vec2(swing, 1.2f + 0.4f * i), swing);
    }
    for (int i = 0; i < 10; ++i) Ray(to + b2Vec2(0.1f * i - 0.5f, 0.2f), {0, -1}, ground);
  }

  b2World world{b2Vec2(0, -9.81f)};
  std::mt19937 generator{1};
  std::array<Placed, 1> ground;
  std::vector<Placed> hitBoxes;
  std::vector<Walker> walkers;
  std::vector<Ragdoll> ragdolls;
  int frame = 0;
};

void FloorHorde(benchmark::State& state) {
  Floor floor(static_cast<int>(state.range(0)));
  // 300 frames replace each ragdoll exactly once before timing starts.
  for (int i = 0; i < kWarmup; ++i) floor.Frame();
  for (auto _ : state) floor.Frame();
  if (floor.hits == 0) state.SkipWithError("no ray hit anything");
}

}  // namespace

BENCHMARK(FloorHorde)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
