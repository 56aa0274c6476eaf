// The horde workload on the engine: walkers moved through their transforms, with a walk clip on their
// joints, sprites, hit boxes and ground rays; ragdolls replaced every five seconds and bullet rays, as game
// code does it. One benchmark iteration is one whole frame without drawing. horde_floor.cpp makes the same
// solver calls straight on Box2D.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "animation/animation_clip.h"
#include "animation/animation_components.h"
#include "animation/animation_system.h"
#include "animation/animator.h"
#include "animation/animator_controller.h"
#include "graphics/graphics.h"
#include "graphics/sprite_renderer.h"

#include "physics/box_collider.h"
#include "physics/hinge_joint.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

constexpr int kWarmup = 300;
constexpr float kStep = 1.0f / 60;
constexpr int kGroundLayer = 8, kHitLayer = 10, kFeetLayer = 15, kLimbLayer = 20;
// A walker's skeleton: hips, spine, chest, head, two arms and two legs of two joints each.
constexpr std::array kJointParents{-1, 0, 1, 2, 2, 4, 2, 6, 0, 8, 0, 10};
constexpr std::array kHitJoints{3, 2, 5, 7, 9, 11};
constexpr int kSprites = 15;
constexpr std::array kRagdollParents{-1, 0, 1, 1, 3, 1, 5, 0, 7, 0, 9};

int rayHits = 0;

/// The path of each joint below the walker's root, as the walk clip names it.
std::array<std::string, kJointParents.size()> JointPaths() {
  std::array<std::string, kJointParents.size()> paths;
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string name = "J" + std::to_string(i);
    paths[i] = kJointParents[i] < 0 ? name : paths[kJointParents[i]] + "/" + name;
  }
  return paths;
}

/// A walk of one second: every joint swings up to 23 degrees either way, each a little after the last.
std::shared_ptr<AnimatorController> WalkController() {
  std::string tracks;
  const auto paths = JointPaths();
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string swing = std::to_string(23 * std::sin(0.5f * i + 0.3f));
    const std::string back = std::to_string(-23 * std::sin(0.5f * i + 0.3f));
    tracks += fmt::format(R"({}"{}": {{"rotation": [[0, {}], [0.5, {}], [1, {}]]}})", i ? ", " : "", paths[i],
                          swing, back, swing);
  }
  std::string error;
  auto walk = AnimationClip::Parse(fmt::format(R"({{"length": 1, "loop": true, "tracks": {{{}}}}})", tracks),
                                   "Walk", nullptr, &error);
  if (!walk) Log::Fault("walk clip: " + error);
  auto controller = AnimatorController::Parse(
      R"({"layers": {"Base": {"start": "Walk", "states": {"Walk": {"clip": "Walk"}}}}})", "Walker",
      [walk](std::string_view) { return walk; }, &error);
  if (!controller) Log::Fault("walk controller: " + error);
  return controller;
}

/// A walker that steps left through its transform and probes the ground; its clip swings the joints.
class HordeWalker final : public Component {
 public:
  static void Describe(Schema<HordeWalker>&) {}

 protected:
  void Update() override {
    Node& node = GetNode();
    const Vec3 at = node.Position() - Vec3(kStep, 0, 0);
    node.SetPosition(at);
    for (int i = 0; i < 10; ++i)
      rayHits += static_cast<bool>(
          Physics::Raycast({at.x + 0.1f * i - 0.5f, at.y + 0.2f}, {0, -1}, 1, 1u << kGroundLayer));
  }
};

/// Fires the frame's bullets and replaces each ragdoll every five seconds.
class HordeDirector final : public Component {
 public:
  static void Describe(Schema<HordeDirector>&) {}

  std::vector<Node*> ragdolls;

  static Node* DropRagdoll() {
    Node* root = Engine::Get().CreateNode("Ragdoll");
    const float x = Random::Range(-15.0f, 20.0f);
    std::array<Node*, kRagdollParents.size()> pieces{};
    for (size_t i = 0; i < pieces.size(); ++i) {
      Node* piece = Engine::Get().CreateNode("Piece", root);
      piece->SetLayer(kLimbLayer);
      piece->SetPosition({x + 0.3f * (static_cast<int>(i % 3) - 1), 4 - 0.25f * i, 0});
      auto* body = piece->AddComponent<Rigidbody>();
      piece->AddComponent<BoxCollider>()->SetSize({0.4f, 0.8f});
      pieces[i] = piece;
      if (i == 0) continue;
      piece->AddComponent<HingeJoint>()->SetConnectedBody(
          pieces[kRagdollParents[i]]->GetComponent<Rigidbody>());
      (void)body;
    }
    return root;
  }

 protected:
  void Update() override {
    for (int i = 0; i < 20; ++i) {
      const Vec2 from(Random::Range(-15.0f, 20.0f), Random::Range(1.0f, 4.0f));
      rayHits += static_cast<bool>(Physics::Raycast(from, {1, 0}, 1.3f, 1u << kHitLayer));
    }
    for (size_t i = 0; i < ragdolls.size(); ++i) {
      if ((frame_ + i * 300 / ragdolls.size()) % 300 != 0) continue;
      Destroy(ragdolls[i]);
      ragdolls[i] = DropRagdoll();
    }
    ++frame_;
  }

 private:
  uint64_t frame_ = 0;
};

/// The engine, its physics and the crowd.
class Horde {
 public:
  explicit Horde(int count) {
    auto clock = std::make_unique<SimulatedClock>(0);
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::move(clock)});
    engine_->AddSystem(physics_);
    AnimationSystem::Install(*engine_);
    // As in the game: registered types tell the loop which steps they have.
    RegisterGraphicsComponents();
    RegisterPhysicsComponents();
    RegisterAnimationComponents();
    walk_ = WalkController();
    Random::InitState(1);
    Log::ResetFaultCount();
    Physics::SetLayerCollisionMask(kGroundLayer, (1u << kFeetLayer) | (1u << kLimbLayer));
    Physics::SetLayerCollisionMask(kFeetLayer, 1u << kGroundLayer);
    Physics::SetLayerCollisionMask(kLimbLayer, 1u << kGroundLayer);
    Physics::SetLayerCollisionMask(kHitLayer, 0);

    Node* ground = engine_->CreateNode("Ground");
    ground->SetLayer(kGroundLayer);
    ground->SetPosition({0, -1, 0});
    ground->AddComponent<BoxCollider>()->SetSize({400, 2});
    for (int i = 0; i < count; ++i) MakeWalker();
    auto* director = engine_->CreateNode("Director")->AddComponent<HordeDirector>();
    for (int i = 0; i < count / 2; ++i) director->ragdolls.push_back(HordeDirector::DropRagdoll());
  }

  void Frame() {
    clock_->Advance(kStep);
    engine_->Frame();
  }

  /// Whether the clip has turned the first walker's hips away from where they were made.
  bool Walking() const { return first_ && first_->Find("J0")->LocalRotation() != Quat(1, 0, 0, 0); }

 private:
  void MakeWalker() {
    Node* root = engine_->CreateNode("Walker");
    if (!first_) first_ = root;
    root->SetLayer(kFeetLayer);
    root->SetPosition({Random::Range(-15.0f, 20.0f), 0.3f, 0});
    root->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    root->AddComponent<BoxCollider>()->SetSize({1, 0.5f});
    root->AddComponent<HordeWalker>();
    std::array<Node*, kJointParents.size()> joints{};
    for (size_t i = 0; i < kJointParents.size(); ++i) {
      Node* parent = kJointParents[i] < 0 ? root : joints[kJointParents[i]];
      Node* joint = engine_->CreateNode("J" + std::to_string(i), parent);
      joint->SetLocalPosition({0, kJointParents[i] < 0 ? 1.2f : 0.4f, 0});
      joints[i] = joint;
    }
    root->AddComponent<Animator>()->SetController(walk_);
    for (int i = 0; i < kSprites; ++i)
      engine_->CreateNode("Sprite", joints[i % joints.size()])->AddComponent<SpriteRenderer>();
    for (const int joint : kHitJoints) {
      Node* hit = engine_->CreateNode("Hit", joints[joint]);
      hit->SetLayer(kHitLayer);
      hit->AddComponent<BoxCollider>()->SetSize({0.4f, 0.8f});
    }
  }

  Physics physics_;
  std::shared_ptr<AnimatorController> walk_;
  Node* first_ = nullptr;
  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
};

void EngineHorde(benchmark::State& state) {
  rayHits = 0;
  Horde horde(static_cast<int>(state.range(0)));
  for (int i = 0; i < kWarmup; ++i) horde.Frame();
  for (auto _ : state) horde.Frame();
  if (Log::FaultCount() != 0) state.SkipWithError("the frame logged faults");
  if (rayHits == 0) state.SkipWithError("no ray hit anything");
  if (!horde.Walking()) state.SkipWithError("the walk clip moves nothing");
}

BENCHMARK(EngineHorde)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout
