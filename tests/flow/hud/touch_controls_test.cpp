#include <gtest/gtest.h>

#include "flow/hud/game_ui_manager.h"
#include "flow/hud/hud_run.h"
#include "flow/hud/scroll_circle.h"
#include "flow/hud/ui_touch_bar.h"
#include "flow/hud/up_pos_follow.h"
#include "framework/global_manager.h"
#include "support/sim_engine.h"
#include "ui/rect_transform.h"

namespace holdout::test {
namespace {

/// A finger down at `from` that then goes along `path`, a frame a step, and stays down.
void Drag(HudRun& run, const Vec2& from, const std::vector<Vec2>& path) {
  run.Press(from);
  run.Frames(1);
  for (const Vec2& to : path) {
    run.MoveTo(to);
    run.Frames(1);
  }
}

// The joystick mode shows the stick; a knob dragged 150 units out of a stick 200 across stays on its
// rim, the drag flag is up only while dragging and the knob's offset outlives the drag.
TEST(TouchControls, JoystickKeepsTheKnobWithinItsRim) {
  HudRun run("hud_joystick");
  ASSERT_TRUE(run.RunUntil([&] { return GlobalManager::GetInstance() != nullptr; }));
  GlobalManager::GetInstance()->ChooseInputType = InputType::JoystickAndTouch;
  ASSERT_TRUE(run.ReachLevel());
  GameUIManager& hud = run.Hud();
  ScrollCircle& joy = *hud.Joy;
  ASSERT_TRUE(joy.GetNode().ActiveInHierarchy());
  EXPECT_FALSE(hud.Bar->GetNode().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(joy.Radius, 100);
  const Vec2 centre = HudRun::Centre(joy.GetNode());
  // The drag begins once the finger has gone 12 pixels; the knob follows from there.
  Drag(run, centre, {centre + Vec2{12, 0}, centre + Vec2{102, 120}});
  EXPECT_TRUE(hud.IsDragJoy());
  EXPECT_NEAR(glm::length(joy.CurrPoint), 100, 1e-3f);
  EXPECT_NEAR(joy.CurrPoint.x / joy.CurrPoint.y, 0.75f, 1e-3f) << "in the direction of the drag";
  EXPECT_NEAR(glm::length(joy.Content()->AnchoredPosition()), 100, 1e-3f);
  run.Release();
  run.Frames(1);
  EXPECT_FALSE(hud.IsDragJoy());
  EXPECT_NEAR(glm::length(joy.CurrPoint), 100, 1e-3f);
  joy.SetContentPos({10, -20});
  EXPECT_EQ(joy.CurrPoint, Vec2(10, -20));
  EXPECT_EQ(joy.Content()->AnchoredPosition(), Vec2(10, -20));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The drag bar's first drag step turns nothing; beyond its half length the handle stops while the
// bar records where the finger took it.
TEST(TouchControls, DragBarRecordsItsLastTwoSteps) {
  HudRun run("hud_dragbar");
  ASSERT_TRUE(run.RunUntil([&] { return GlobalManager::GetInstance() != nullptr; }));
  GlobalManager::GetInstance()->ChooseInputType = InputType::TouchBarAndTouch;
  ASSERT_TRUE(run.ReachLevel());
  GameUIManager& hud = run.Hud();
  UITouchBar& bar = *hud.Bar;
  ASSERT_TRUE(bar.GetNode().ActiveInHierarchy());
  EXPECT_FALSE(hud.Joy->GetNode().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(bar.length, 160);
  const Vec2 centre = HudRun::Centre(bar.GetNode());
  Drag(run, centre, {centre + Vec2{0, 12}});
  EXPECT_TRUE(hud.IsDragBar());
  EXPECT_EQ(bar.PrevPoint, bar.CurrPoint);
  run.MoveTo(centre + Vec2{0, 42});
  run.Frames(1);
  EXPECT_NEAR(bar.PrevPoint.y, 0, 1e-3f);
  EXPECT_NEAR(bar.CurrPoint.y, 30, 1e-3f);
  run.MoveTo(centre + Vec2{40, 212});
  run.Frames(1);
  EXPECT_NEAR(bar.PrevPoint.y, 30, 1e-3f);
  EXPECT_NEAR(bar.CurrPoint.y, 200, 1e-3f);
  EXPECT_EQ(bar.CurrPoint.x, 0);
  EXPECT_EQ(bar.Content()->AnchoredPosition(), Vec2(0, 160));
  run.Release();
  run.Frames(1);
  EXPECT_FALSE(hud.IsDragBar());
  EXPECT_FALSE(bar.hasStart);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Modes without a control of their own show neither.
TEST(TouchControls, TouchModesShowNoControl) {
  HudRun run("hud_touchmode");
  ASSERT_TRUE(run.RunUntil([&] { return GlobalManager::GetInstance() != nullptr; }));
  GlobalManager::GetInstance()->ChooseInputType = InputType::TouchAndMoveXY;
  ASSERT_TRUE(run.ReachLevel());
  EXPECT_FALSE(run.Hud().Joy->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(run.Hud().Bar->GetNode().ActiveInHierarchy());
  EXPECT_EQ(run.Hud().TouchAndMove->TouchCheckTime, 0.2f);
}

TEST(UPPosFollow, FollowsOnlyTheChosenAxes) {
  support::SimEngine engine;
  Node* target = engine->CreateNode("Target");
  auto* follow = engine->CreateNode("Follower")->AddComponent<UPPosFollow>();
  follow->GetNode().SetPosition({1, 2, 3});
  engine.Frames(1);
  EXPECT_EQ(follow->GetNode().Position(), Vec3(1, 2, 3)) << "no target, no move";
  follow->target = Ref<Node>(target);
  follow->x = true;
  target->SetPosition({7, 8, 9});
  engine.Frames(1);
  EXPECT_EQ(follow->GetNode().Position(), Vec3(7, 2, 3));
}

}  // namespace
}  // namespace holdout::test
