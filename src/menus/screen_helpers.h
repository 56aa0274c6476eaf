#pragma once

#include <memory>

#include "graphics/draw_list.h"
#include "graphics/material.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class Node;
struct Sprite;
template <class C>
class Schema;

/// Shows its target while it is enabled itself, and hides it when it is disabled.
class SetActiveWith final : public Component {
 public:
  static void Describe(Schema<SetActiveWith>& schema);

  /// Links `ropes`, shown at once when this node is.
  void Action(Node* ropes);

  Ref<Node> withTarget;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// A full-screen effect on a camera: after the camera has drawn, its picture is copied through a
/// material that blends it towards the mask by `Lerp` (0 leaves the picture, 1 shows the mask alone).
/// The interface is drawn over it.
class MaskTex final : public Component, public ScreenDrawer {
 public:
  static void Describe(Schema<MaskTex>& schema);
  ~MaskTex() override;

  void DrawScreen(DrawList& list) override;
  /// Made from the shader when first asked for, then kept.
  Material* GetMaterial();

  float Lerp = 0;
  std::shared_ptr<Sprite> MaskTexture;
  std::shared_ptr<Shader> ScreanShader;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool registered_ = false;
  std::unique_ptr<Material> _material;
};

/// Writes the drawing queue of its sprite's material to the log, for a look at the drawing order.
class OutputRendererQueue final : public Component {
 public:
  static void Describe(Schema<OutputRendererQueue>&) {}

 protected:
  void Start() override;
};

/// Removes its node a while after its first frame.
class DeactiveSelf final : public Component {
 public:
  static void Describe(Schema<DeactiveSelf>& schema);

  void Deactive();

  /// Seconds of game time.
  float deactiveTime = 0;

 protected:
  void Start() override { Invoke("Deactive", deactiveTime); }
};

}  // namespace holdout
