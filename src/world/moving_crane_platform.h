#pragma once

#include <string>
#include <vector>

#include "framework/animator_listener.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "world/prop_base.h"

namespace holdout {

class Animator;
class AudioSource;
class Collider;
class EnemyBase;
class Node;
template <class C>
class Schema;

/// A crane car that shuttles along a loop of points: zombies wait for it at its pick-up point, ride
/// it and get off where it stops at a station.
class MovingCranePlatform final : public PropBase {
 public:
  static void Describe(Schema<MovingCranePlatform>& schema);

  /// Asks the car to its pick-up point, unless riders are aboard or it is already coming.
  void CallTexi();
  /// Counts one more rider while the trip has room.
  bool Catch(EnemyBase* eb);
  void UnCatch() { currCatchedCount = 0; }
  /// Where a new rider stands: a recorded draw along the top of the floor.
  Vec2 GetRandomCatchPos();

  std::string RightName = "Right";
  Ref<Collider> CatchArea;
  Ref<Collider> CollisionArea;
  std::vector<Ref<Node>> AllPoints;
  std::vector<Ref<Node>> StationPoints;
  Ref<Node> StartPoint;
  float Speed = 3;
  int RouteID = 0;
  int RouteLayer = 1;
  bool NeedChangeToStation = false;
  Ref<Animator> Anima;
  Ref<Node> Platform;
  float StopTime = 1.5f;
  float Acc = 0.03f;
  bool IsActive = true;
  int MaxCatchedCount = 5;
  bool NeedLoopAudio = true;
  /// The car stands at a station point: riders get off.
  bool Arrived = false;
  /// The car stands at its pick-up point and takes riders.
  bool CanCatched = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  void FlipRight();

  float currSpeed = 0;
  float stopTimer = 0;
  Vec2 direction{0, 0};
  float dist = 0;
  int currCatchedCount = 0;
  int nextPointIndex = 0;
  Vec3 prevPoint{0, 0, 0};
  Vec3 nextPoint{0, 0, 0};
  bool right = false;
  Ref<AudioSource> moveLoop;
};

/// Marks the car's catch box, by which zombies find the car they stand on.
class MovingCranePlatformListener final : public AnimatorListener<MovingCranePlatform> {
 public:
  static void Describe(Schema<MovingCranePlatformListener>&) {}
  bool Catch(EnemyBase* eb) { return GetOwner() && GetOwner()->Catch(eb); }
};

}  // namespace holdout
