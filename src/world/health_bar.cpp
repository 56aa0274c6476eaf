/*
 * Shows one health fraction as the fill's width and as one of two colours. Either pointer may be
 * null; that part is then left alone.
 */
#include "world/health_bar.h"

#include "data/data_manager.h"
#include "framework/tools.h"
#include "graphics/sprite_renderer.h"
#include "scene/node.h"

namespace holdout {
namespace {

constexpr float kLowHealthShare = 0.25f;

}  // namespace

void ChangeHpBar(Node* slider, SpriteRenderer* colorSlider, float fraction) {
  if (slider) {
    const Vec3 scale = slider->LocalScale();
    slider->SetLocalScale({fraction, scale.y, scale.z});
  }
  // The test is strict: 0.26 still gets the healthy colour, while exactly 0.25 gets the warning
  // one.
  if (colorSlider)
    colorSlider->SetColor(Tools::HexToColor(fraction > kLowHealthShare ? DataManager::HEALTH_HPBAR_COLOR
                                                                       : DataManager::UNHEALTH_HPBAR_COLOR));
}

}  // namespace holdout
