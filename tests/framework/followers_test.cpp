/*
 * Checks three components that place or judge an object by another one: MoveWith, CanFindinCamera
 * and CArrowLockAt. The fixture builds a tagged camera at the origin and a follower at depth 5.
 * The engine tests put their objects in place, run one frame so that the component acts, and
 * compare where things ended up or what was seen. The last test needs no engine, since it calls
 * the arrow's edge calculation directly.
 */
#include "framework/move_with.h"

#include <gtest/gtest.h>

#include "framework/c_arrow_lock_at.h"
#include "framework/can_findin_camera.h"
#include "framework/framework_fixture.h"
#include "graphics/camera.h"
#include "graphics/display.h"

namespace holdout {
namespace {

/// A camera at the origin and a follower that chases it.
class FollowerTest : public FrameworkFixture {
 protected:
  FollowerTest() {
    camera_ = engine_->CreateNode("Main Camera");
    camera_->SetTag("MainCamera");
    camera_->AddComponent<Camera>();
    follower_ = engine_->CreateNode("Backdrop");
    follower_->SetPosition({0, 0, 5});
  }

  // Adds a further MoveWith on every call, so a caller that loops has to destroy the one before,
  // or two of them would move the follower in the same frame.
  MoveWith* Follow(MoveWithTypy type) {
    auto* with = follower_->AddComponent<MoveWith>();
    with->target = camera_;
    with->type = type;
    return with;
  }

  Node* camera_ = nullptr;
  Node* follower_ = nullptr;
};

TEST_F(FollowerTest, TheFollowModesTakeTheirCoordinates) {
  follower_->SetPosition({1, 2, 5});
  camera_->SetPosition({10, 20, -10});
  const struct {
    MoveWithTypy type;
    // The expected z stays 5, the follower's own depth, although the camera stands at -10. The
    // lerp cases work out as 1 + 0.4 * (10 - 1) = 4.6 and 2 + 0.4 * (20 - 2) = 9.2.
    Vec3 after;
  } kCases[] = {
      {MoveWithTypy::ALL_FOLLOW_REALTIME, {10, 20, 5}},
      {MoveWithTypy::X_FOLLOW_REALTIME, {10, 2, 5}},
      {MoveWithTypy::Y_FOLLOW_REALTIME, {1, 20, 5}},
      // At 60 frames a second and speed 0.8 a lerp covers 40 % of the gap.
      {MoveWithTypy::ALL_FOLLOW_LERP, {4.6f, 9.2f, 5}},
      {MoveWithTypy::X_FOLLOW_LERP, {4.6f, 2, 5}},
      {MoveWithTypy::Y_FOLLOW_LERP, {1, 9.2f, 5}},
  };
  for (const auto& c : kCases) {
    // The case before has moved the follower, and a lerp result depends on where it starts.
    follower_->SetPosition({1, 2, 5});
    MoveWith* with = Follow(c.type);
    Frames(1);
    const Vec3 at = follower_->Position();
    EXPECT_NEAR(at.x, c.after.x, 1e-4) << static_cast<int>(c.type);
    EXPECT_NEAR(at.y, c.after.y, 1e-4) << static_cast<int>(c.type);
    EXPECT_NEAR(at.z, c.after.z, 1e-4) << static_cast<int>(c.type);
    // Removed at once, so that the next case runs with its own mode alone.
    Engine::Get().DestroyImmediate(with);
  }
}

TEST_F(FollowerTest, ALimitedFollowerJumpsToWithinItsLimit) {
  MoveWith* with = Follow(MoveWithTypy::ALLINFO_POSLERP);
  with->SetLimitDist(1);
  // The gap of 5 is over the limit of 1, so a single frame takes the follower to 0.9 * 5 = 4.5,
  // which leaves 0.5.
  camera_->SetPosition({5, 0, 0});
  camera_->SetLocalEuler({0, 0, 30});
  Frames(1);
  EXPECT_NEAR(follower_->Position().x, 4.5f, 1e-4) << "nine tenths of the way";
  // The dot product of two unit quaternions is 1 when they are equal, so the 30 degree roll was
  // taken over whole in that frame.
  EXPECT_NEAR(glm::dot(follower_->Rotation(), camera_->Rotation()), 1, 1e-5);

  // Now the gap is 0.8, under the limit, and the step is 0.8 of it: 4.5 + 0.64 = 5.14.
  camera_->SetPosition({4.5f + 0.8f, 0, 0});
  Frames(1);
  EXPECT_NEAR(follower_->Position().x, 4.5f + 0.8f * 0.8f, 1e-4) << "within the limit it glides by speed";
}

TEST_F(FollowerTest, TheCameraSeesOnlyWhatIsNearAndAhead) {
  auto* seen = follower_->AddComponent<CanFindinCamera>();
  const struct {
    // The camera looks along +z from the origin. The cases are near and ahead, too far ahead,
    // behind, and too far to the side.
    Vec3 at;
    bool visible;
  } kCases[] = {{{0, 0, 1}, true}, {{0, 0, 3}, false}, {{0, 0, -1}, false}, {{1.5f, 0, 1}, false}};
  for (const auto& c : kCases) {
    follower_->SetPosition(c.at);
    Frames(1);
    EXPECT_EQ(seen->GetOnBecameVisible(), c.visible) << c.at.x << " " << c.at.z;
  }
}

TEST_F(FollowerTest, AnArrowSitsOverATargetInViewAndOnTheEdgeTowardsOneOutOfIt) {
  camera_->SetPosition({0, 0, -10});
  Node* target = engine_->CreateNode("Zombie");
  auto* arrow = engine_->CreateNode("Arrow")->AddComponent<CArrowLockAt>();
  arrow->target = target;
  arrow->self = camera_;
  // Read from the display, so the expected points hold for any screen size.
  const Vec2 screen = Display::ScreenSize();
  const struct {
    Vec3 target;
    // The two results have different origins. In view, the middle of the screen is half its width
    // and height; out of view, positions count from the middle as (0, 0) and stop 10 short of the
    // edge.
    Vec3 arrow;
  } kCases[] = {
      {{0, 0, 0}, {screen.x / 2, screen.y / 2, 0}},  // in view: over it, in screen pixels
      {{0, 100, 0}, {0, screen.y / 2 - 10, 0}},      // straight above: the middle of the top edge
      {{100, 0, 0}, {screen.x / 2 - 10, 0, 0}},      // to the right: the middle of the right edge
      {{-100, 0, 0}, {-(screen.x / 2 - 10), 0, 0}},  // to the left: mirrored
  };
  for (const auto& c : kCases) {
    target->SetPosition(c.target);
    Frames(1);
    const Vec3 at = arrow->GetNode().Position();
    EXPECT_NEAR(at.x, c.arrow.x, 0.01f) << c.target.x << " " << c.target.y;
    EXPECT_NEAR(at.y, c.arrow.y, 0.01f) << c.target.x << " " << c.target.y;
  }
}

TEST(ArrowTest, AnArrowSitsWhereItsDirectionLeavesTheFrame) {
  const struct {
    // Degrees from straight up, with 90 pointing right; toLeft mirrors x. The frame reaches 600 to
    // the side and 300 up or down, so at 45 degrees the ray meets the top edge first, at x = 300 *
    // tan 45 = 300.
    float direction;
    bool toLeft;
    Vec2 at;
  } kCases[] = {
      {0, false, {0, 300}},  {180, false, {0, -300}}, {90, false, {600, 0}},
      {90, true, {-600, 0}}, {45, false, {300, 300}}, {135, false, {300, -300}},
  };
  for (const auto& c : kCases) {
    const Vec2 at = CArrowLockAt::EdgePoint(c.direction, c.toLeft, 600, 300);
    EXPECT_NEAR(at.x, c.at.x, 1e-3) << c.direction;
    EXPECT_NEAR(at.y, c.at.y, 1e-3) << c.direction;
  }
}

}  // namespace
}  // namespace holdout
