#pragma once

#include <memory>
#include <string>

#include "graphics/draw_list.h"
#include "graphics/rect.h"
#include "graphics/sorting_layer.h"
#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;
struct Sprite;

/// A window that renderers set to meet masks show through (or are hidden by). It clips to the
/// rectangle around its sprite, and meets either every renderer or those sorted within its range.
class SpriteMask final : public Component {
 public:
  static void Describe(Schema<SpriteMask>& schema);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  /// Limits the mask to renderers sorted after the back and up to the front, both on a named layer.
  void SetRange(std::string backLayer, int32_t backOrder, std::string frontLayer, int32_t frontOrder);
  bool CustomRange() const { return customRange_; }
  void SetCustomRange(bool on) { customRange_ = on; }

  /// True when the mask meets a renderer sorted at `key`.
  bool Affects(SortKey key) const;
  /// The world rectangle it lets through; false when it has no sprite.
  bool WorldBounds(Rect& out) const;

 private:
  std::shared_ptr<Sprite> sprite_;
  bool customRange_ = false;
  NamedSortingLayer backLayer_;
  int32_t backOrder_ = 0;
  NamedSortingLayer frontLayer_;
  int32_t frontOrder_ = 0;
};

}  // namespace holdout
