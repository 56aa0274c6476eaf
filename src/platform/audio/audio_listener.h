#pragma once

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// The ears of the scene, usually on the camera: spatial sounds pan by their offset from it, and all
/// sound holds while the application is in the background.
class AudioListener final : public Component {
 public:
  static void Describe(Schema<AudioListener>& schema);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace holdout
