#pragma once

#include <optional>
#include <vector>

#include "graphics/rect.h"
#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/math.h"

namespace holdout {

class Camera;
class Graphic;
class RectTransform;
template <class C>
class Schema;

/// How a root canvas grows with the window from its reference size.
enum class CanvasScaleMode {
  /// The reference height fills the window's height; the width follows the window's shape.
  Height,
  /// The smaller of the two ratios, so that the whole reference size is always on screen.
  SmallerRatio,
};

template <>
struct EnumNames<CanvasScaleMode> {
  static constexpr EnumName<CanvasScaleMode> kNames[] = {{"Height", CanvasScaleMode::Height},
                                                         {"SmallerRatio", CanvasScaleMode::SmallerRatio}};
};

/// The root of an interface in screen space, drawn over the world. A root canvas sits at the middle
/// of the window, scaled so that its reference size fits the window, so the world position of every
/// node below is in screen pixels. A canvas inside another sorts on its own when it overrides sorting.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};

  static void Describe(Schema<Canvas>& schema);

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool override) { overrideSorting_ = override; }
  CanvasScaleMode ScaleMode() const { return scaleMode_; }
  void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }

  /// No enabled canvas above it.
  bool IsRoot() const;
  /// The root canvas this one is drawn within (itself for a root).
  Canvas* RootCanvas();
  /// Screen pixels to one interface unit.
  float ScaleFactor();
  RectTransform& GetRectTransform();

  /// Places every root canvas for the screen and lays out what is below; before events and drawing.
  static void LayoutAll(Vec2 screen);
  /// For the screen the display draws.
  static void LayoutAll();

  /// A graphic in drawing order, with the clip its masks give it.
  struct DrawnGraphic {
    Graphic* graphic = nullptr;
    std::optional<Rect> clip{};
  };
  /// Every shown graphic, back to front: canvases by sorting order (then the order they were shown),
  /// and within one canvas in the order of the tree.
  static void CollectGraphics(std::vector<DrawnGraphic>& out);

  /// A screen point on the plane of a node's rectangle, in its own units; the reverse below.
  static bool ScreenToLocal(const RectTransform& rect, Vec2 screen, Vec2& local);
  static Vec2 LocalToScreen(const RectTransform& rect, Vec2 local);
  /// A position of the level as the camera (the main one when none is given) shows it, in screen
  /// pixels: the world position an interface node takes to sit over it. Nothing without a camera.
  static std::optional<Vec2> WorldToScreen(Vec3 world, const Camera* camera = nullptr);
  /// A screen point (an interface node's world position) on the level, `depth` units in front of the camera.
  static std::optional<Vec3> ScreenToWorld(Vec2 screen, float depth, const Camera* camera = nullptr);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Place(Vec2 screen);
  void Collect(Node& node, std::optional<Rect> clip, std::vector<DrawnGraphic>& out);

  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  CanvasScaleMode scaleMode_ = CanvasScaleMode::SmallerRatio;
  Vec2 referenceSize_ = kReferenceSize;
  float scaleFactor_ = 1;
};

/// Clips what is drawn below its node to its rectangle, and keeps the pointer from hitting it outside.
class RectMask : public Component {
 public:
  static void Describe(Schema<RectMask>& schema);
};

}  // namespace holdout
