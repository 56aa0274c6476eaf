#pragma once

#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class Vibration;

/// The game scene's camera shake: explosions, struck props, heavy landings, thrown objects and the
/// gunner's shots ask it for a shake of some strength, which it hands to the camera rig.
class VibrationDemo final : public Component, public SceneInstance<VibrationDemo> {
 public:
  static constexpr const char* kInstanceName = "VibrationDemo";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::EngineError;

  static void Describe(Schema<VibrationDemo>& schema);

  /// The shake of the main camera's rig (its parent when it has one), added there when missing; null
  /// when there is no camera.
  Vibration* vibration();

  void ShakeOneTime();
  void ShakeOneTime(float level);
  /// One period only: the gunner's shot.
  void ShakeOneOneTime(float level);
  void ShakeOneTime(Vec3 vibe, float xRotation, float yRotation, float zRotation, float shakeSpeed,
                    float shakeDiminish, int shakes, bool needstay, bool clear);
  /// Explosions: they replace any shake in progress and cannot be cut short by lesser ones.
  void BomberShake(float level);
  void ShockShakeBig();
  void ShockShakeSmall();

  Ref<Node> objectToVibrate;
  float xVibe = 0.5f, yVibe = 0.5f, zVibe = 0.5f;
  float xRot = 0.05f, yRot = -0.05f, zRot = -0.05f;
  float speed = 60;
  float diminish = 0.5f;
  int numberOfShakes = 8;
  float randomMin = -1.4f, randomMax = 1.4f, randomRotationMin = -0.2f, randomRotationMax = 0.2f;
  float xVibe2 = 0.5f, yVibe2 = 0.5f, zVibe2 = 0.5f;
  float xRot2 = 0.05f, yRot2 = -0.05f, zRot2 = -0.05f;
  float speed2 = 60;
  float diminish2 = 0.5f;
  int numberOfShakes2 = 8;
  float randomMin2 = -1.4f, randomMax2 = 1.4f, randomRotationMin2 = -0.2f, randomRotationMax2 = 0.2f;

 protected:
  void Awake() override { RegisterInstance(this); }
  /// Developer keys: T logs a number, plus or equals and minus change the master volume.
  void Update() override;

 private:
  Ref<Vibration> _vibration;
};

}  // namespace holdout
