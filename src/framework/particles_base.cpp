/*
 * Plays effects and schedules their removal. The caller sets `Duration` first, then calls
 * PlayByIndex, which reads it at once or, for the stain, when its routine starts. Splash and dust
 * fire an animator trigger; the stain swaps its sprite and fades later.
 */
#include "framework/particles_base.h"

#include <string>

#include "animation/animator.h"
#include "framework/qeth_debug.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "scene/engine.h"
#include "scene/schema.h"

namespace holdout {
namespace {

// Index 2 fires the trigger "Play2". Removal is scheduled even when there is no animator.
void PlayVariant(ParticlesBase& effect, int index) {
  if (auto* animator = effect.GetComponent<Animator>()) animator->SetTrigger("Play" + std::to_string(index));
  Destroy(&effect.GetNode(), effect.Duration);
}

}  // namespace

void ParticlesBase::Describe(Schema<ParticlesBase>& schema) {
  schema.Field("Duration", &ParticlesBase::Duration);
}

void AutoDestoryPar::Describe(Schema<AutoDestoryPar>& schema) { schema.Inherit<ParticlesBase>(); }

void AutoDestoryPar::PlayByIndex() { Destroy(&GetNode(), Duration); }

void BloodPar::Describe(Schema<BloodPar>& schema) { schema.Inherit<ParticlesBase>(); }

void BloodPar::PlayByIndex(int index) { PlayVariant(*this, index); }

void BloodPar::PlayByIndex() { PlayVariant(*this, 1); }

void DustPar::Describe(Schema<DustPar>& schema) { schema.Inherit<ParticlesBase>(); }

void DustPar::PlayByIndex(int index) { PlayVariant(*this, index); }

void DustPar::PlayByIndex() { PlayVariant(*this, 1); }

void BGBlood::Describe(Schema<BGBlood>& schema) {
  schema.Inherit<ParticlesBase>();
  schema.Field("BloodImage", &BGBlood::BloodImage);
}

void BGBlood::PlayByIndex(int index) {
  // Pictures count from 0, unlike the splash and dust looks, whose default is 1. An empty list
  // rejects index 0 too.
  if (index < 0 || index >= static_cast<int>(BloodImage.size())) {
    Qeth_Debug::LogError("out of line");
    return;
  }
  if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->SetSprite(BloodImage[index]);
  StartRoutine(FadeAway());
}

void BGBlood::PlayByIndex() { PlayByIndex(0); }

Routine BGBlood::FadeAway() {
  co_await Seconds(Duration);
  if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("Play");
  // The extra second leaves the triggered animation time to show: a `Duration` of 5 removes the
  // stain after about 6.
  Destroy(&GetNode(), 1);
}

}  // namespace holdout
