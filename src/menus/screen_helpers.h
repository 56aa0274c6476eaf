#pragma once

#include <memory>

#include "graphics/draw_list.h"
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

/// A full-screen effect on a camera: after the camera has drawn, its picture is blended towards the
/// mask by `Lerp` (0 leaves the picture, 1 shows the mask alone). The interface is drawn over it.
class MaskTex final : public Component, public ScreenDrawer {
 public:
  static void Describe(Schema<MaskTex>& schema);
  ~MaskTex() override;

  void DrawScreen(DrawList& list) override;

  float Lerp = 0;
  std::shared_ptr<Sprite> MaskTexture;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool registered_ = false;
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
