#pragma once

#include <vector>

#include "scene/engine.h"
#include "scene/ref.h"
#include "ui/pointer_handlers.h"

namespace holdout {

class Graphic;

/// Turns the pointer into interface events before the frame steps: it finds the front-most raycast
/// target under the pointer, sends presses, releases, clicks, enter, exit and drags to the components
/// that handle them, and keeps the selected object. The left button is one touch: the pointer is over
/// nothing while it is up, so enter comes with the press and exit after the release.
class EventSystem final : public EngineSystem {
 public:
  /// Pixels the pointer must travel from the press before a drag begins.
  static constexpr float kDragThreshold = 10;

  /// Registers itself with the engine, which runs it in each frame's pointer phase, and becomes the
  /// current one.
  explicit EventSystem(Engine& engine);
  /// The current one, in no engine yet: one takes it with AddSystem (a host with Adopt), or it is
  /// driven by whoever calls Process.
  EventSystem();
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  /// The system in use, or null when there is none.
  static EventSystem* Current();

  Node* SelectedObject() const { return selected_.Get(); }
  /// Makes `node` (or nothing) the selected object, telling the old one and the new one.
  void SetSelected(Node* node);
  /// Whether the pointer was over a raycast target when this frame's events were sent.
  bool IsPointerOverInterface() const { return overInterface_; }

  /// The front-most raycast target at a screen point: canvases by sorting order, then drawing order.
  static Graphic* Raycast(Vec2 screen);

  void PointerEvents() override;

  /// One frame's pointer as the devices gave it; PointerEvents reads Input and calls this.
  void Process(Vec2 position, bool down, bool held, bool up);

 private:
  /// Sends exit to the nodes the pointer left and enter to those it came onto.
  void UpdateHover(Node* target);

  Engine* engine_ = nullptr;
  Ref<Node> selected_{};
  std::vector<Ref<Node>> hovered_{};  // the node under the pointer and its ancestors, deepest first
  Ref<Node> pressed_{};
  Ref<Node> dragged_{};
  Vec2 pressPosition_{0, 0};
  Vec2 lastPosition_{0, 0};
  bool pointerDown_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  bool overInterface_ = false;
};

}  // namespace holdout
