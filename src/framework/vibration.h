#pragma once

#include "scene/component.h"
#include "scene/math.h"
#include "scene/routine.h"

namespace holdout {

template <class C>
class Schema;

/// Shakes the camera rig it sits on along a damped sine, then puts it back where it rested.
class Vibration final : public Component {
 public:
  static void Describe(Schema<Vibration>& schema);

  /// Ignored while a staying shake runs, unless `clear`.
  void StartShaking(Vec3 shakeDistance, Quat rotationAmount, float speed, float diminish, int numOfShakes,
                    bool stay, bool clear);
  /// A shake with the starting values.
  void StartShaking();
  /// A shake of random amplitudes around the starting speed, factor and count.
  void StartShakingRandom(float minDistance, float maxDistance, float minRotationAmount,
                          float maxRotationAmount);
  /// Stops the shake and restores the rest pose.
  void StopShaking();

  bool Shaking() const { return shaking_; }
  bool NeedStay() const { return needStay; }

  bool vibrateOnAwake = true;
  Vec3 startingShakeDistance{0, 0, 0};
  Vec3 startingRotationAmount{0, 0, 0};  // the x, y and z of a rotation; its w is 1 when shaking
  float shakeSpeed = 60;                 // radians a second
  float decreaseMultiplier = 0.5f;       // of both amplitudes after each period
  int numberOfShakes = 8;
  bool shakeContinuous = false;

 protected:
  void Awake() override;

 private:
  Routine Shake();

  Vec3 actualStartingShakeDistance{0, 0, 0};
  Quat actualStartingRotationAmount{1, 0, 0, 0};
  float actualShakeSpeed = 60;
  float actualDecreaseMultiplier = 0.5f;
  int actualNumberOfShakes = 8;
  Vec3 originalPosition{0, 0, 0};
  Quat originalRotation{1, 0, 0, 0};
  bool needStay = false;
  bool shaking_ = false;
};

}  // namespace holdout
