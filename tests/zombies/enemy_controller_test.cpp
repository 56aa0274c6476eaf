// The body component on the animator-driven zombie rig, over ground, walls, slopes and one-way
// platforms built here, with the real physics stepping it.
#include "zombies/enemy_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/components.h"
#include "host/host.h"
#include "physics/box_collider.h"
#include "physics/one_way_platform.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"

namespace holdout {
namespace {

constexpr int kGround = 8, kWall = 9;

class EnemyControllerTest : public ::testing::Test {
 protected:
  EnemyControllerTest() {
    RegisterComponents();
    // The game's rule: enemy roots meet ground and walls, their parts and mine sensors no solid.
    Physics::LoadLayerMatrix(
        R"({"layers": {"Ground": 8, "Wall": 9, "EnemyPart": 10, "MineSensor": 11, "Enemy": 16},
                                 "meets": {"EnemyPart": [], "MineSensor": [], "Enemy": ["Ground", "Wall"]}})");
    Log::ResetFaultCount();
  }
  ~EnemyControllerTest() override { EXPECT_EQ(Log::FaultCount(), 0); }

  /// The rig standing with its soles at `feet`.
  EnemyController& Spawn(Vec2 feet) {
    const std::shared_ptr<Template> rig = Resources::Load<Template>("Enemy/Rigs/ZombieAnimated");
    zombie_ = rig->Instantiate();
    zombie_->SetPosition(Vec3(feet, 0));
    return *zombie_->GetComponent<EnemyController>();
  }
  Rigidbody& Body() { return *zombie_->GetComponent<Rigidbody>(); }

  /// A box whose top edge is centred on `top`, turned by `degrees`.
  BoxCollider* Block(Vec2 top, Vec2 size, int layer = kGround, float degrees = 0) {
    Node* node = Engine::Get().CreateNode("Block");
    node->SetLayer(layer);
    const Vec2 down = Vec2(std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad)) * (size.y / 2);
    node->SetPosition(Vec3(top + down, 0));
    node->SetLocalEuler({0, 0, degrees});
    auto* box = node->AddComponent<BoxCollider>();
    box->SetSize(size);
    built_.push_back(node);
    return box;
  }

  /// Takes away the zombie and everything built.
  void Clear() {
    built_.push_back(zombie_);
    for (Node* node : built_)
      if (node) Engine::Get().DestroyImmediate(node);
    built_.clear();
    zombie_ = nullptr;
  }

  void Frames(int count) { host_.RunFrames(static_cast<uint64_t>(count)); }

  Host host_{
      {.headless = true, .width = 320, .height = 180, .dataFolder = HOLDOUT_DATA_FOLDER, .sound = false}};
  Node* zombie_ = nullptr;
  std::vector<Node*> built_;
};

TEST_F(EnemyControllerTest, StepsJumpsAndPushesFollowTheFacingAndStayAtZeroDepth) {
  EnemyController& body = Spawn({2, 1});
  Body().SetGravityScale(0);
  zombie_->SetPosition({2, 1, 5});
  ASSERT_TRUE(body.IsLeft()) << "as created, before set-up turns it";
  body.Movement({1, 0}, {0.5f, 0.25f, 3});
  EXPECT_EQ(zombie_->Position(), Vec3(1.5f, 1.25f, 0));

  body.Turn();  // as set-up leaves it: walking toward -x means stepping by -right
  body.Movement({-1, 0}, {0, 0, 0});
  EXPECT_EQ(zombie_->Position(), Vec3(0.5f, 1.25f, 0));
  body.Jump(1.5f);
  EXPECT_EQ(Body().Velocity(), Vec2(-3, 13.5f)) << "toward -x and up";
  body.Jump(Vec2(3, 1.2f));
  EXPECT_NEAR(Body().Velocity().x, -6, 1e-4f);
  EXPECT_NEAR(Body().Velocity().y, 10.8f, 1e-4f);

  for (const bool isRight : {false, true}) {
    Body().SetVelocity({0, 0});
    body.BombPower(Vec2(zombie_->Position()) + Vec2(1, 0), 4, isRight);
    EXPECT_LT(Body().Velocity().x, 0) << "away from a blast on its right, isRight " << isRight;
  }
}

TEST_F(EnemyControllerTest, OneRepelLandsInEachTenthOfASecond) {
  EnemyController& body = Spawn({0, 5});
  Body().SetGravityScale(0);
  const float mass = Body().Mass();
  body.Repel(2);
  Frames(3);  // 0.05 s
  body.Repel(2);
  EXPECT_NEAR(Body().Velocity().x, -2 / mass, 1e-4f) << "the second push is dropped; facing +x pushes -x";
  Frames(6);  // 0.15 s after the first
  EXPECT_FALSE(body.IsRepeled());
  body.Repel(2);
  EXPECT_NEAR(Body().Velocity().x, -4 / mass, 1e-4f);
}

TEST_F(EnemyControllerTest, LandingIsReportedOncePerNewGround) {
  BoxCollider* road = Block({0, 0}, {30, 1});
  EnemyController& body = Spawn({0, 0.01f});
  Frames(30);
  EXPECT_TRUE(body.OnGround(false)) << "the first ground";
  EXPECT_FALSE(body.OnGround(false)) << "the same ground again";

  // A hop that lifts the feet less than 0.8 is no landing: the take-off ground is never cleared.
  body.Jump(Vec2(0, 0.3f));
  EXPECT_EQ(body.PrevGO(), &road->GetNode());
  int landings = 0;
  for (int frame = 0; frame < 60; ++frame, Frames(1)) landings += body.OnGround(false);
  EXPECT_EQ(landings, 0);

  // A real jump clears it in the air and lands on it once.
  body.Jump(1);
  for (int frame = 0; frame < 120; ++frame, Frames(1)) landings += body.OnGround(false);
  EXPECT_EQ(landings, 1);
  EXPECT_FALSE(body.OnDetachedPlatform());
}

TEST_F(EnemyControllerTest, AListedColliderIsNoGroundWallOrPlatformButStillStopsTheOtherProbes) {
  BoxCollider* ledge = Block({0, 0}, {4, 1});
  EnemyController& body = Spawn({0, 0.01f});
  Body().SetGravityScale(0);
  BoxCollider* wall = Block({-0.6f, 3}, {0.4f, 3}, kWall);
  Frames(1);
  EXPECT_TRUE(body.CheckObstruct({0, 1}).ObsCheck);
  EXPECT_FALSE(body.OnDetachedPlatform());

  body.SetIgnoreCollision(ledge);
  body.SetIgnoreCollision(wall);
  body.SetIgnoreCollision(wall);
  EXPECT_EQ(body.IgnoreCollider().size(), 2u);
  EXPECT_FALSE(body.CheckObstruct({0, 1}).ObsCheck);
  EXPECT_TRUE(body.OnDetachedPlatform());
  body.ResetPrevGo();
  EXPECT_FALSE(body.OnGround(false));
  // The take-off, terrain and head probes do not consult the list.
  body.SetPrevGo();
  EXPECT_EQ(body.PrevGO(), &ledge->GetNode());
  EXPECT_EQ(body.CheckCTerrain(), Vec2(0, 1));
  EXPECT_TRUE(body.CheckHeadCollider(zombie_->Find("Body/Figure/Torso/Head")));
  // Dropping through the ledge: the solver lets the body fall from it.
  EXPECT_TRUE(body.IgnoreCollision());
  Body().SetGravityScale(2);
  Frames(30);
  EXPECT_LT(zombie_->Position().y, -1);
}

TEST_F(EnemyControllerTest, TheForwardProbesTellWalkableSlopesWallsAndOneWayPlatforms) {
  struct Case {
    const char* what;
    float slope;  // degrees from up of the face met ahead; 90 is a wall
    bool oneWay;
    bool walkable, wall;
  };
  const Case cases[] = {{"nothing ahead", -1, false, false, false},
                        {"a 59 degree slope", 59, false, true, false},
                        {"a 61 degree face", 61, false, false, true},
                        {"a wall", 90, false, false, true},
                        {"a one-way platform's edge", 90, true, false, false},
                        {"a one-way ramp", 30, true, false, false}};
  for (const Case& each : cases) {
    Block({0, 0}, {40, 1});
    EnemyController& body = Spawn({0, 0.01f});
    body.Turn();  // walking toward -x, probing from behind the centre
    const Vec2 feet(zombie_->Position());
    if (each.slope >= 0) {
      // A thick plate whose upper face, tilted back by `slope`, crosses the probes' heights just ahead.
      BoxCollider* face = Block(feet + Vec2(-0.9f, 0.45f), {6, 2}, kGround, -each.slope);
      if (each.oneWay) face->GetNode().AddComponent<OneWayPlatform>();
    }
    Frames(1);
    const CheckObsValue probe = body.CheckObstruct({0, 1});
    EXPECT_EQ(probe.NormalCheck, each.walkable) << each.what;
    EXPECT_EQ(probe.ObsCheck, each.wall) << each.what;
    if (each.walkable) {
      EXPECT_NEAR(probe.Normal.y, std::cos(each.slope * kDegToRad), 1e-3f) << each.what;
    }
    Clear();
  }
}

TEST_F(EnemyControllerTest, ADeadHeadMeetsAWallWithinReachOnEitherSide) {
  EnemyController& body = Spawn({0, 0});
  Node* head = Engine::Get().CreateNode("Head");  // where a fallen body's head lies
  built_.push_back(head);
  const Vec2 at(-3, 0.5f);
  head->SetPosition(Vec3(at, 0));
  EXPECT_FALSE(body.CheckHeadCollider(head));
  for (const float side : {1.4f, -1.4f}) {
    BoxCollider* wall = Block(at + Vec2(side, 1), {0.1f, 1.2f}, kWall);
    Frames(1);
    EXPECT_TRUE(body.CheckHeadCollider(head)) << side;
    Engine::Get().DestroyImmediate(&wall->GetNode());
  }
  Block(at + Vec2(1.7f, 1), {0.1f, 3}, kWall);
  Frames(1);
  EXPECT_FALSE(body.CheckHeadCollider(head)) << "beyond reach";
}

}  // namespace
}  // namespace holdout
