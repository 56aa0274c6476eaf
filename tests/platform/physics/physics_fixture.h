/*
 * Gives physics tests an engine that runs the physics system on a simulated clock, and short ways
 * to build nodes and boxes. Reset makes a new world and Frames moves it on by sixtieths of a
 * second. Code that must run inside a frame goes into a Script.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "physics/box_collider.h"
#include "physics/circle_collider.h"
#include "physics/collider.h"
#include "physics/hinge_joint.h"
#include "physics/one_way_platform.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/time.h"
#include "support/contact_listener.h"

namespace holdout::testing {

/// Runs code in a node's frame step, where game code moves things.
class Script final : public Component {
 public:
  static void Describe(Schema<Script>&) {}
  std::function<void(Script&)> update;

 protected:
  void Update() override {
    if (update) update(*this);
  }
};

using Listener = support::ContactListener;

/// An engine with the physics system, and scenes built in code.
class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture() { Reset(); }
  ~PhysicsFixture() override { Teardown(); }

  // The engine goes first because it was given a reference to *physics_. clock_ points to an
  // object the engine owned, so Frames may not run again before a Reset.
  void Teardown() {
    engine_.reset();
    physics_.reset();
  }

  // Nodes made before a Reset go with their engine, so a test that calls it in a loop must build
  // its scene anew each time.
  void Reset() {
    Teardown();
    physics_ = std::make_unique<Physics>();
    auto clock = std::make_unique<SimulatedClock>(0);
    // Taken before the move below: the engine then owns the clock, and this pointer is good for as
    // long as the engine lives.
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::move(clock)});
    engine_->AddSystem(*physics_);
    Log::ResetFaultCount();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock_->Advance(1.0 / 60);
      engine_->Frame();
    }
  }

  Node* MakeNode(std::string name, Vec2 position, Node* parent = nullptr, int layer = 0) {
    Node* node = engine_->CreateNode(std::move(name), parent);
    node->SetLayer(layer);
    node->SetPosition({position, 0});
    return node;
  }

  /// A box, static unless given a body type; `degrees` turns it about z.
  Node* MakeBox(std::string name, Vec2 position, Vec2 size, std::optional<BodyType> type = std::nullopt,
                float degrees = 0, Node* parent = nullptr, int layer = 0) {
    Node* node = MakeNode(std::move(name), position, parent, layer);
    node->SetRotation(RotationZ(degrees));
    if (type) node->AddComponent<Rigidbody>()->SetType(*type);
    node->AddComponent<BoxCollider>()->SetSize(size);
    return node;
  }

  // The node must have a Rigidbody; MakeBox adds one only when given a body type.
  static Rigidbody& Body(Node* node) { return *node->GetComponent<Rigidbody>(); }

  std::unique_ptr<Physics> physics_;
  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
};

}  // namespace holdout::testing
