#include "framework/vibration.h"

#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "framework/framework_fixture.h"
#include "framework/my_audio_manager.h"
#include "framework/vibration_demo.h"
#include "graphics/camera.h"
#include "input/input.h"

namespace holdout {
namespace {

/// A game scene's camera under a rig at rest away from the origin, and the shake facade.
class VibrationTest : public FrameworkFixture {
 protected:
  VibrationTest() {
    rig_ = engine_->CreateNode("CameraRig");
    rig_->SetLocalPosition(kRest);
    camera_ = engine_->CreateNode("Main Camera", rig_);
    camera_->SetTag("MainCamera");
    camera_->SetLocalPosition({0, 0, -10});
    camera_->AddComponent<Camera>();
    demo_ = engine_->CreateNode("Vibration")->AddComponent<VibrationDemo>();
  }

  bool Displaced() const { return rig_->LocalPosition() != kRest; }

  /// Seconds until the rig is back at rest and no shake runs, up to `limit`.
  float TimeToRest(float limit) {
    for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
      Frames(1);
      if (!rig_->GetComponent<Vibration>()->Shaking()) return static_cast<float>(frame) / 60;
    }
    return limit;
  }

  static constexpr Vec3 kRest{3, 1, 0};
  Node* rig_ = nullptr;
  Node* camera_ = nullptr;
  VibrationDemo* demo_ = nullptr;
};

TEST_F(VibrationTest, TheRigShakesAndComesBackExactlyToRest) {
  EXPECT_EQ(rig_->GetComponent<Vibration>(), nullptr) << "the first shake adds it";
  demo_->ShakeOneTime();
  ASSERT_NE(rig_->GetComponent<Vibration>(), nullptr);
  Frames(2);
  EXPECT_TRUE(Displaced());
  EXPECT_NE(rig_->LocalRotation(), Quat(1, 0, 0, 0));
  EXPECT_EQ(camera_->LocalPosition(), Vec3(0, 0, -10)) << "the camera keeps its place on the rig";
  // Eight periods of 2 pi / 60 s, each up to a frame longer.
  EXPECT_NEAR(TimeToRest(2), 8 * (6.2831855f / 60 + 1.0f / 60), 8.0f / 60);
  EXPECT_EQ(rig_->LocalPosition(), kRest);
  EXPECT_EQ(rig_->LocalRotation(), Quat(1, 0, 0, 0));
}

TEST_F(VibrationTest, AnExplosionStaysUntilItEndsWhileLesserShakesAreDropped) {
  demo_->BomberShake(1);
  Frames(3);
  Vibration& vibration = *rig_->GetComponent<Vibration>();
  EXPECT_TRUE(vibration.NeedStay());
  demo_->ShakeOneTime();
  demo_->ShakeOneOneTime(2);
  EXPECT_TRUE(vibration.NeedStay()) << "ordinary requests wait for the explosion";
  const float bomber = TimeToRest(2);
  EXPECT_NEAR(bomber, 0.47f - 3.0f / 60, 6.0f / 60);
  EXPECT_FALSE(vibration.NeedStay());

  demo_->ShakeOneTime();
  Frames(5);
  demo_->BomberShake(1);  // replaces it from the rest pose
  EXPECT_EQ(rig_->LocalPosition(), kRest);
  EXPECT_TRUE(vibration.NeedStay());
}

TEST_F(VibrationTest, ASmallShockMovesInItsFirstPeriodOnly) {
  demo_->ShockShakeSmall();
  bool movedLate = false;
  bool movedEarly = false;
  for (int frame = 1; frame <= 14; ++frame) {
    Frames(1);
    // The first period is 2 pi / 60 s, some seven frames; after it the amplitudes are zero.
    if (frame <= 6) movedEarly = movedEarly || Displaced();
    if (frame >= 9) movedLate = movedLate || Displaced();
  }
  EXPECT_TRUE(movedEarly);
  EXPECT_FALSE(movedLate);
  // Two periods of seven frames, the second at rest: about 0.21 s in all, and then over.
  EXPECT_TRUE(rig_->GetComponent<Vibration>()->Shaking());
  Frames(1);
  EXPECT_FALSE(rig_->GetComponent<Vibration>()->Shaking());
}

TEST_F(VibrationTest, AShakeHoldsStillWhileTimeStands) {
  demo_->ShakeOneTime();
  Frames(2);
  const Vec3 held = rig_->LocalPosition();
  ASSERT_NE(held, kRest);
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(rig_->LocalPosition(), held);
  Time::SetTimeScale(1);
  EXPECT_LT(TimeToRest(2), 2);
  EXPECT_EQ(rig_->LocalPosition(), kRest);
}

TEST_F(VibrationTest, WithoutACameraNothingShakes) {
  Destroy(camera_);
  Frames(1);
  demo_->BomberShake(1);
  EXPECT_EQ(rig_->GetComponent<Vibration>(), nullptr);
  EXPECT_TRUE(faults_.empty()) << LastFault();
}

TEST_F(VibrationTest, DeveloperKeysStepTheMasterVolumeWithinItsRange) {
  Input input(Input::Options{.readDevices = false});
  engine_->AddSystem(input);
  Node* global = engine_->CreateNode("Global");
  global->AddComponent<GameManager>();
  MyAudioManager* audio = global->AddComponent<MyAudioManager>();
  audio->SetVolume(0.95f);
  const struct {
    Key key;
    float volume;
  } kPresses[] = {
      {Key::Plus, 1}, {Key::Minus, 0.9f}, {Key::Equals, 1}, {Key::Minus, 0.9f}, {Key::Minus, 0.8f}};
  for (const auto& press : kPresses) {
    input.Push(InputEvent::KeyDown(press.key));
    Frames(1);
    input.Push(InputEvent::KeyUp(press.key));
    Frames(1);
    EXPECT_NEAR(audio->GetCurrVolume(), press.volume, 1e-5);
  }
  engine_->RemoveSystem(input);
}

}  // namespace
}  // namespace holdout
