/*
 * Sizes screen-space canvases to the window and draws their graphics from back to front. Enabled
 * canvases stand in one shared list; the first to enter registers the drawer and the last to leave
 * removes it. Each frame the drawer runs LayoutAll, which places the roots and lays out their
 * trees, then CollectGraphics, which walks the trees into a flat list with clips, and then draws
 * that list. Layout must come first, since the clips are taken from the rectangles' screen bounds.
 */
#include "ui/canvas.h"

#include <algorithm>

#include "graphics/camera.h"
#include "graphics/display.h"
#include "graphics/draw_list.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "ui/graphic.h"
#include "ui/rect_transform.h"

namespace holdout {

namespace {

/// The enabled canvases, in the order they were shown: the tie-break between equal sorting orders.
std::vector<Canvas*>& Shown() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

/// Draws every canvas over the world, once a frame, while any is shown.
class CanvasDrawer final : public ScreenDrawer {
 public:
  void DrawScreen(DrawList& list) override {
    Canvas::LayoutAll(list.ScreenSize());
    std::vector<Canvas::DrawnGraphic> graphics;
    Canvas::CollectGraphics(graphics);
    // One counter runs across all canvases, so the collected order becomes the sort order.
    int32_t order = 0;
    for (const auto& drawn : graphics) drawn.graphic->Draw(list, SortKey{0, order++}, drawn.clip);
  }
};

CanvasDrawer& Drawer() {
  // Never destroyed: the list of drawers may be gone first at exit.
  static CanvasDrawer& drawer = *new CanvasDrawer;
  return drawer;
}

// Starts at the parent, so a canvas never encloses itself, and passes over disabled canvases: what
// lies below one belongs to the next enabled one up.
Canvas* EnclosingCanvas(const Node& node) {
  for (Node* parent = node.Parent(); parent; parent = parent->Parent())
    if (auto* canvas = parent->GetComponent<Canvas>(); canvas && canvas->Enabled()) return canvas;
  return nullptr;
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Field("sortingOrder", &Canvas::sortingOrder_)
      .Field("overrideSorting", &Canvas::overrideSorting_)
      .Field("scaleMode", &Canvas::scaleMode_)
      .Field("referenceSize", &Canvas::referenceSize_);
}

void RectMask::Describe(Schema<RectMask>&) {}

void Canvas::Awake() {
  if (!GetNode().GetComponent<RectTransform>()) GetNode().AddComponent<RectTransform>();
  // Placed at once, so that what wakes below it sees where it will be.
  if (IsRoot()) Place(Display::ScreenSize());
}

void Canvas::OnEnable() {
  auto& shown = Shown();
  if (shown.empty()) ScreenDrawer::Register(Drawer());
  // Joining at the end means that a canvas shown again comes after its equals; the search keeps it
  // from being listed twice.
  if (std::find(shown.begin(), shown.end(), this) == shown.end()) shown.push_back(this);
}

void Canvas::OnDisable() {
  auto& shown = Shown();
  std::erase(shown, this);
  if (shown.empty()) ScreenDrawer::Unregister(Drawer());
}

bool Canvas::IsRoot() const { return EnclosingCanvas(GetNode()) == nullptr; }

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  while (Canvas* above = EnclosingCanvas(root->GetNode())) root = above;
  return root;
}

// LayoutAll places roots only, so a nested canvas has to ask its root for the factor in use.
float Canvas::ScaleFactor() { return RootCanvas()->scaleFactor_; }

RectTransform& Canvas::GetRectTransform() {
  if (auto* rect = GetNode().GetComponent<RectTransform>()) return *rect;
  return *GetNode().AddComponent<RectTransform>();
}

void Canvas::Place(Vec2 screen) {
  // A window without area keeps the last placement; its zero scale would otherwise be a divisor
  // below.
  if (screen.x <= 0 || screen.y <= 0) return;
  // With the 1280x720 reference, a 1280x960 window gives ratios of 1.333 for height and 1 for
  // width. SmallerRatio takes 1 and the canvas measures 1280x960 units; Height takes 1.333 and it
  // measures 960x720. Both sides of the reference size must be above zero.
  const float heightScale = screen.y / referenceSize_.y;
  const float widthScale = screen.x / referenceSize_.x;
  scaleFactor_ = scaleMode_ == CanvasScaleMode::Height ? heightScale : std::min(heightScale, widthScale);
  // Only when they change: moving the root makes every node below work out its place again.
  Node& node = GetNode();
  const Vec3 centre{screen.x / 2, screen.y / 2, node.Position().z};
  if (node.Position() != centre) node.SetPosition(centre);
  const Vec3 scale{scaleFactor_, scaleFactor_, 1};
  if (node.LocalScale() != scale) node.SetLocalScale(scale);
  // Set without a layout each: LayoutAll lays the whole tree out once.
  RectTransform& rect = GetRectTransform();
  // Centred anchors and pivot put the node's position, the middle of the window, at the middle of
  // the rectangle.
  rect.anchorMin_ = rect.anchorMax_ = rect.pivot_ = {0.5f, 0.5f};
  rect.sizeDelta_ = screen / scaleFactor_;
}

void Canvas::LayoutAll(Vec2 screen) {
  // Copied: a layout controller may show or hide a canvas.
  const std::vector<Canvas*> canvases = Shown();
  // The state is checked canvas by canvas, as an earlier one's layout may have hidden this one.
  for (Canvas* canvas : canvases)
    if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) {
      canvas->Place(screen);
      canvas->GetRectTransform().Relayout();
    }
}

void Canvas::LayoutAll() { LayoutAll(Display::ScreenSize()); }

// A node's graphics go out before those of its children, so children draw on top. `clip` is passed
// by value, so a mask narrows it for its own subtree and not for its siblings.
void Canvas::Collect(Node& node, std::optional<Rect> clip, std::vector<DrawnGraphic>& out) {
  if (!node.ActiveInHierarchy()) return;
  // The starting canvas is exempt, or a group that overrides sorting would return here without
  // giving a single graphic.
  if (&node != &GetNode())
    if (auto* canvas = node.GetComponent<Canvas>(); canvas && canvas->Enabled() && canvas->overrideSorting_)
      return;  // drawn in its own turn
  for (const auto& component : node.Components())
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled())
      out.push_back({graphic, clip});
  // Applied after the node's own graphics were taken, so a mask does not clip what is drawn on its
  // own node.
  if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled())
    if (auto* rect = node.GetComponent<RectTransform>()) {
      const Rect bounds = rect->ScreenBounds();
      clip = clip ? clip->Intersect(bounds) : bounds;
    }
  for (Node* child : node.Children()) Collect(*child, clip, out);
}

void Canvas::CollectGraphics(std::vector<DrawnGraphic>& out) {
  std::vector<Canvas*> groups;
  for (Canvas* canvas : Shown())
    if (canvas->IsActiveAndEnabled() && (canvas->overrideSorting_ || canvas->IsRoot()))
      groups.push_back(canvas);
  // Stable, to keep the order shown among equals: A at 5, then B and C at 0, come out as B, C, A.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
  for (Canvas* canvas : groups) {
    // A group inside a masked part of another canvas keeps that mask.
    std::optional<Rect> clip;
    // Starts above the canvas, since Collect applies a mask on the canvas's own node.
    for (Node* above = canvas->GetNode().Parent(); above; above = above->Parent())
      if (auto* mask = above->GetComponent<RectMask>(); mask && mask->Enabled())
        if (auto* rect = above->GetComponent<RectTransform>()) {
          const Rect bounds = rect->ScreenBounds();
          clip = clip ? clip->Intersect(bounds) : bounds;
        }
    canvas->Collect(canvas->GetNode(), clip, out);
  }
}

bool Canvas::ScreenToLocal(const RectTransform& rect, Vec2 screen, Vec2& local) {
  return rect.ScreenToLocal(screen, local);
}

Vec2 Canvas::LocalToScreen(const RectTransform& rect, Vec2 local) {
  // World positions below a placed root are screen pixels already, so dropping z completes the
  // conversion.
  const Vec3 world = rect.GetNode().TransformPoint({local.x, local.y, 0});
  return {world.x, world.y};
}

std::optional<Vec2> Canvas::WorldToScreen(Vec3 world, const Camera* camera) {
  if (!camera) camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 screen = camera->WorldToScreenPoint(world);
  return Vec2(screen.x, screen.y);
}

std::optional<Vec3> Canvas::ScreenToWorld(Vec2 screen, float depth, const Camera* camera) {
  if (!camera) camera = Camera::Main();
  if (!camera) return std::nullopt;
  // `depth` goes in as z, the part that WorldToScreen drops, so a round trip has to supply it
  // again.
  return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

}  // namespace holdout
