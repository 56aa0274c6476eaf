#pragma once

#include "scene/math.h"

namespace holdout {

class Node;

/// What a pointer event tells its handler. Positions are screen pixels, y up.
struct PointerEvent {
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Vec2 pressPosition{0, 0};
  /// The node the pointer is over: the one holding the front-most raycast target.
  Node* hit = nullptr;
  /// The node that took the press, and the one that takes the drag.
  Node* pressed = nullptr;
  Node* dragged = nullptr;
  bool dragging = false;
};

// A component implements the handlers of the events it wants. An event goes to the node under the
// pointer, or to its nearest ancestor with a component that handles it; there, to every such component.

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Sent to the node that took the press, wherever the pointer is released.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same handler, with no drag taking the press away in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Told at the press that a drag may follow, so that it can stop any motion of its own.
class InitializeDragHandler {
 public:
  virtual ~InitializeDragHandler() = default;
  virtual void OnInitializeDrag(const PointerEvent& event) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// The node became the selected object.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
};

class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

}  // namespace holdout
