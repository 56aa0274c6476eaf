/*
 * Turns the angles of a tracked head into gesture messages. Each frame Update measures the turn
 * from a baseline on three axes, lets go of tilts and turns held past timeOut, then looks for
 * nods, shakes and side nods. Swing finds one half of a gesture, Complete joins two halves, and
 * both report through Tell. Tell also restarts the clock behind countdown, so the time limit runs
 * from the last message.
 */
#include "framework/head_gesture_detect.h"

#include <fmt/format.h>

#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

// Brings 0 to 360 onto -180 to 180, so that a small turn the other way stays small: 350 becomes
// -10.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

/// The turn from the baseline, the short way round: a head that crosses the seam at 180 degrees
/// keeps the sign of its turn.
float Relative(float angle, float baseline) {
  // Both angles come from Signed, so one correction is enough. From baseline 170 to angle -175 the
  // difference is -345, which becomes a turn of 15.
  const float value = angle - baseline;
  if (value > 180) return value - 360;
  if (value < -180) return value + 360;
  return value;
}

}  // namespace

void HeadGestureDetect::Describe(Schema<HeadGestureDetect>& schema) {
  // The event names repeat the strings that the Detect methods hand to Swing and Complete; rename
  // one and the other has to follow.
  schema.Field("nodSensitivity", &HeadGestureDetect::nodSensitivity)
      .Field("shakeSensitivity", &HeadGestureDetect::shakeSensitivity)
      .Field("leanSensitivity", &HeadGestureDetect::leanSensitivity)
      .Field("nodNeutralZone", &HeadGestureDetect::nodNeutralZone)
      .Field("shakeNeutralZone", &HeadGestureDetect::shakeNeutralZone)
      .Field("leanNeutralZone", &HeadGestureDetect::leanNeutralZone)
      .Field("timeOut", &HeadGestureDetect::timeOut)
      .Field("trackedHead", &HeadGestureDetect::trackedHead)
      .Field("trackerTarget", &HeadGestureDetect::trackerTarget)
      .Event("HeadTiltUp", &HeadGestureDetect::HeadTiltUp)
      .Event("HeadTiltDown", &HeadGestureDetect::HeadTiltDown)
      .Event("HeadNodUp", &HeadGestureDetect::HeadNodUp)
      .Event("HeadNodDown", &HeadGestureDetect::HeadNodDown)
      .Event("HeadFullNod", &HeadGestureDetect::HeadFullNod)
      .Event("HeadTurnLeft", &HeadGestureDetect::HeadTurnLeft)
      .Event("HeadTurnRight", &HeadGestureDetect::HeadTurnRight)
      .Event("HeadShakeLeft", &HeadGestureDetect::HeadShakeLeft)
      .Event("HeadShakeRight", &HeadGestureDetect::HeadShakeRight)
      .Event("HeadFullShake", &HeadGestureDetect::HeadFullShake)
      .Event("HeadLeanLeft", &HeadGestureDetect::HeadLeanLeft)
      .Event("HeadLeanRight", &HeadGestureDetect::HeadLeanRight)
      .Event("HeadNodLeft", &HeadGestureDetect::HeadNodLeft)
      .Event("HeadNodRight", &HeadGestureDetect::HeadNodRight)
      .Event("HeadFullSideNod", &HeadGestureDetect::HeadFullSideNod);
}

void HeadGestureDetect::Start() {
  if (!trackedHead) trackedHead = NodeRef();
  if (!trackerTarget) trackerTarget = NodeRef();
  // The pose at this moment is the rest position: a head that starts at pitch 20 must pass 30 to
  // count as tilted down.
  const Vec3 angles = trackedHead->LocalEuler();
  baselineX = Signed(angles.x);
  baselineY = Signed(angles.y);
  baselineZ = Signed(angles.z);
  doSomethingTime = Time::TimeSinceStart();
}

void HeadGestureDetect::Update() {
  if (!trackedHead) return;
  // Counts up, despite its name: seconds since the last message, or since Start before the first
  // one.
  countdown = static_cast<float>(Time::TimeSinceStart() - doSomethingTime);
  const Vec3 angles = trackedHead->LocalEuler();
  pitch = Signed(angles.x);
  yaw = Signed(angles.y);
  roll = Signed(angles.z);
  pitchAng = Relative(pitch, baselineX);
  yawAng = Relative(yaw, baselineY);
  rollAng = Relative(roll, baselineZ);
  // The frame has to end here. The relative angles were measured from the old baseline and would
  // set the flag just cleared again.
  if (HeldTooLong()) return;
  if (countdown > timeOut) nods = shakes = sideNods = 0;
  DetectNods();
  DetectShakes();
  DetectSideNods();
}

bool HeadGestureDetect::HeldTooLong() {
  if (countdown <= timeOut) return false;
  const struct {
    bool& flag;
    float& baseline;
    float angle;
    const char* message;
  } holds[] = {{tiltUp, baselineX, pitch, "head held high too long"},
               {tiltDown, baselineX, pitch, "head held low too long"},
               {turnLeft, baselineY, yaw, "head held left too long"},
               {turnRight, baselineY, yaw, "head held right too long"}};
  // The entries hold references, so clearing a flag and moving a baseline reach the members even
  // through a const entry. One pose is released per frame.
  for (const auto& hold : holds) {
    if (!hold.flag) continue;
    Log::Info(hold.message);
    hold.flag = false;
    hold.baseline = hold.angle;
    return true;
  }
  return false;
}

void HeadGestureDetect::Tell(std::string_view message, int count) {
  // A half gesture leaves count at -1, so the last argument is true only for whole gestures, whose
  // count starts at 1.
  if (trackerTarget) trackerTarget->SendEvent(message, count, count >= 0);
  doSomethingTime = Time::TimeSinceStart();
}

void HeadGestureDetect::Swing(bool out, bool back, bool& away, bool& done, std::string_view outMessage,
                              std::string_view backMessage) {
  // While away is set the out message is not repeated, however long the head stays out. The way
  // back counts only within timeOut of the last message.
  if (out && !away) {
    away = true;
    Tell(outMessage);
  } else if (away && back && countdown < timeOut) {
    away = false;
    done = true;
    Tell(backMessage);
  }
}

void HeadGestureDetect::Complete(bool& first, bool& second, int& count, std::string_view message) {
  if (!first || !second) return;
  // Clearing both halves makes each serve one whole gesture. Their order does not matter, and a
  // finished half waits for its partner.
  first = second = false;
  Tell(message, ++count);
}

void HeadGestureDetect::DetectNods() {
  Swing(pitchAng<-nodSensitivity, pitchAng> nodNeutralZone, tiltUp, nodUp, "HeadTiltUp", "HeadNodUp");
  Swing(pitchAng > nodSensitivity, pitchAng < nodNeutralZone, tiltDown, nodDown, "HeadTiltDown",
        "HeadNodDown");
  Complete(nodUp, nodDown, nods, "HeadFullNod");
}

// With the defaults, yaw 12 sets turnRight and 4 sets shakeRight; then -12 sets turnLeft and -4
// sets shakeLeft, which completes one full shake.
void HeadGestureDetect::DetectShakes() {
  Swing(yawAng > shakeSensitivity, yawAng < shakeNeutralZone, turnRight, shakeRight, "HeadTurnRight",
        "HeadShakeRight");
  Swing(yawAng<-shakeSensitivity, yawAng> - shakeNeutralZone, turnLeft, shakeLeft, "HeadTurnLeft",
        "HeadShakeLeft");
  Complete(shakeLeft, shakeRight, shakes, "HeadFullShake");
}

// Positive roll is a lean to the left, whereas positive yaw is a turn to the right.
void HeadGestureDetect::DetectSideNods() {
  Swing(rollAng<-leanSensitivity, rollAng> leanNeutralZone, leanRight, nodRight, "HeadLeanRight",
        "HeadNodRight");
  Swing(rollAng > leanSensitivity, rollAng < leanNeutralZone, leanLeft, nodLeft, "HeadLeanLeft",
        "HeadNodLeft");
  Complete(nodLeft, nodRight, sideNods, "HeadFullSideNod");
}

void HeadGestureDetect::HeadTiltUp() { Log::Info("tilt up"); }
// Logs the angle itself, not pitchAng, the turn from the baseline.
void HeadGestureDetect::HeadTiltDown() { Log::Info(fmt::format("tilt down at {}", pitch)); }
void HeadGestureDetect::HeadNodUp() { Log::Info(fmt::format("nod up {}", pitch)); }
void HeadGestureDetect::HeadNodDown() { Log::Info("nod down"); }
void HeadGestureDetect::HeadFullNod(int) { Log::Info("full nod"); }
void HeadGestureDetect::HeadTurnLeft() { Log::Info("turn left"); }
void HeadGestureDetect::HeadTurnRight() { Log::Info("turn right"); }
void HeadGestureDetect::HeadShakeLeft() { Log::Info("shake left"); }
void HeadGestureDetect::HeadShakeRight() { Log::Info("shake right"); }
void HeadGestureDetect::HeadFullShake(int) { Log::Info("full shake"); }
void HeadGestureDetect::HeadLeanLeft() { Log::Info("lean left"); }
void HeadGestureDetect::HeadLeanRight() { Log::Info("lean right"); }
void HeadGestureDetect::HeadNodLeft() { Log::Info("nod left"); }
void HeadGestureDetect::HeadNodRight() { Log::Info("nod right"); }
void HeadGestureDetect::HeadFullSideNod(int) { Log::Info("full side nod"); }

}  // namespace holdout
