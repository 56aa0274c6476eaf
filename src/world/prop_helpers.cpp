/*
 * Darkens and restores the sprites of a switched-off prop, and finds and finishes the landing of
 * one under a parachute.
 */
#include "world/prop_helpers.h"

#include "animation/animator.h"
#include "framework/audio_name.h"
#include "graphics/sprite_renderer.h"
#include "physics/physics.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "world/prop_blast.h"

namespace holdout {
namespace {

constexpr float kParachuteLinger = 5;

// Starts with the children, so the root's own sprite is never touched. Both lists grow together,
// which lets `Restore` pair them by index.
void Collect(Node& parent, SpriteDimming& dimming) {
  for (Node* child : parent.Children()) {
    if (SpriteRenderer* sprite = child->GetComponent<SpriteRenderer>()) {
      dimming.clips.emplace_back(sprite);
      dimming.colorsBeforeUnable.push_back(sprite->GetColor());
    }
    Collect(*child, dimming);
  }
}

}  // namespace

void SpriteDimming::Dim(Node& root) {
  if (dimmed) return;
  dimmed = true;
  clips.clear();
  colorsBeforeUnable.clear();
  Collect(root, *this);
  // Darkening waits until every colour is saved. A colour of (1, 0.8, 0.6, 1) becomes (0.5, 0.4,
  // 0.3, 1), with alpha kept.
  for (const Ref<SpriteRenderer>& clip : clips)
    if (SpriteRenderer* sprite = clip.Get()) {
      const Color c = sprite->GetColor();
      sprite->SetColor({c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a});
    }
}

void SpriteDimming::Restore() {
  dimmed = false;
  for (size_t i = 0; i < clips.size() && i < colorsBeforeUnable.size(); ++i)
    if (SpriteRenderer* sprite = clips[i].Get()) sprite->SetColor(colorsBeforeUnable[i]);
}

bool ParachuteDescent::CheckLand(float rayLength) const {
  const Node* left = LeftPoint.Get();
  const Node* right = RightPoint.Get();
  if (!left || !right) return false;
  // All three rays start at the left corner's height: corners at x -1 and 1 cast from 0, -1 and 1.
  // Without both corners the prop never reports a landing.
  const float y = left->Position().y;
  const float xs[] = {(left->Position().x + right->Position().x) / 2, left->Position().x,
                      right->Position().x};
  for (const float x : xs)
    if (Physics::Raycast({x, y}, {0, -1}, rayLength, PropLayers::kFloorMask)) return true;
  return false;
}

// Neither reads nor sets `hasLand`, so calling this once per landing is up to the caller.
void ParachuteDescent::Land(Node& at) {
  PlayAt(AudioName::ParachuteClose, at);
  if (Animator* clips = animator.Get()) clips->SetTrigger(endName);
  if (Node* canopy = Parachute.Get()) Destroy(canopy, kParachuteLinger);
}

}  // namespace holdout
