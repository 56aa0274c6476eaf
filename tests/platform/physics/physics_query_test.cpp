#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "physics_fixture.h"

namespace holdout::testing {
namespace {

constexpr int kGround = 8, kWall = 9, kProp = 14;

/// Ground, a wall with a trigger in front of it and a ball on another layer.
class PhysicsQuery : public PhysicsFixture {
 protected:
  PhysicsQuery() {
    ground_ = MakeBox("Ground", {0, -0.5f}, {20, 1}, std::nullopt, 0, nullptr, kGround);
    wall_ = MakeBox("Wall", {3, 1}, {1, 2}, std::nullopt, 0, nullptr, kWall);
    sensor_ = MakeBox("Sensor", {1.5f, 1}, {1, 1}, std::nullopt, 0, nullptr, kWall);
    sensor_->GetComponent<Collider>()->SetTrigger(true);
    ball_ = MakeNode("Ball", {-3, 1}, nullptr, kProp);
    ball_->AddComponent<CircleCollider>()->SetRadius(0.5f);
  }

  static Collider* Of(Node* node) { return node ? node->GetComponent<Collider>() : nullptr; }

  Node* ground_ = nullptr;
  Node* wall_ = nullptr;
  Node* sensor_ = nullptr;
  Node* ball_ = nullptr;
};

TEST_F(PhysicsQuery, RaysKeepToTheirLayersAndLength) {
  struct Case {
    const char* what;
    Vec2 origin, direction;
    float distance;
    uint32_t mask;
    bool triggers;
    const char* hit;  // null for none
    float hitDistance;
    Vec2 normal;
  };
  const Case cases[] = {
      {"the wall behind a trigger", {0, 1}, {1, 0}, 10, 1u << kWall, false, "Wall", 2.5f, {-1, 0}},
      {"the trigger when asked for", {0, 1}, {1, 0}, 10, 1u << kWall, true, "Sensor", 1, {-1, 0}},
      {"not a layer left out", {0, 1}, {1, 0}, 10, 1u << kGround, true, nullptr, 0, {}},
      {"the ground below", {0, 1}, {0, -3}, 2, 1u << kGround, false, "Ground", 1, {0, 1}},
      {"not beyond its length", {0, 1}, {0, -1}, 0.9f, Physics::kAllLayers, false, nullptr, 0, {}},
      {"a circle", {0, 1}, {-1, 0}, 10, 1u << kProp, false, "Ball", 2.5f, {1, 0}},
      {"the collider that holds its origin", {3, 1}, {1, 0}, 10, 1u << kWall, false, "Wall", 0, {-1, 0}},
      {"nothing when it has no length", {3, 1}, {1, 0}, 0, Physics::kAllLayers, false, nullptr, 0, {}},
      {"nothing without a direction", {3, 1}, {0, 0}, 10, Physics::kAllLayers, false, nullptr, 0, {}},
  };
  for (const Case& c : cases) {
    const RaycastHit hit = Physics::Raycast(c.origin, c.direction, c.distance, c.mask, c.triggers);
    if (!c.hit) {
      EXPECT_FALSE(hit) << c.what;
      continue;
    }
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit.collider->GetNode().Name(), c.hit) << c.what;
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f) << c.what;
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f) << c.what;
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f) << c.what;
  }
}

TEST_F(PhysicsQuery, RaycastAllListsNearestFirstAndStopsAtItsCount) {
  const auto names = [](const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& hit : hits) out.push_back(hit.collider->GetNode().Name());
    return out;
  };
  const Vec2 from(-6, 1);
  EXPECT_EQ(names(Physics::RaycastAll(from, {1, 0}, 20, Physics::kAllLayers, true)),
            (std::vector<std::string>{"Ball", "Sensor", "Wall"}));
  EXPECT_EQ(names(Physics::RaycastAll(from, {1, 0}, 20, Physics::kAllLayers, false, 1)),
            (std::vector<std::string>{"Ball"}));
}

TEST_F(PhysicsQuery, OverlapsKeepToTheirLayers) {
  EXPECT_EQ(Physics::OverlapPoint({3, 1}, 1u << kWall), Of(wall_));
  EXPECT_EQ(Physics::OverlapPoint({3, 1}, 1u << kGround), nullptr);
  EXPECT_EQ(Physics::OverlapCircle({1.5f, 1}, 0.2f, 1u << kWall, true), Of(sensor_));
  EXPECT_EQ(Physics::OverlapCircle({1.5f, 1}, 0.2f, 1u << kWall, false), nullptr);
  EXPECT_EQ(Physics::OverlapCircle({2.3f, 1}, 0.3f, 1u << kWall), Of(wall_));
  const std::vector<Collider*> all = Physics::OverlapCircleAll({0, 0}, 4, Physics::kAllLayers, true);
  EXPECT_EQ(all.size(), 4u);
}

TEST_F(PhysicsQuery, QueriesSeeAMoveAtOnceAndHiddenCollidersNot) {
  wall_->SetPosition({6, 1, 0});
  EXPECT_NEAR(Physics::Raycast({0, 1}, {1, 0}, 10, 1u << kWall).distance, 5.5f, 1e-4f);
  wall_->SetLocalScale({3, 1, 1});
  EXPECT_NEAR(Physics::Raycast({0, 1}, {1, 0}, 10, 1u << kWall).distance, 4.5f, 1e-4f);
  wall_->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 1}, {1, 0}, 10, 1u << kWall));
  wall_->SetActive(true);
  ball_->SetLayer(kWall);
  EXPECT_EQ(Physics::OverlapPoint({-3, 1}, 1u << kProp), nullptr)
      << "a collider leaves its old layer at once";
  Frames(1);
  EXPECT_EQ(Physics::OverlapPoint({-3, 1}, 1u << kWall), Of(ball_))
      << "and joins the new one at the next step";
}

TEST_F(PhysicsQuery, QueriesSeeAMoveOfAHolderOnAnotherLayer) {
  // A query of one layer may skip its check while nothing on that layer moved; a holder on another
  // layer still moves what hangs below it, however the two were joined.
  RegisterPhysicsComponents();  // so that the colliders can be cloned
  const auto madeBelow = [this] {
    Node* holder = MakeNode("Holder", {0, 0});
    MakeBox("Crate", {8, 1}, {1, 1}, std::nullopt, 0, holder, kProp);
    return holder;
  };
  const auto reparented = [this] {
    Node* holder = MakeNode("Holder", {0, 0});
    MakeBox("Crate", {8, 1}, {1, 1}, std::nullopt, 0, nullptr, kProp)->SetParent(holder, true);
    return holder;
  };
  const auto cloned = [&] {
    Node* original = madeBelow();
    Node* clone = engine_->Instantiate(*original);
    original->SetActive(false);
    return clone;
  };
  for (const auto& [name, make] : {std::pair<const char*, std::function<Node*()>>{"made below", madeBelow},
                                   {"reparented", reparented},
                                   {"cloned", cloned}}) {
    SCOPED_TRACE(name);
    Node* holder = make();
    ball_->SetActive(false);
    EXPECT_NEAR(Physics::Raycast({0, 1}, {1, 0}, 20, 1u << kProp).distance, 7.5f, 1e-4f);
    holder->SetPosition({-2, 0, 0});
    EXPECT_NEAR(Physics::Raycast({0, 1}, {1, 0}, 20, 1u << kProp).distance, 5.5f, 1e-4f);
    engine_->DestroyImmediate(holder);
  }
}

}  // namespace
}  // namespace holdout::testing
