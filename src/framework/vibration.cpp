/*
 * Runs one damped sine shake at a time on the local pose of its own node. Each way of starting
 * copies its settings into the `actual` fields, calls StopShaking to end the running routine and
 * put the node back, then starts Shake, which reads those fields. That order matters: Shake takes
 * the pose it finds as the rest pose, so starting from a displaced node would shift it for good.
 */
#include "framework/vibration.h"

#include <cmath>

#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

constexpr float kPeriod = 6.2831855f;  // 2 pi in single precision

}  // namespace

void Vibration::Describe(Schema<Vibration>& schema) {
  schema.Field("vibrateOnAwake", &Vibration::vibrateOnAwake)
      .Field("startingShakeDistance", &Vibration::startingShakeDistance)
      .Field("startingRotationAmount", &Vibration::startingRotationAmount)
      .Field("shakeSpeed", &Vibration::shakeSpeed)
      .Field("decreaseMultiplier", &Vibration::decreaseMultiplier)
      .Field("numberOfShakes", &Vibration::numberOfShakes)
      .Field("shakeContinuous", &Vibration::shakeContinuous);
}

void Vibration::Awake() {
  // Taken before any start, because StopShaking writes these two back to the node; without them
  // the node would jump to the zero defaults.
  originalPosition = GetNode().LocalPosition();
  originalRotation = GetNode().LocalRotation();
  if (vibrateOnAwake) StartShaking();
}

void Vibration::StartShaking(Vec3 shakeDistance, Quat rotationAmount, float speed, float diminish,
                             int numOfShakes, bool stay, bool clear) {
  // needStay holds until Shake runs to its end, so a staying shake turns away calls that do not
  // pass `clear`.
  if (needStay && !clear) return;
  actualStartingShakeDistance = shakeDistance;
  actualStartingRotationAmount = rotationAmount;
  actualShakeSpeed = speed;
  actualDecreaseMultiplier = diminish;
  actualNumberOfShakes = numOfShakes;
  needStay = stay;
  StopShaking();
  StartRoutine(Shake(), "Shake");
}

void Vibration::StartShaking() {
  actualStartingShakeDistance = startingShakeDistance;
  actualStartingRotationAmount =
      Quat(1, startingRotationAmount.x, startingRotationAmount.y, startingRotationAmount.z);
  actualShakeSpeed = shakeSpeed;
  actualDecreaseMultiplier = decreaseMultiplier;
  actualNumberOfShakes = numberOfShakes;
  StopShaking();
  StartRoutine(Shake(), "Shake");
}

void Vibration::StartShakingRandom(float minDistance, float maxDistance, float minRotationAmount,
                                   float maxRotationAmount) {
  // One draw to a statement, so that the order of draws is fixed.
  const float dx = Random::Range(minDistance, maxDistance);
  const float dy = Random::Range(minDistance, maxDistance);
  const float dz = Random::Range(minDistance, maxDistance);
  const float rx = Random::Range(minRotationAmount, maxRotationAmount);
  const float ry = Random::Range(minRotationAmount, maxRotationAmount);
  const float rz = Random::Range(minRotationAmount, maxRotationAmount);
  // With the default speed of 60 and factor of 0.5, the results lie between 48 and 72 and between
  // 0.4 and 0.6.
  const float speedFactor = Random::Range(0.8f, 1.2f);
  const float diminishFactor = Random::Range(0.8f, 1.2f);
  const int extraShakes = Random::Range(-2, 2);
  actualStartingShakeDistance = {dx, dy, dz};
  actualStartingRotationAmount = Quat(1, rx, ry, rz);
  actualShakeSpeed = shakeSpeed * speedFactor;
  actualDecreaseMultiplier = decreaseMultiplier * diminishFactor;
  actualNumberOfShakes = numberOfShakes + extraShakes;
  StopShaking();
  StartRoutine(Shake(), "Shake");
}

void Vibration::StopShaking() {
  // The name has to match the one given to StartRoutine. needStay is left alone here, since
  // StartShaking sets it just before calling this.
  StopRoutine("Shake");
  shaking_ = false;
  GetNode().SetLocalPosition(originalPosition);
  GetNode().SetLocalRotation(originalRotation);
}

Routine Vibration::Shake() {
  Node& node = GetNode();
  shaking_ = true;
  originalPosition = node.LocalPosition();
  originalRotation = node.LocalRotation();
  double hitTime = Time::TimeSinceStart();
  float shakes = static_cast<float>(actualNumberOfShakes);
  Vec3 distance = actualStartingShakeDistance;
  Vec3 rotation{actualStartingRotationAmount.x, actualStartingRotationAmount.y,
                actualStartingRotationAmount.z};
  // A continuous shake goes on after the count is spent, still losing amplitude each period;
  // clearing the flag lets it end at the next test.
  while (shakes > 0 || shakeContinuous) {
    const float t = static_cast<float>(Time::TimeSinceStart() - hitTime) * actualShakeSpeed;
    const float wave = std::sin(t);
    node.SetLocalPosition(originalPosition + wave * distance);
    // The rest rotation's x, y and z move along the sine, with w held at 1.
    const Quat shaken(1, originalRotation.x + wave * rotation.x, originalRotation.y + wave * rotation.y,
                      originalRotation.z + wave * rotation.z);
    node.SetLocalRotation(glm::normalize(shaken));
    // A period ends at the first step past 2 pi, so speed must be positive. At speed 60 that takes
    // at least 6.283 / 60 = 0.105 seconds, and 8 shakes about 0.84. With a factor of 0.5, a
    // distance of 0.5 goes to 0.25, then 0.125.
    if (t > kPeriod) {
      hitTime = Time::TimeSinceStart();
      distance *= actualDecreaseMultiplier;
      rotation *= actualDecreaseMultiplier;
      shakes -= 1;
    }
    co_await Seconds(Time::DeltaTime());
  }
  // The last sine sample is rarely exactly zero, so the rest pose is written back outright.
  node.SetLocalPosition(originalPosition);
  node.SetLocalRotation(originalRotation);
  needStay = false;
  shaking_ = false;
}

}  // namespace holdout
