#include "ui/event_system.h"

#include <string>
#include <vector>

#include "graphics/sprite.h"
#include "scene/schema.h"
#include "ui/button.h"
#include "ui/scroll_rect.h"
#include "ui_fixture.h"

namespace holdout {
namespace {

/// Writes down every pointer event it hears, by node name.
class Listener final : public Component,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public PointerDownHandler,
                       public PointerUpHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { Say("enter"); }
  void OnPointerExit(const PointerEvent&) override { Say("exit"); }
  void OnPointerDown(const PointerEvent&) override { Say("down"); }
  void OnPointerUp(const PointerEvent&) override { Say("up"); }

  std::vector<std::string>* journal = nullptr;

 private:
  void Say(const std::string& what) { journal->push_back(GetNode().Name() + " " + what); }
};

class EventSystemTest : public UiFixture {
 protected:
  EventSystemTest() : canvas_(MakeCanvas()) {
    SetScreen({1280, 720});
    Image& image = MakeBox(canvas_.GetNode(), "FireBtn", {-200, 0}, {100, 60});
    button_ = image.GetNode().AddComponent<Button>();
    button_->SetColors({.pressed = {0.5f, 0.5f, 0.5f, 1}, .fadeDuration = 0});
    button_->OnClick().AddListener([this] { ++clicks_; });
    MakeBox(canvas_.GetNode(), "Backdrop", {200, 0}, {300, 300});
  }

  Canvas& canvas_;
  Button* button_ = nullptr;
  int clicks_ = 0;
  const Vec2 onButton_{440, 360};
  const Vec2 onBackdrop_{840, 360};
  const Vec2 onNothing_{1200, 700};
};

TEST_F(EventSystemTest, PressAndReleaseOnAButtonClicksOnceAndSelectsIt) {
  Press(onButton_);
  EXPECT_EQ(events_->SelectedObject(), &button_->GetNode()) << "selected before the frame steps";
  EXPECT_EQ(clicks_, 0);
  EXPECT_TRUE(events_->IsPointerOverInterface());
  Hold(onButton_);
  Release(onButton_);
  EXPECT_EQ(clicks_, 1);
  Idle();
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(events_->SelectedObject(), &button_->GetNode());

  // A press elsewhere, on another target or on nothing, clears the selection at once.
  for (const Vec2& elsewhere : {onBackdrop_, onNothing_}) {
    events_->SetSelected(&button_->GetNode());
    Press(elsewhere);
    EXPECT_EQ(events_->SelectedObject(), nullptr);
    Release(elsewhere);
  }
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(events_->IsPointerOverInterface()) << "released over nothing";
}

TEST_F(EventSystemTest, AButtonLooksPressedOnlyWhileHeldOnIt) {
  const Graphic& look = *button_->TargetGraphic();
  Press(onButton_);
  EXPECT_EQ(look.Tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
  Hold(onBackdrop_);  // dragged off: no longer pressed, and the release there is no click
  EXPECT_NE(look.Tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
  Release(onBackdrop_);
  EXPECT_EQ(clicks_, 0);

  // A button that swaps its picture instead.
  Image& swapImage = MakeBox(canvas_.GetNode(), "SwapBtn", {0, 200}, {100, 60});
  auto released = std::make_shared<Sprite>(), held = std::make_shared<Sprite>();
  swapImage.SetSprite(released);
  auto* swapper = swapImage.GetNode().AddComponent<Button>();
  swapper->SetTransition(SelectableTransition::SpriteSwap);
  swapper->SetPressedSprite(held);
  Press({640, 560});
  EXPECT_EQ(swapImage.GetSprite(), held);
  Release({640, 560});
  EXPECT_EQ(swapImage.GetSprite(), released);

  button_->SetInteractable(false);
  Press(onButton_);
  Release(onButton_);
  EXPECT_EQ(clicks_, 0) << "a button that is not interactable does not click";
  EXPECT_EQ(events_->SelectedObject(), nullptr);
}

TEST_F(EventSystemTest, EventsGoToTheNearestAncestorThatHandlesThemAndHoverFollowsTheFinger) {
  std::vector<std::string> journal;
  // A panel that listens, with a plain picture on it that does not.
  Image& panel = MakeBox(canvas_.GetNode(), "Panel", {0, -250}, {400, 100});
  panel.GetNode().AddComponent<Listener>()->journal = &journal;
  MakeBox(panel.GetNode(), "Picture", {0, 0}, {50, 50});
  const Vec2 onPicture{640, 110}, onPanelOnly{500, 110};

  Press(onPicture);
  Hold(onPanelOnly);  // still inside the panel: no exit
  Hold(onNothing_);
  Hold(onPicture);
  Release(onPicture);
  const std::vector<std::string> expected = {"Panel enter", "Panel down", "Panel exit",
                                             "Panel enter", "Panel up",   "Panel exit"};
  EXPECT_EQ(journal, expected);
}

TEST_F(EventSystemTest, FrontMostTargetWinsByCanvasOrderThenDrawingOrder) {
  // Three boxes over one point: a later sibling draws over an earlier one, and a canvas of higher
  // order over both; a box that is no raycast target lets the pointer through.
  Image& back = MakeBox(canvas_.GetNode(), "Back", {0, 200}, {100, 100});
  Image& front = MakeBox(canvas_.GetNode(), "Front", {0, 200}, {100, 100});
  Canvas& top = MakeCanvas("Top", 5);
  SetScreen({1280, 720});
  Image& over = MakeBox(top.GetNode(), "Over", {0, 200}, {100, 100});
  const Vec2 point{640, 560};

  EXPECT_EQ(EventSystem::Raycast(point), &over);
  over.SetRaycastTarget(false);
  EXPECT_EQ(EventSystem::Raycast(point), &front);
  front.GetNode().SetActive(false);
  EXPECT_EQ(EventSystem::Raycast(point), &back);
  top.SetSortingOrder(-1);
  over.SetRaycastTarget(true);
  EXPECT_EQ(EventSystem::Raycast(point), &back) << "a canvas of lower order lies behind";
}

/// A scroll rectangle that extends each drag step, as a joystick does.
class CountingScroll final : public ScrollRect {
 public:
  void OnBeginDrag(const PointerEvent& event) override {
    ScrollRect::OnBeginDrag(event);
    steps.push_back("begin");
  }
  void OnDrag(const PointerEvent& event) override {
    ScrollRect::OnDrag(event);
    steps.push_back("drag");
  }
  void OnEndDrag(const PointerEvent& event) override {
    ScrollRect::OnEndDrag(event);
    steps.push_back("end");
  }
  std::vector<std::string> steps;
};

TEST_F(EventSystemTest, AScrollRectDragsItsContentAndSpringsBack) {
  Image& view = MakeBox(canvas_.GetNode(), "Stick", {0, -200}, {200, 200});
  RectTransform& knob = *MakeBox(view.GetNode(), "Knob", {0, 0}, {60, 60}).GetRectTransform();
  auto* scroll = view.GetNode().AddComponent<CountingScroll>();
  scroll->SetContent(&knob);
  const Vec2 centre{640, 160};

  Press(centre);
  Hold(centre + Vec2(5, 0));  // under the threshold: no drag yet
  EXPECT_TRUE(scroll->steps.empty());
  Hold(centre + Vec2(20, 0));
  Hold(centre + Vec2(50, 30));
  EXPECT_EQ(scroll->steps, (std::vector<std::string>{"begin", "drag", "drag"}));
  // Dragged from where the drag began, and held back a little by the elastic edge.
  const Vec2 dragged = knob.AnchoredPosition();
  EXPECT_GT(dragged.x, 10);
  EXPECT_LT(dragged.x, 30.001f);
  EXPECT_GT(dragged.y, 10);
  Release(centre + Vec2(50, 30));
  EXPECT_EQ(scroll->steps.back(), "end");
  for (int i = 0; i < 120; ++i) Idle();
  EXPECT_NEAR(glm::length(knob.AnchoredPosition()), 0, 0.5f) << "back in the middle once let go";
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(EventSystemTest, AListScrollsWithinItsBoundsAsItsMovementSays) {
  // A view 200 high onto a list 600 high, its top at the view's top: it may scroll up by 400.
  Image& view = MakeBox(canvas_.GetNode(), "List", {0, 0}, {200, 200});
  RectTransform& list = MakeRect(view.GetNode(), "Items", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
  auto* scroll = view.GetNode().AddComponent<ScrollRect>();
  scroll->SetContent(&list);
  scroll->SetHorizontal(false);
  const Vec2 centre{640, 360};

  struct Case {
    MovementType movement;
    bool inertia;
    float pull;               // pixels the finger moves up
    float heldLow, heldHigh;  // where the list is with the finger still down
    float afterwards;         // and a few seconds after it is lifted
  };
  const Case cases[] = {
      {MovementType::Clamped, false, 150, 140, 140, 140},  // the drag starts after 10 pixels
      {MovementType::Clamped, false, -150, 0, 0, 0},       // already at the top: no further
      {MovementType::Unrestricted, false, -150, -140, -140, -140},
      {MovementType::Elastic, false, -150, -139, -1, 0},  // stretched less than pulled, then back
      {MovementType::Clamped, true, 150, 140, 140, 400},  // a flick glides on to the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "movement " << static_cast<int>(c.movement) << " pull " << c.pull);
    scroll->SetMovement(c.movement);
    scroll->SetInertia(c.inertia);
    list.SetAnchoredPosition({0, 0});
    Press(centre);
    for (float moved = 10; moved <= std::abs(c.pull); moved += 10)
      Hold(centre + Vec2(0, std::copysign(moved, c.pull)));
    const float held = list.AnchoredPosition().y;
    EXPECT_GE(held, c.heldLow - 0.5f);
    EXPECT_LE(held, c.heldHigh + 0.5f);
    Release(centre + Vec2(0, c.pull));
    for (int i = 0; i < 240; ++i) Idle();
    EXPECT_NEAR(list.AnchoredPosition().y, c.afterwards, 0.5f);
  }
}

}  // namespace
}  // namespace holdout
