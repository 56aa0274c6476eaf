#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/draw_list.h"
#include "scene/clock.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "ui/canvas.h"
#include "ui/event_system.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

namespace holdout {

/// A headless engine on a simulated clock with an event system that the fixture feeds the pointer
/// itself, and helpers to build an interface.
class UiFixture : public testing::Test {
 protected:
  UiFixture() {
    auto clock = std::make_unique<SimulatedClock>(0);
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::move(clock)});
    events_ = std::make_unique<EventSystem>();
    Log::ResetFaultCount();
  }

  ~UiFixture() override {
    events_.reset();
    engine_.reset();
    EXPECT_TRUE(ScreenDrawer::All().empty()) << "canvases left drawing after their engine went";
  }

  Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Node* node = engine_->CreateNode(name);
    auto* canvas = node->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return *canvas;
  }

  /// A node with a rectangle under `parent`.
  RectTransform& MakeRect(Node& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                          Vec2 position, Vec2 sizeDelta) {
    Node* node = engine_->CreateNode(name, &parent);
    auto* rect = node->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(sizeDelta);
    rect->SetAnchoredPosition(position);
    return *rect;
  }

  /// A centred box of that size at `position` from its parent's centre, with a raycast target.
  Image& MakeBox(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
    RectTransform& rect = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return *rect.GetNode().AddComponent<Image>();
  }

  void SetScreen(Vec2 size) {
    screen_ = size;
    Canvas::LayoutAll(screen_);
  }

  /// One frame with the pointer at `position`, pressed or not.
  void Frame(Vec2 position, bool down, bool held, bool up) {
    clock_->Advance(1.0 / 60);
    Canvas::LayoutAll(screen_);
    events_->Process(position, down, held, up);
    engine_->Frame();
  }
  void Press(Vec2 position) { Frame(position, true, true, false); }
  void Hold(Vec2 position) { Frame(position, false, true, false); }
  void Release(Vec2 position) { Frame(position, false, false, true); }
  void Idle() { Frame({0, 0}, false, false, false); }

  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<EventSystem> events_;
  Vec2 screen_{1280, 720};
};

}  // namespace holdout
