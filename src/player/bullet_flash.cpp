/*
 * Shows and hides a muzzle flash in one of two ways picked by `type`: a still picture, or an
 * animator trigger together with a cloned particle effect. Play looks up its renderer and the
 * "par" child again on each call. Stop hides only the picture kind; the particle clone is left to
 * its timed destruction.
 */
#include "player/bullet_flash.h"

#include "animation/animator.h"
#include "framework/tools.h"
#include "graphics/particle_system.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "scene/engine.h"
#include "scene/random.h"
#include "scene/schema.h"

namespace holdout {

namespace {
/// How long a flash's particle clone lives.
constexpr float kParticleLife = 5;
}  // namespace

void BulletFlash::Describe(Schema<BulletFlash>& schema) {
  schema.Field("images", &BulletFlash::images);
  schema.Field("type", &BulletFlash::type);
}

SpriteRenderer* BulletFlash::FirstChildRenderer() const {
  Node* first = GetNode().Child(0);
  return first ? first->GetComponent<SpriteRenderer>() : nullptr;
}

void BulletFlash::Play() {
  sprite = GetComponent<SpriteRenderer>();
  if (sprite) sprite->SetEnabled(true);
  par = Tools::FindHideChildGameObject(&GetNode(), "par");
  if (type == BulletFlashType::RANDOMIMAGE) {
    // With no pictures to draw from, the renderer keeps the sprite it has and still shows it.
    if (sprite && !images.empty())
      sprite->SetSprite(images[Random::Range(0, static_cast<int>(images.size()))]);
    if (SpriteRenderer* inner = FirstChildRenderer()) inner->SetEnabled(true);
    return;
  }
  if (Animator* animator = GetComponent<Animator>()) animator->SetTrigger("Play");
  if (!par) return;
  // Each shot gets its own clone beside this node, not under it, so quick shots overlap and "par"
  // itself stays as the template.
  Node* copy = Engine::Get().Instantiate(*par, par->Position(), par->Rotation(), GetNode().Parent());
  copy->SetActive(true);
  if (ParticleSystem* particles = copy->GetComponentInChildren<ParticleSystem>()) particles->Play();
  Destroy(copy, kParticleLife);
}

void BulletFlash::Stop() {
  if (type != BulletFlashType::RANDOMIMAGE) return;
  if (SpriteRenderer* own = GetComponent<SpriteRenderer>()) own->SetEnabled(false);
  if (SpriteRenderer* inner = FirstChildRenderer()) inner->SetEnabled(false);
}

}  // namespace holdout
