/*
 * Turns requests for a shake of some strength into settings for the Vibration on the camera rig.
 * The shakes all end in the long ShakeOneTime, which looks the rig up on each call and does
 * nothing without a camera. Ordinary shakes pass false for both flags, so they are dropped while a
 * staying shake runs; the bomber and shock shakes pass true for both, so they replace whatever is
 * running and hold off ordinary ones. Update is separate and serves a few keys.
 */
#include "framework/vibration_demo.h"

#include <algorithm>
#include <string>

#include "framework/my_audio_manager.h"
#include "framework/vibration.h"
#include "graphics/camera.h"
#include "input/input.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"

namespace holdout {

void VibrationDemo::Describe(Schema<VibrationDemo>& schema) {
  schema.Field("objectToVibrate", &VibrationDemo::objectToVibrate)
      .Field("xVibe", &VibrationDemo::xVibe)
      .Field("yVibe", &VibrationDemo::yVibe)
      .Field("zVibe", &VibrationDemo::zVibe)
      .Field("xRot", &VibrationDemo::xRot)
      .Field("yRot", &VibrationDemo::yRot)
      .Field("zRot", &VibrationDemo::zRot)
      .Field("speed", &VibrationDemo::speed)
      .Field("diminish", &VibrationDemo::diminish)
      .Field("numberOfShakes", &VibrationDemo::numberOfShakes)
      .Field("randomMin", &VibrationDemo::randomMin)
      .Field("randomMax", &VibrationDemo::randomMax)
      .Field("randomRotationMin", &VibrationDemo::randomRotationMin)
      .Field("randomRotationMax", &VibrationDemo::randomRotationMax)
      .Field("xVibe2", &VibrationDemo::xVibe2)
      .Field("yVibe2", &VibrationDemo::yVibe2)
      .Field("zVibe2", &VibrationDemo::zVibe2)
      .Field("xRot2", &VibrationDemo::xRot2)
      .Field("yRot2", &VibrationDemo::yRot2)
      .Field("zRot2", &VibrationDemo::zRot2)
      .Field("speed2", &VibrationDemo::speed2)
      .Field("diminish2", &VibrationDemo::diminish2)
      .Field("numberOfShakes2", &VibrationDemo::numberOfShakes2)
      .Field("randomMin2", &VibrationDemo::randomMin2)
      .Field("randomMax2", &VibrationDemo::randomMax2)
      .Field("randomRotationMin2", &VibrationDemo::randomRotationMin2)
      .Field("randomRotationMax2", &VibrationDemo::randomRotationMax2);
}

Vibration* VibrationDemo::vibration() {
  Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  // Moving the parent leaves the camera's own local pose untouched.
  Node& rig = camera->GetNode().Parent() ? *camera->GetNode().Parent() : camera->GetNode();
  Vibration* found = rig.GetComponent<Vibration>();
  // A Vibration added here has zero starting amplitudes, so a shake begun by its Awake adds no
  // offset.
  if (!found) found = rig.AddComponent<Vibration>();
  _vibration = found;
  return found;
}

void VibrationDemo::ShakeOneTime() { ShakeOneTime(1); }

// The level scales the amplitudes alone: level 2 turns a distance of 0.5 into 1 and a rotation of
// 0.05 into 0.1, while speed, damping and count stay the same.
void VibrationDemo::ShakeOneTime(float level) {
  ShakeOneTime(Vec3(xVibe, yVibe, zVibe) * level, xRot * level, yRot * level, zRot * level, speed, diminish,
               numberOfShakes, false, false);
}

void VibrationDemo::ShakeOneOneTime(float level) {
  ShakeOneTime(Vec3(xVibe, yVibe, zVibe) * level, xRot * level, yRot * level, zRot * level, speed, diminish,
               1, false, false);
}

// The rotations are raw quaternion parts beside a w of 1, not degrees: 0.05 on one axis alone
// peaks at about 5.7 degrees once normalized.
void VibrationDemo::ShakeOneTime(Vec3 vibe, float xRotation, float yRotation, float zRotation,
                                 float shakeSpeed, float shakeDiminish, int shakes, bool needstay,
                                 bool clear) {
  if (Vibration* rig = vibration())
    rig->StartShaking(vibe, Quat(1, xRotation, yRotation, zRotation), shakeSpeed, shakeDiminish, shakes,
                      needstay, clear);
}

// The level scales the offset but not the slight roll: at level 2 each axis draws from -2.4 to
// 2.4. Six periods at speed 80 last about 0.47 seconds.
void VibrationDemo::BomberShake(float level) {
  const float x = Random::Range(-1.2f, 1.2f);
  const float y = Random::Range(-1.2f, 1.2f);
  ShakeOneTime(Vec3(x, y, 0) * level, 0, 0, 0.01f, 80, 0.5f, 6, true, true);
}

void VibrationDemo::ShockShakeBig() {
  const float x = Random::Range(-0.75f, 0.75f);
  const float y = Random::Range(-0.75f, 0.75f);
  ShakeOneTime(Vec3(x, y, 0), 0, 0, 0.01f, 60, 0.5f, 6, true, true);
}

void VibrationDemo::ShockShakeSmall() {
  const float x = Random::Range(-0.08f, 0.08f);
  const float y = Random::Range(-0.08f, 0.08f);
  // A factor of 0 wipes out both amplitudes after the first period, so the second adds no movement
  // but still keeps ordinary shakes out until it ends.
  ShakeOneTime(Vec3(x, y, 0), 0, 0, 0.01f, 60, 0, 2, true, true);
}

void VibrationDemo::Update() {
  if (Input::GetKeyDown(Key::T)) Log::Info(std::to_string(Random::Range(3, 15)));
  const bool louder = Input::GetKeyDown(Key::Plus) || Input::GetKeyDown(Key::Equals);
  const bool softer = Input::GetKeyDown(Key::Minus);
  if (!louder && !softer) return;
  // Clamping keeps the volume from 0 to 1, so a step up from 0.95 gives 1. If both directions are
  // pressed in one frame, louder wins.
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->SetVolume(std::clamp(audio->GetCurrVolume() + (louder ? 0.1f : -0.1f), 0.0f, 1.0f));
}

}  // namespace holdout
