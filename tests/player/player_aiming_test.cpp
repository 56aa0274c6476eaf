// The gunner's eight input modes, each played by real touches on the real HUD's controls: every mode
// must turn the aim onto a target above the level line and bring it down.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "animation/animator.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/hud/scroll_circle.h"
#include "flow/hud/ui_touch_bar.h"
#include "framework/tools.h"
#include "graphics/camera.h"
#include "scene/log.h"
#include "support/gunner_stage.h"
#include "ui/rect_transform.h"

namespace holdout {
namespace {

using support::GunnerStage;

/// The centre of a control on the screen.
Vec2 CentreOf(const Component& control) {
  return control.GetNode().GetComponent<RectTransform>()->ScreenBounds().Center();
}

/// A drag from `from` by `delta`, a few pixels a frame, then held.
void Drag(GunnerStage& stage, const Vec2& from, const Vec2& delta, int steps = 12) {
  stage.Press(from);
  stage.Frames(2);
  for (int i = 1; i <= steps; ++i) {
    stage.Move(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    stage.Frames(1);
  }
}

struct ModeCase {
  InputType mode;
  /// Plays the gesture; the target stands at `aim` on the screen.
  std::function<void(GunnerStage&, const Vec2& aim)> gesture;
};

void PressAt(GunnerStage& stage, const Vec2& aim) { stage.Press(aim); }

const ModeCase kModes[] = {
    {InputType::TouchOnly, PressAt},
    {InputType::TouchAndMoveY, PressAt},  // the aim waits out the first 0.2 s, then follows
    {InputType::TouchAndMoveXY, PressAt},
    {InputType::TouchAndMoveDis, PressAt},
    // The joystick alone steers: its knob pushed towards the target.
    {InputType::Joystick,
     [](GunnerStage& stage, const Vec2&) {
       const float turn = 12 * kDegToRad;
       Drag(stage, CentreOf(*stage.hud->Joy), Vec2(std::cos(turn), std::sin(turn)) * 60.0f);
     }},
    {InputType::JoystickAndTouch, PressAt},  // a touch away from the joystick aims at itself
    // The bar alone steers: while it is held the aim turns by its last step, so the player lets go
    // once the aim is on the target.
    {InputType::TouchBar,
     [](GunnerStage& stage, const Vec2& aim) {
       const Vec3 pivot = stage.Pivot();
       const float wanted = Tools::Angle_360_2(pivot, Camera::Main()->ScreenToWorldPoint({aim.x, aim.y, 10}));
       const Vec2 from = CentreOf(*stage.hud->Bar);
       Drag(stage, from, {0, 30});
       for (int frame = 0; frame < 120 && stage.gunner->prevRat < wanted; ++frame) stage.Frames(1);
       stage.Release(from + Vec2(0, 30));
     }},
    {InputType::TouchBarAndTouch, PressAt},
};

class EveryInputMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(EveryInputMode, AimsOntoATargetAboveTheLevelAndFires) {
  GunnerStage stage(10, GetParam().mode);  // the AK47: its shots follow the aim
  // 24 units ahead of the shoulder and 5 up: about 12 degrees above level, missed by a level shot.
  const Vec3 pivot = stage.Pivot();
  support::CountingEnemy* target = stage.Target({pivot.x + 24, pivot.y + 5 - 2.1f});
  const Vec2 aim = stage.Screen({pivot.x + 24, pivot.y + 5, 0});
  EXPECT_NEAR(stage.gunner->prevRat, 180, 1e-3f) << "he starts aiming level";

  GetParam().gesture(stage, aim);
  stage.Frames(90);

  const float expected = Tools::Angle_360_2(pivot, {pivot.x + 24, pivot.y + 5, 0});
  EXPECT_NEAR(stage.gunner->prevRat, expected, 3.0f);
  EXPECT_FALSE(target->parts.empty()) << "no shot reached the target";
  EXPECT_EQ(Log::FaultCount(), 0);
}

std::string ModeName(const ::testing::TestParamInfo<ModeCase>& info) {
  return std::string(NameOf(info.param.mode));
}

INSTANTIATE_TEST_SUITE_P(Gunner, EveryInputMode, ::testing::ValuesIn(kModes), ModeName);

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

// The gun's barrel follows the float "up" through the shoulder: level at 0.25, (up - 0.25) x 360
// degrees from it, for every weapon model, so that a shot goes where the gunner aims.
TEST(GunnerRig, EveryBarrelFollowsUpThroughTheShoulder) {
  GunnerStage stage;
  Animator& animator = *stage.gunner->_animator;
  stage.gunner->SetEnabled(false);  // only the clips pose him
  for (const float up : {0.01f, 0.25f, 0.49f}) {
    for (int index = 0; index < 16; ++index) {
      Node* model = stage.gunner->weapons[index].Get();
      const Node* muzzle = model->Find("shootPoint");
      const Node* ahead = model->Find("shootTargetPoint");
      animator.SetFloat("up", up);
      stage.Frames(1);
      const Vec3 barrel = ahead->Position() - muzzle->Position();
      EXPECT_NEAR(std::atan2(barrel.y, barrel.x) * kRadToDeg, (up - 0.25f) * 360, 2.0f)
          << "model " << index << " at up " << up;
      // The shoulder lies on the barrel's line.
      const Vec3 toPivot = stage.Pivot() - muzzle->Position();
      const float off = (barrel.x * toPivot.y - barrel.y * toPivot.x) / glm::length(barrel);
      EXPECT_NEAR(off, 0, 0.08f) << "model " << index << " at up " << up;
    }
  }
}

TEST(GunnerAim, AFingerOnAButtonNeitherAimsNorFires) {
  GunnerStage stage;
  support::CountingEnemy* target = stage.Target({4, -9});
  Node* reload = stage.hud->GetNode().FindDeep("BtnReload");
  ASSERT_TRUE(reload);
  stage.Press(reload->GetComponent<RectTransform>()->ScreenBounds().Center());
  stage.Frames(60);
  EXPECT_TRUE(target->parts.empty());
  EXPECT_NEAR(stage.gunner->prevRat, 180, 1e-3f);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(GunnerAim, AnAimWithoutADirectionKeepsTheAimBefore) {
  GunnerStage stage;
  const Vec3 pivot = stage.Pivot();
  stage.gunner->SetAim(Tools::Angle_360_2(pivot, pivot + Vec3(5, 5, 0)), pivot + Vec3(5, 5, 0));
  const float before = stage.gunner->prevRat;
  // Level with the shoulder on its left: the clamp puts the point on the shoulder itself.
  const Vec3 left = pivot + Vec3(-5, 0, 0);
  stage.gunner->SetAim(Tools::Angle_360_2(pivot, left), left);
  EXPECT_FLOAT_EQ(stage.gunner->prevRat, before);
  EXPECT_FALSE(std::isnan(stage.gunner->up));
}

TEST(GunnerAim, AWeaponIdOutsideTheTableTakesTheRecordsDefault) {
  GunnerStage stage(99, InputType::TouchOnly, -3);
  EXPECT_EQ(stage.gunner->weaponIndex, 0);
  EXPECT_EQ(stage.gunner->secondWeaponIndex, 9);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
