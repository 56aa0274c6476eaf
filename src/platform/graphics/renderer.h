#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "graphics/draw_list.h"
#include "graphics/rect.h"
#include "graphics/sorting_layer.h"
#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/math.h"

namespace holdout {

template <class C>
class Schema;

/// How a renderer meets the sprite masks over it.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

template <>
struct EnumNames<MaskInteraction> {
  static constexpr EnumName<MaskInteraction> kNames[] = {
      {"None", MaskInteraction::None},
      {"VisibleInsideMask", MaskInteraction::VisibleInsideMask},
      {"VisibleOutsideMask", MaskInteraction::VisibleOutsideMask}};
};

/// One camera's view as a renderer draws into it.
struct RenderView {
  Mat4 worldToScreen{1.0f};  // world units to screen pixels, y up
  float pixelsPerUnit = 1;
  Rect worldRect;  // what the camera sees, in world units
  DrawList* list = nullptr;
  std::optional<Rect> clip;  // screen pixels, set for renderers that meet a mask
};

/// A component that draws in the world, with a place among the sorting layers. Renderers are drawn
/// back to front by sorting layer, then sorting order, then creation; one off screen costs nothing.
class Renderer : public Component {
 public:
  static void Describe(Schema<Renderer>& schema);

  const std::string& SortingLayerName() const { return sortingLayerName_.name; }
  void SetSortingLayerName(std::string name);
  /// The index among SortingLayer::Names(); an unknown name counts as the first layer.
  int SortingLayerIndex() const;
  int32_t SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
  SortKey Key() const { return {SortingLayerIndex(), sortingOrder_}; }
  MaskInteraction GetMaskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(MaskInteraction interaction) { maskInteraction_ = interaction; }

  /// The part of the world it covers; false when it draws nothing.
  virtual bool WorldBounds(Rect& out) const = 0;
  /// Adds its quads to the view's list, with its key and the view's clip.
  virtual void Render(const RenderView& view) const = 0;

 protected:
  /// The world rectangle around the four corners of a local rectangle under the node's transform.
  Rect TransformedBounds(const Rect& local) const;
  /// Screen corners of a local rectangle with its atlas part, under the node's transform.
  std::array<Vertex, 4> ScreenCorners(const RenderView& view, const Rect& local, const Rect& uv, Color color,
                                      bool flipX = false, bool flipY = false) const;

 private:
  NamedSortingLayer sortingLayerName_;
  mutable int sortingLayerIndex_ = -1;  // resolved from the name on first use
  mutable int sortingLayerVersion_ = -1;
  int32_t sortingOrder_ = 0;
  MaskInteraction maskInteraction_ = MaskInteraction::None;
};

}  // namespace holdout
