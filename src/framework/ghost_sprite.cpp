/*
 * Leaves a trail of sprite copies along a path and fades them out. Start gathers the renderers
 * below the node, and GhostByPos clones them at points along the segment. Each clone carries a
 * FadInOutSprite that lowers its alpha and finally destroys it. The trail also keeps references to
 * the clones, so that disabling it removes those still fading.
 */
#include "framework/ghost_sprite.h"

#include <algorithm>
#include <cmath>

#include "framework/global_manager.h"
#include "graphics/sprite_renderer.h"
#include "scene/engine.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

constexpr float kNoTrailBelowFps = 30;
constexpr float kHalfTrailBelowFps = 40;
constexpr int kBehindSource = 100;  // sorting steps behind the zombie

}  // namespace

void GhostSprite::Describe(Schema<GhostSprite>& schema) {
  schema.Field("lifeCycle", &GhostSprite::lifeCycle);
}

void GhostSprite::Start() {
  spriteRenderers.clear();
  Collect(GetNode());
}

void GhostSprite::Collect(const Node& node) {
  // Walks all descendants but leaves out the starting node's own renderer; sprites added after
  // Start are not picked up.
  for (Node* child : node.Children()) {
    if (auto* renderer = child->GetComponent<SpriteRenderer>()) spriteRenderers.emplace_back(renderer);
    Collect(*child);
  }
}

void GhostSprite::GhostByPos(Vec3 StartPoint, Vec3 EndPoint, float density) {
  // Until the global switches have measured a rate, the device counts as slow.
  const GlobalManager* global = GlobalManager::Instance();
  const float fps = global ? global->f_FPS : 0;
  if (fps < kNoTrailBelowFps) return;
  const Vec3 offset = EndPoint - StartPoint;
  // A path of 4 units at density 2 gives n = 8 and, as both ends count, 9 steps; at 35 frames per
  // second n is halved to 4, which gives 5.
  float n = glm::length(offset) * density;
  if (fps < kHalfTrailBelowFps) n *= 0.5f;
  Engine& engine = Engine::Get();
  for (int b = 0; static_cast<float>(b) <= n; ++b) {
    // The square root crowds the copies towards EndPoint: with n = 4, step 1 already lands
    // halfway. A path of zero length makes one step at the start and avoids dividing by zero.
    const float t = n > 0 ? std::clamp(std::sqrt(static_cast<float>(b) / n), 0.0f, 1.0f) : 0;
    lastCombinedTime = static_cast<float>(Time::TimeSinceStart());
    for (const Ref<SpriteRenderer>& source : spriteRenderers) {
      SpriteRenderer* from = source.Get();
      if (!from) continue;
      const Node& fromNode = from->GetNode();
      Node* copy = engine.CreateNode(fromNode.Name() + " ghost");
      copy->SetActive(fromNode.ActiveSelf());
      // World scale is written as local scale, which matches the source only while the copy has no
      // parent.
      copy->SetLocalScale(fromNode.LossyScale());
      copy->SetPosition(fromNode.Position() + offset * t);
      copy->SetRotation(fromNode.Rotation());
      auto* renderer = copy->AddComponent<SpriteRenderer>();
      renderer->SetSprite(from->GetSprite());
      renderer->SetColor(from->GetColor());
      renderer->SetFlipX(from->FlipX());
      renderer->SetFlipY(from->FlipY());
      renderer->SetSortingLayerName(from->SortingLayerName());
      renderer->SetSortingOrder(from->SortingOrder() - kBehindSource);
      renderer->SetEnabled(from->GetSprite() != nullptr);
      copy->AddComponent<FadInOutSprite>()->lifeCycle = lifeCycle;
      objs.emplace_back(copy);
    }
  }
}

void GhostSprite::OnDisable() {
  Engine& engine = Engine::Get();
  for (const Ref<Node>& copy : objs)
    if (copy) engine.DestroyImmediate(copy.Get());
  objs.clear();
}

void FadInOutSprite::Describe(Schema<FadInOutSprite>& schema) {
  schema.Field("lifeCycle", &FadInOutSprite::lifeCycle);
}

void FadInOutSprite::Start() {
  startTime = static_cast<float>(Time::TimeSinceStart());
  spriteRenderer = GetComponent<SpriteRenderer>();
}

void FadInOutSprite::Update() {
  const float age = static_cast<float>(Time::TimeSinceStart()) - startTime;
  if (age > lifeCycle) {
    Engine::Get().DestroyImmediate(&GetNode());
    // The node was destroyed together with this component, so no member may be touched after that
    // call.
    return;
  }
  // With a life of 2 seconds, an age of 0.5 gives an alpha of 0.75. This replaces the sprite's own
  // alpha instead of scaling it.
  if (SpriteRenderer* renderer = spriteRenderer.Get())
    renderer->SetColor(renderer->GetColor().WithAlpha((lifeCycle - age) / lifeCycle));
}

}  // namespace holdout
