/*
 * Small components that act when they are enabled, started or drawn. One shows and hides a linked
 * node along with its own, one draws the camera's picture through a mask while it is registered,
 * one logs a sprite's queue, and one removes its node after a delay. They share no state with one
 * another.
 */
#include "menus/screen_helpers.h"

#include <limits>

#include "graphics/camera.h"
#include "graphics/rect.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void SetActiveWith::Describe(Schema<SetActiveWith>& schema) {
  schema.Field("withTarget", &SetActiveWith::withTarget);
}

void SetActiveWith::Action(Node* ropes) {
  // Kept even while this node is hidden, so that OnEnable can show it later; null drops the link.
  withTarget = ropes;
  if (ropes && GetNode().ActiveInHierarchy()) ropes->SetActive(true);
}

void SetActiveWith::OnEnable() {
  if (withTarget) withTarget->SetActive(true);
}

void SetActiveWith::OnDisable() {
  if (withTarget) withTarget->SetActive(false);
}

void MaskTex::Describe(Schema<MaskTex>& schema) {
  schema.Field("Lerp", &MaskTex::Lerp)
      .Field("MaskTexture", &MaskTex::MaskTexture)
      .Field("ScreanShader", &MaskTex::ScreanShader);
}

MaskTex::~MaskTex() {
  // Destroyed while still registered, it would leave the drawers with a dangling entry.
  if (registered_) ScreenDrawer::Unregister(*this);
}

void MaskTex::OnEnable() {
  if (!registered_) ScreenDrawer::Register(*this);
  registered_ = true;
}

void MaskTex::OnDisable() {
  if (registered_) ScreenDrawer::Unregister(*this);
  registered_ = false;
}

Material* MaskTex::GetMaterial() {
  // Stays null until a shader is set. A shader swapped in later is not picked up, since the first
  // material is kept.
  if (!_material && ScreanShader) _material = std::make_unique<Material>(ScreanShader);
  return _material.get();
}

void MaskTex::DrawScreen(DrawList& list) {
  const Camera* camera = GetComponent<Camera>();
  Material* material = GetMaterial();
  if (!camera || !material || !camera->IsActiveAndEnabled()) return;
  // Set anew on each draw, so a change of Lerp or MaskTexture shows at the next one.
  material->SetTexture("_MaskTex", MaskTexture);
  material->SetFloat("_Lerp", Lerp);
  const Vec2 size = list.ScreenSize();
  const Rect area = camera->PixelRect().Intersect(Rect{0, 0, size.x, size.y});
  // Below everything else drawn over the cameras, so that the interface stays clear of it.
  const SortKey underAll{std::numeric_limits<int>::min(), std::numeric_limits<int32_t>::min()};
  material->Blit(list, area, underAll);
}

void OutputRendererQueue::Start() {
  if (const SpriteRenderer* sprite = GetComponent<SpriteRenderer>())
    Log::Info(std::to_string(sprite->SharedMaterial().renderQueue));
}

void DeactiveSelf::Describe(Schema<DeactiveSelf>& schema) {
  // The event name must match the string Start passes to Invoke.
  schema.Field("deactiveTime", &DeactiveSelf::deactiveTime).Event("Deactive", &DeactiveSelf::Deactive);
}

void DeactiveSelf::Deactive() { Engine::Get().Destroy(&GetNode()); }

}  // namespace holdout
