#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "animation/animator.h"
#include "graphics/sprite.h"
#include "menu_run.h"
#include "menus/menu_base.h"
#include "menus/ugui_press_event_trigger.h"
#include "resources/resources.h"
#include "scene/time.h"
#include "ui/button.h"
#include "ui/image.h"

namespace holdout {
namespace {

/// One button on a canvas of its own over the main scene, with a count of each event it sends.
class PressEventTest : public testing::Test {
 protected:
  PressEventTest() : run_("press_event", R"({"NeedStartBeginnerLevel": false})") {
    Time::SetTimeScale(1);
    EXPECT_TRUE(run_.RunUntil([&] { return run_.State() == StateID::S_MainScene; }));
    Node* canvas = run_.GetEngine().CreateNode("Canvas");
    canvas->AddComponent<Canvas>()->SetSortingOrder(100);
    canvas->AddComponent<RectTransform>();
    menu_ = canvas->AddComponent<MenuBase>();
    node_ = run_.GetEngine().CreateNode("BtnTest", canvas);
    auto* rect = node_->AddComponent<RectTransform>();
    rect->SetSizeDelta({320, 104});
    image_ = node_->AddComponent<Image>();
    released_ = Resources::Load<Sprite>("textures/ui/menus/start");
    pressed_ = Resources::Load<Sprite>("textures/ui/menus/backPressed");
    image_->SetSprite(released_);
  }
  ~PressEventTest() override { Time::SetTimeScale(1); }

  /// Gives the button its look, then wires it as the screens do.
  void Wire(bool look = true, bool shake = false) {
    if (look) {
      auto* view = node_->AddComponent<ImageButtonView>();
      view->ClickImage = pressed_;
      view->NeedShake = shake;
    }
    menu_->AddButton(node_, [this] { ++up_; });
    press_ = node_->GetComponent<UGUIPressEventTrigger>();
    press_->onPointDown.AddListener([this] { ++down_; });
    press_->onPointPressing.AddListener([this] { ++pressing_; });
    press_->onLongPress.AddListener([this] { ++longPress_; });
    press_->onPointExit.AddListener([this] { ++exit_; });
  }
  std::array<int, 5> Counts() const { return {down_, pressing_, longPress_, up_, exit_}; }

  support::MenuRun run_;
  MenuBase* menu_ = nullptr;
  Node* node_ = nullptr;
  Image* image_ = nullptr;
  UGUIPressEventTrigger* press_ = nullptr;
  std::shared_ptr<Sprite> released_;
  std::shared_ptr<Sprite> pressed_;
  int down_ = 0, pressing_ = 0, longPress_ = 0, up_ = 0, exit_ = 0;
};

// Down comes at the frame step after the press; pressing every frame held; one long press once the
// hold passes a second of game time; up on the release over the button.
TEST_F(PressEventTest, AHeldPressSendsEachEventInItsTurn) {
  Wire();
  run_.Press(*node_);
  run_.Frames(1);
  EXPECT_EQ(Counts(), (std::array{1, 1, 0, 0, 0}));
  EXPECT_EQ(image_->GetSprite(), pressed_);
  EXPECT_EQ(image_->GetRectTransform()->Size(), Vec2(pressed_->bounds.width, pressed_->bounds.height))
      << "the pressed picture at its own size";
  run_.Frames(58);
  EXPECT_EQ(longPress_, 0) << "59 frames are not more than a second";
  run_.Frames(60);
  EXPECT_EQ(Counts(), (std::array{1, 119, 1, 0, 0}));
  run_.Release();
  run_.Frames(2);
  EXPECT_EQ(up_, 1);
  EXPECT_EQ(down_, 1);
  EXPECT_EQ(longPress_, 1);
  EXPECT_EQ(image_->GetSprite(), released_);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Sliding off the button ends the press with exit: the release elsewhere sends no up.
TEST_F(PressEventTest, SlidingOffSendsExitAndNoUp) {
  Wire();
  run_.Press(*node_);
  run_.Frames(1);
  run_.MoveTo(support::MenuRun::Centre(*node_) + Vec2(400, 0));
  run_.Frames(2);
  EXPECT_EQ(exit_, 1);
  EXPECT_EQ(image_->GetSprite(), released_);
  const int pressing = pressing_;
  run_.Release();
  run_.Frames(2);
  EXPECT_EQ(up_, 0);
  EXPECT_EQ(pressing_, pressing) << "no longer held";
}

// A button made unclickable hears nothing and keeps its picture; made clickable again it works.
TEST_F(PressEventTest, AnUnclickableButtonIgnoresPresses) {
  Wire();
  Button* button = node_->GetComponent<Button>();
  ASSERT_NE(button, nullptr) << "AddButton adds the widget";
  EXPECT_EQ(button->Colors().pressed, (Color{1, 1, 1, 1}));
  menu_->SetButtonCantClick(node_);
  EXPECT_FALSE(button->Interactable());
  run_.Tap(*node_);
  EXPECT_EQ(Counts(), (std::array{0, 0, 0, 0, 0}));
  EXPECT_EQ(image_->GetSprite(), released_);
  menu_->SetButtonClickable(node_);
  run_.Tap(*node_);
  EXPECT_EQ(up_, 1);
}

// The tutorial's forced look shows the pressed picture until it is dropped, and any press clears it.
TEST_F(PressEventTest, TheForcedLookLastsUntilDroppedOrPressed) {
  Wire();
  menu_->SetButtonClick(node_);
  run_.Frames(3);
  EXPECT_TRUE(press_->isForce);
  EXPECT_EQ(image_->GetSprite(), pressed_);
  menu_->SetButtonUnclick(node_);
  EXPECT_EQ(image_->GetSprite(), released_);
  menu_->SetButtonClick(node_);
  run_.Press(*node_);
  run_.Frames(1);
  EXPECT_FALSE(press_->isForce);
  run_.Release();
  run_.Frames(1);
  EXPECT_EQ(image_->GetSprite(), released_);
}

// Without a look the picture never changes, and game time standing still holds the long press back.
TEST_F(PressEventTest, NoLookNoSwapAndNoLongPressWhilePaused) {
  Wire(false);
  EXPECT_FALSE(press_->NeedChange);
  Time::SetTimeScale(0);
  run_.Press(*node_);
  run_.Frames(120);
  EXPECT_EQ(down_, 1);
  EXPECT_EQ(longPress_, 0);
  EXPECT_EQ(image_->GetSprite(), released_);
  Time::SetTimeScale(1);
  run_.Frames(62);
  EXPECT_EQ(longPress_, 1);
}

// A shaking button is renamed and wobbles on real time, the first time after a fraction of the
// interval and then about every interval, also while the game is paused.
TEST_F(PressEventTest, AShakingButtonShakesOnRealTime) {
  Wire(true, true);
  EXPECT_EQ(node_->Name(), "StartButton");
  const ImageButtonView& view = *press_->view;
  EXPECT_GE(press_->nextShake, 0.2f * view.ShakeInvoke - view.ShakeFloat);
  EXPECT_LE(press_->nextShake, 0.4f * view.ShakeInvoke + view.ShakeFloat);
  Time::SetTimeScale(0);
  Animator* animator = press_->buttonAniamtor.Get();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->UnscaledTime());
  const float first = press_->nextShake;
  int frames = 0;
  while (press_->shakeTimer > 0 || frames == 0) {
    run_.Frames(1);
    if (++frames > 600) break;
  }
  // The draw falls anywhere within a frame, and the count ends on the frame after it runs out.
  EXPECT_NEAR(frames / 60.0f, first, 2.0f / 60 + 1e-4f);
  run_.Frames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Shake");
  run_.Frames(4);
  EXPECT_NE(node_->LocalScale().x, 1) << "mid-wobble";
  // Hidden mid-shake, the button comes back straight.
  node_->SetActive(false);
  node_->SetActive(true);
  run_.Frames(1);
  EXPECT_EQ(node_->LocalScale(), Vec3(1, 1, 1));
  EXPECT_NEAR(node_->LocalEuler().z, 0, 1e-3f);
  EXPECT_GE(press_->nextShake, view.ShakeInvoke - view.ShakeFloat);
  EXPECT_LE(press_->nextShake, view.ShakeInvoke + view.ShakeFloat);
}

}  // namespace
}  // namespace holdout
