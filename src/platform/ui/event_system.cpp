/*
 * Carries one pointer through press, drag and release. PointerEvents passes the left button to
 * Process, which raycasts to a node, climbs from it to the nearest handlers and calls them through
 * Send. The press, the drag and the hovered chain are kept in Refs between calls. Handlers run in
 * the middle of a step and may change the selection or the tree, so the order of state changes and
 * sends matters.
 */
#include "ui/event_system.h"

#include <algorithm>

#include "input/input.h"
#include "scene/node.h"
#include "ui/canvas.h"
#include "ui/graphic.h"

namespace holdout {

namespace {

// The system constructed last. Destroying an older one leaves it alone, and destroying this one
// leaves null, not the one before.
EventSystem* current = nullptr;

/// The node itself or its nearest ancestor with an enabled component of handler type H.
template <class H>
Node* FindHandler(Node* node) {
  // A disabled handler does not end the climb: the search goes on to the parent.
  for (; node; node = node->Parent())
    for (const auto& component : node->Components())
      if (dynamic_cast<H*>(component.get()) && component->IsActiveAndEnabled()) return node;
  return nullptr;
}

/// Calls the handler on every enabled component of the node that has it, under the loop's net.
template <class H>
void Send(Node* node, const PointerEvent& event, void (H::*method)(const PointerEvent&),
          std::string_view step) {
  if (!node) return;
  // The pointers are gathered first, because a handler may add components and so disturb a loop
  // over the node's own list.
  std::vector<Component*> components;
  for (const auto& component : node->Components()) components.push_back(component.get());
  for (Component* component : components)
    if (auto* handler = dynamic_cast<H*>(component); handler && component->IsActiveAndEnabled())
      Engine::Get().Guard(component, step, [&] { (handler->*method)(event); });
}

// The selection form, which is looser: disabled components hear it too, and only those waiting to
// be destroyed are skipped.
template <class H>
void Send(Node* node, void (H::*method)(), std::string_view step) {
  if (!node) return;
  std::vector<Component*> components;
  for (const auto& component : node->Components()) components.push_back(component.get());
  for (Component* component : components)
    if (auto* handler = dynamic_cast<H*>(component); handler && !component->DestroyPending())
      Engine::Get().Guard(component, step, [&] { (handler->*method)(); });
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(&engine) {
  engine.AddSystem(*this);
  current = this;
}

EventSystem::EventSystem() { current = this; }

EventSystem::~EventSystem() {
  // The engine may have gone or been replaced by now, so only the one that took this system in is
  // told.
  if (engine_ && Engine::Exists() && &Engine::Get() == engine_) engine_->RemoveSystem(*this);
  if (current == this) current = nullptr;
}

EventSystem* EventSystem::Current() { return current; }

void EventSystem::SetSelected(Node* node) {
  if (node == selected_.Get()) return;
  Node* old = selected_.Get();
  // Stored before the old node hears of it, so SelectedObject already gives the new node inside
  // OnDeselect, and a nested SetSelected is not overwritten on return.
  selected_ = node;
  Send<DeselectHandler>(old, &DeselectHandler::OnDeselect, "OnDeselect");
  // A deselect handler may have chosen another object already.
  if (selected_.Get() == node) Send<SelectHandler>(node, &SelectHandler::OnSelect, "OnSelect");
}

// Searches backwards and stops at the first graphic that passes; one that fails a test lets the
// point through to what lies beneath it.
Graphic* EventSystem::Raycast(Vec2 screen) {
  std::vector<Canvas::DrawnGraphic> graphics;
  Canvas::CollectGraphics(graphics);
  // The last drawn is on top.
  const auto hit = std::find_if(graphics.rbegin(), graphics.rend(), [&](const Canvas::DrawnGraphic& drawn) {
    const Graphic* graphic = drawn.graphic;
    if (!graphic->RaycastTarget() || !graphic->IsActiveAndEnabled()) return false;
    if (drawn.clip && !drawn.clip->Contains(screen)) return false;
    return graphic->HitTest(screen);
  });
  return hit == graphics.rend() ? nullptr : hit->graphic;
}

void EventSystem::PointerEvents() {
  // Layout comes first so that the raycast meets up-to-date rectangles.
  Canvas::LayoutAll();
  Process(Input::MousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
          Input::GetMouseButtonUp(0));
}

void EventSystem::Process(Vec2 position, bool down, bool held, bool up) {
  Graphic* target = Raycast(position);
  Node* hit = target ? &target->GetNode() : nullptr;
  overInterface_ = hit != nullptr;
  // Built anew for each send, since the fields it reads change between sends. OnPointerDown, for
  // one, goes out before pressed_ takes the new node.
  const auto event = [&] {
    return PointerEvent{.position = position,
                        .delta = position - lastPosition_,
                        .pressPosition = pressPosition_,
                        .hit = hit,
                        .pressed = pressed_.Get(),
                        .dragged = dragged_.Get(),
                        .dragging = dragging_};
  };

  if (down) {
    pointerDown_ = true;
    // Moving both points makes the delta of the press zero instead of a jump from where the
    // pointer was last.
    pressPosition_ = lastPosition_ = position;
    // A press elsewhere than on the selected object clears the selection before anything hears it.
    if (FindHandler<SelectHandler>(hit) != selected_.Get()) SetSelected(nullptr);
    UpdateHover(hit);
    Node* press = FindHandler<PointerDownHandler>(hit);
    Send<PointerDownHandler>(press, event(), &PointerDownHandler::OnPointerDown, "OnPointerDown");
    // A node that only handles clicks can be the pressed one, but a nearer press handler wins. If
    // a child takes the press and its parent the click, the release finds the parent, which is not
    // pressed_, and no click is sent.
    if (!press) press = FindHandler<PointerClickHandler>(hit);
    pressed_ = press;
    eligibleForClick_ = true;
    dragged_ = FindHandler<DragHandler>(hit);
    dragging_ = false;
    Send<InitializeDragHandler>(dragged_.Get(), event(), &InitializeDragHandler::OnInitializeDrag,
                                "OnInitializeDrag");
  } else if (pointerDown_ && held) {
    UpdateHover(hit);
    // A press at (100, 100) that reaches (106, 108) has travelled exactly 10 and starts the drag.
    // OnBeginDrag and the first OnDrag can go out in the same call.
    if (dragged_ && !dragging_ && glm::length(position - pressPosition_) >= kDragThreshold) {
      Send<BeginDragHandler>(dragged_.Get(), event(), &BeginDragHandler::OnBeginDrag, "OnBeginDrag");
      dragging_ = true;
      // A drag takes the press away from a different handler: it hears the release now, and no click.
      if (pressed_ != dragged_) {
        Send<PointerUpHandler>(pressed_.Get(), event(), &PointerUpHandler::OnPointerUp, "OnPointerUp");
        eligibleForClick_ = false;
        pressed_ = nullptr;
      }
    }
    if (dragging_ && position != lastPosition_)
      Send<DragHandler>(dragged_.Get(), event(), &DragHandler::OnDrag, "OnDrag");
  }

  // Not tied to the branches above, so a press and release within one frame still click. A button
  // no longer held ends the press even when no release was reported.
  if (pointerDown_ && (up || !held)) {
    lastPosition_ = position;
    Send<PointerUpHandler>(pressed_.Get(), event(), &PointerUpHandler::OnPointerUp, "OnPointerUp");
    // The pointer may have moved to another child, as long as the climb from there reaches the
    // pressed node.
    if (pressed_ && eligibleForClick_ && FindHandler<PointerClickHandler>(hit) == pressed_.Get())
      Send<PointerClickHandler>(pressed_.Get(), event(), &PointerClickHandler::OnPointerClick,
                                "OnPointerClick");
    if (dragging_) Send<EndDragHandler>(dragged_.Get(), event(), &EndDragHandler::OnEndDrag, "OnEndDrag");
    pressed_ = nullptr;
    dragged_ = nullptr;
    dragging_ = false;
    pointerDown_ = false;
    // Emptying the chain makes the next press send enter again, even on the same node.
    UpdateHover(nullptr);
  }
  lastPosition_ = position;
}

void EventSystem::UpdateHover(Node* target) {
  std::vector<Ref<Node>> chain;
  for (Node* node = target; node; node = node->Parent()) chain.emplace_back(node);
  if (chain == hovered_) return;
  const PointerEvent event{.position = lastPosition_, .hit = target};
  // The new chain is stored before the events, which run over local copies. Nodes in both chains
  // hear nothing: going from one button to another in a panel, the buttons exit and enter while
  // the panel stays entered.
  const std::vector<Ref<Node>> old = std::exchange(hovered_, chain);
  for (const Ref<Node>& node : old)
    if (node && std::find(chain.begin(), chain.end(), node) == chain.end())
      Send<PointerExitHandler>(node.Get(), event, &PointerExitHandler::OnPointerExit, "OnPointerExit");
  for (const Ref<Node>& node : chain)
    if (node && std::find(old.begin(), old.end(), node) == old.end())
      Send<PointerEnterHandler>(node.Get(), event, &PointerEnterHandler::OnPointerEnter, "OnPointerEnter");
}

}  // namespace holdout
