/*
 * Decides which renderers a mask meets and what part of the world it covers. The range is held as
 * layer names with orders and turned into sort keys at each question, so a redefined layer table
 * takes effect without any cached index to renew.
 */
#include "graphics/sprite_mask.h"

#include "graphics/sorting_layer.h"
#include "graphics/sorting_layer_codec.h"
#include "graphics/sprite.h"
#include "scene/field_codecs.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
  schema.Field("sprite", &SpriteMask::sprite_);
  schema.Field("isCustomRangeActive", &SpriteMask::customRange_);
  schema.Field("backSortingLayerName", &SpriteMask::backLayer_);
  schema.Field("backSortingOrder", &SpriteMask::backOrder_);
  schema.Field("frontSortingLayerName", &SpriteMask::frontLayer_);
  schema.Field("frontSortingOrder", &SpriteMask::frontOrder_);
}

void SpriteMask::SetRange(std::string backLayer, int32_t backOrder, std::string frontLayer,
                          int32_t frontOrder) {
  customRange_ = true;
  backLayer_.name = std::move(backLayer);
  backOrder_ = backOrder;
  frontLayer_.name = std::move(frontLayer);
  frontOrder_ = frontOrder;
}

bool SpriteMask::Affects(SortKey key) const {
  if (!customRange_) return true;
  const SortKey back{SortingLayer::Index(backLayer_.name), backOrder_};
  const SortKey front{SortingLayer::Index(frontLayer_.name), frontOrder_};
  // The back is left out and the front is included: on one layer with orders 0 to 5, a renderer at
  // 0 is not met, while those at 1 and 5 are.
  return back < key && key <= front;
}

bool SpriteMask::WorldBounds(Rect& out) const {
  if (!sprite_) return false;
  out = TransformBounds(GetNode().LocalToWorld(), sprite_->bounds);
  return true;
}

}  // namespace holdout
