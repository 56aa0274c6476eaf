#pragma once

#include <string_view>

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class Node;

/// The developers' head-gesture demo: it watches a tracked head's angles and tells its target of tilts,
/// turns and leans, and of nods, shakes and side nods made of them.
class HeadGestureDetect final : public Component {
 public:
  static void Describe(Schema<HeadGestureDetect>& schema);

  // Degrees a head must move to count, and back within to end the gesture.
  float nodSensitivity = 10;
  float shakeSensitivity = 10;
  float leanSensitivity = 10;
  float nodNeutralZone = 5;
  float shakeNeutralZone = 5;
  float leanNeutralZone = 5;
  float timeOut = 3;  // seconds
  Ref<Node> trackedHead;
  Ref<Node> trackerTarget;

  float countdown = 0;
  float baselineX = 0, baselineY = 0, baselineZ = 0;
  float pitch = 0, yaw = 0, roll = 0;
  double doSomethingTime = 0;
  bool tiltUp = false, tiltDown = false, nodUp = false, nodDown = false;
  bool turnLeft = false, turnRight = false, shakeLeft = false, shakeRight = false;
  bool leanLeft = false, leanRight = false, nodLeft = false, nodRight = false;
  int nods = 0, shakes = 0, sideNods = 0;
  float pitchAng = 0, yawAng = 0, rollAng = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Tell(std::string_view message, int count = -1);
  /// Ends the frame's work when the head was held away too long and its baseline moved.
  bool HeldTooLong();
  /// One half of a gesture: swinging `out` sets `away`; coming `back` in time sets `done`.
  void Swing(bool out, bool back, bool& away, bool& done, std::string_view outMessage,
             std::string_view backMessage);
  /// Both halves make the whole gesture, counted.
  void Complete(bool& first, bool& second, int& count, std::string_view message);
  void DetectNods();
  void DetectShakes();
  void DetectSideNods();

  // The target's own handlers of what it is told.
  void HeadTiltUp();
  void HeadTiltDown();
  void HeadNodUp();
  void HeadNodDown();
  void HeadFullNod(int);
  void HeadTurnLeft();
  void HeadTurnRight();
  void HeadShakeLeft();
  void HeadShakeRight();
  void HeadFullShake(int);
  void HeadLeanLeft();
  void HeadLeanRight();
  void HeadNodLeft();
  void HeadNodRight();
  void HeadFullSideNod(int);
};

}  // namespace holdout
