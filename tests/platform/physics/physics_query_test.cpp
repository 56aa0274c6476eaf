/*
 * Checks rays and overlap queries against scenes small enough to work out by hand, then against a
 * crowded layer where a plain scan over the test's own records gives the answer. The fixture's
 * four colliders serve the small cases; the tests after them move, hide, reparent or clone things
 * and query again, mostly without running a frame in between. The crowd test keeps the edges of
 * its boxes beside the nodes, so both must change together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>

#include "physics_fixture.h"

namespace holdout::testing {
namespace {

constexpr int kGround = 8, kWall = 9, kCrowd = 10, kProp = 14;

/// Ground, a wall with a trigger in front of it and a ball on another layer.
class PhysicsQuery : public PhysicsFixture {
 protected:
  // Along y = 1 the ball covers x from -3.5 to -2.5, the sensor 1 to 2 and the wall 2.5 to 3.5;
  // the ground's top is y = 0. The expected distances below come from these edges. Sensor and wall
  // share a layer, so only the trigger flag tells them apart.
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
  // From (0, 1) the sensor's near face is 1 away and the wall's 2.5. The direction {0, -3} still
  // gives a distance of 1 to the ground, so its length must not scale the result. A ray that
  // starts inside a collider hits it at distance 0, with a normal pointing back along the ray.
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
  // From x = -6 the ball is 2.5 away, the sensor 7 and the wall 8.5; the ray runs one unit above
  // the ground and misses it.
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
  // The circle reaches x = 2.6, just past the wall's face at 2.5.
  EXPECT_EQ(Physics::OverlapCircle({2.3f, 1}, 0.3f, 1u << kWall), Of(wall_));
  const std::vector<Collider*> all = Physics::OverlapCircleAll({0, 0}, 4, Physics::kAllLayers, true);
  EXPECT_EQ(all.size(), 4u);
}

TEST_F(PhysicsQuery, QueriesSeeAMoveAtOnceAndHiddenCollidersNot) {
  wall_->SetPosition({6, 1, 0});
  // No frame runs between the move and the ray, so the query itself has to take up the new
  // transform. The wall's face is now at 6 - 0.5 = 5.5, and at 6 - 1.5 = 4.5 once its width is
  // tripled.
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
    // With the original hidden, the ray can meet only the clone's crate.
    original->SetActive(false);
    return clone;
  };
  for (const auto& [name, make] : {std::pair<const char*, std::function<Node*()>>{"made below", madeBelow},
                                   {"reparented", reparented},
                                   {"cloned", cloned}}) {
    SCOPED_TRACE(name);
    Node* holder = make();
    // The ball shares the crate's layer; without it the crate is the one active collider there.
    ball_->SetActive(false);
    EXPECT_NEAR(Physics::Raycast({0, 1}, {1, 0}, 20, 1u << kProp).distance, 7.5f, 1e-4f);
    // The holder is on layer 0 and the crate on kProp, so nothing on the queried layer was itself
    // moved. The crate's near face goes from 7.5 to 5.5.
    holder->SetPosition({-2, 0, 0});
    EXPECT_NEAR(Physics::Raycast({0, 1}, {1, 0}, 20, 1u << kProp).distance, 5.5f, 1e-4f);
    engine_->DestroyImmediate(holder);
  }
}

TEST_F(PhysicsQuery, ACrowdedLayerAnswersAsAScanOfEveryColliderWould) {
  // Far more boxes on one layer than a query would want to look at one by one, some wide, some on top
  // of one another, moved about and thinned out between rounds. Edges lie on a grid of quarters and
  // queries start between them, so the nearest box and every tie are plain to work out: a tie goes to
  // the box enabled first.
  struct Box {
    Node* node = nullptr;
    Vec2 size{0, 0};
    float offset = 0;  // of the box from its node, along x
    float left = 0, right = 0, bottom = 0, top = 0;
  };
  // A fixed seed, so that a failure comes back on the next run.
  std::mt19937 random(5);
  // One of `count` multiples of 0.25 starting at 0: quarter(80) gives 0 to 19.75.
  const auto quarter = [&random](int count) {
    return 0.25f * std::uniform_int_distribution(0, count - 1)(random);
  };
  std::vector<Box> boxes;
  // Moves the node and works out the edges from the size and offset in the record. After either of
  // those changes the box must be placed again, or the scan would use old edges.
  const auto place = [](Box& box, Vec2 centre) {
    box.node->SetPosition({centre, 0});
    box.left = centre.x + box.offset - box.size.x / 2;
    box.right = centre.x + box.offset + box.size.x / 2;
    box.bottom = centre.y - box.size.y / 2;
    box.top = centre.y + box.size.y / 2;
  };
  // Counts boxes ever made, not those left, so names stay unique and the pattern of wide and
  // stacked boxes goes on after some are removed.
  int made = 0;
  const auto make = [&](int count) {
    for (int i = 0; i < count; ++i, ++made) {
      const Vec2 size(made % 20 == 7 ? 6 : 0.5f, 1);
      // Every tenth box lies exactly on the one before it.
      const bool onTop = made % 10 == 9 && !boxes.empty() && boxes.back().size == size;
      // Worked out before emplace_back, after which back() would be the new box, still without a
      // node.
      const Vec2 centre = onTop ? Vec2(boxes.back().node->Position()) : Vec2(quarter(80), quarter(12));
      Box& box = boxes.emplace_back();
      box.size = size;
      box.node = MakeBox("Box" + std::to_string(made), {0, 0}, size, std::nullopt, 0, nullptr, kCrowd);
      place(box, centre);
    }
  };
  make(160);

  struct Expected {
    const Box* box = nullptr;
    float distance = 0;
  };
  // Every box the ray meets, nearest first, ties in the order the boxes were made.
  const auto scan = [&](Vec2 from, Vec2 along, float length) {
    // Each box gives a distance of 0 when it holds the start, the gap to its facing side when the
    // ray runs towards it, or -1 for a miss. Only right, left and down are handled, which are the
    // directions in kDirections; a new one needs its own branch here.
    std::vector<Expected> met;
    for (const Box& box : boxes) {
      const bool holdsX = box.left < from.x && from.x < box.right;
      const bool holdsY = box.bottom < from.y && from.y < box.top;
      float distance = -1;
      if (holdsX && holdsY)
        distance = 0;
      else if (along.x > 0 && holdsY && box.left > from.x)
        distance = box.left - from.x;
      else if (along.x < 0 && holdsY && box.right < from.x)
        distance = from.x - box.right;
      else if (along.y < 0 && holdsX && box.top < from.y)
        distance = from.y - box.top;
      if (distance >= 0 && distance <= length) met.push_back({&box, distance});
    }
    // The sort has to be stable: boxes stand in the order they were made, and that order settles
    // ties.
    std::stable_sort(met.begin(), met.end(),
                     [](const Expected& a, const Expected& b) { return a.distance < b.distance; });
    return met;
  };

  constexpr Vec2 kDirections[] = {{1, 0}, {-1, 0}, {0, -1}};
  // Gaps between a start and an edge are odd eighths, such as 0.875, 1.125, 3.125 and 3.375. 0.9
  // and 3.3 fall between them, so no hit depends on rounding at the ray's end.
  constexpr float kLengths[] = {0.9f, 3.3f, 40};
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    for (int ray = 0; ray < 60; ++ray) {
      // The shifts of 1.125 and 0.875 put the start on odd eighths, halfway between the quarters
      // where edges lie. No start is ever on an edge, so the strict comparisons in the scan leave
      // no doubtful case.
      const Vec2 from(quarter(90) - 1.125f, quarter(16) - 0.875f);
      const Vec2 along = kDirections[ray % 3];
      // The direction changes with each ray and the length after every three, so nine rays cover
      // all pairs: ray 5 goes down for 3.3.
      const float length = kLengths[ray / 3 % 3];
      SCOPED_TRACE(::testing::Message() << "from " << from.x << ", " << from.y << " along " << along.x << ", "
                                        << along.y << " for " << length);
      const std::vector<Expected> met = scan(from, along, length);
      const RaycastHit hit = Physics::Raycast(from, along, length, 1u << kCrowd);
      // Stops the test on a mismatch, since met.front() below needs a box to be there.
      ASSERT_EQ(static_cast<bool>(hit), !met.empty());
      if (hit) {
        EXPECT_EQ(&hit.collider->GetNode(), met.front().box->node);
        EXPECT_NEAR(hit.distance, met.front().distance, 1e-4f);
      }
      const std::vector<RaycastHit> all = Physics::RaycastAll(from, along, length, 1u << kCrowd);
      ASSERT_EQ(all.size(), met.size());
      for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(&all[i].collider->GetNode(), met[i].box->node) << i;
      // The first box in making order that holds the point, the same rule for ties as for rays.
      const auto holder = std::find_if(boxes.begin(), boxes.end(), [&](const Box& box) {
        return box.left < from.x && from.x < box.right && box.bottom < from.y && from.y < box.top;
      });
      Collider* const found = Physics::OverlapPoint(from, 1u << kCrowd);
      EXPECT_EQ(found ? &found->GetNode() : nullptr, holder == boxes.end() ? nullptr : holder->node);
    }
    // Between rounds every box takes a small step and one grows to the right wider than any, or a third
    // of them go anywhere, or boxes come, or every other one goes.
    switch (round % 4) {
      case 0: {
        Box& grown = boxes[static_cast<size_t>(round)];
        auto* collider = grown.node->GetComponent<BoxCollider>();
        // Moves the centre by half the growth so that the left edge stays put: from 0.5 to 12 wide
        // the offset becomes 5.75, and 5.75 - 6 = -0.25 is where the edge was. The loop below then
        // places every box, which also brings this one's recorded edges up to date.
        grown.offset += (12 - grown.size.x) / 2;
        grown.size.x = 12;
        collider->SetOffset({grown.offset, 0});
        collider->SetSize(grown.size);
        for (Box& box : boxes)
          place(box, Vec2(box.node->Position()) + Vec2(box.left > 10 ? -0.25f : 0.25f, 0));
        break;
      }
      case 1:
        for (size_t i = 0; i < boxes.size(); i += 3) place(boxes[i], {quarter(80), quarter(12)});
        break;
      case 2:
        make(10);
        break;
      default:
        // Runs from the back, so an erase shifts only boxes already dealt with and the even
        // positions stay those of the full list. What is left keeps its making order, on which the
        // tie rule rests.
        for (size_t i = boxes.size(); i-- > 0;)
          if (i % 2 == 0) {
            engine_->DestroyImmediate(boxes[i].node);
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
          }
    }
  }
}

}  // namespace
}  // namespace holdout::testing
