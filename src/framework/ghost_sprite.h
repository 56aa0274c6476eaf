#pragma once

#include <vector>

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class SpriteRenderer;

/// The after-image of a fast zombie: asked for a trail along its dash, it leaves fading copies of
/// every sprite below it, fewer on a slow device and none on a very slow one (by the frame rate that
/// the global switches measure).
class GhostSprite final : public Component {
 public:
  static void Describe(Schema<GhostSprite>& schema);

  /// One trail step from `StartPoint` towards `EndPoint`, `density` copies per unit of path.
  void GhostByPos(Vec3 StartPoint, Vec3 EndPoint, float density);

  float lifeCycle = 1;
  float lastCombinedTime = 0;
  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  std::vector<Ref<Node>> objs;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Collect(const Node& node);
};

/// Fades one after-image copy out over its life and then removes it.
class FadInOutSprite final : public Component {
 public:
  static void Describe(Schema<FadInOutSprite>& schema);

  float lifeCycle = 2;
  float startTime = 0;
  Ref<SpriteRenderer> spriteRenderer;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace holdout
