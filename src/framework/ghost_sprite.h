#pragma once

#include <functional>
#include <vector>

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class SpriteRenderer;

/// The after-image of a fast zombie: asked for a trail along its dash, it leaves fading copies of
/// every sprite below it, fewer on a slow device and none on a very slow one.
class GhostSprite final : public Component {
 public:
  static void Describe(Schema<GhostSprite>& schema);

  /// One trail step from `StartPoint` towards `EndPoint`, `density` copies per unit of path.
  void GhostByPos(Vec3 StartPoint, Vec3 EndPoint, float density);

  /// The frames a second measured over the last half second; the global switches set it.
  static inline std::function<float()> framesPerSecond;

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
