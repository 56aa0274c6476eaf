/*
 * Drives a crane car from point to point and keeps count of its riders. Start places the car and
 * sets up the first leg; Update then repeats a cycle of waiting, speeding up, arriving and
 * choosing the next leg. CallTexi breaks into that cycle by setting nextPointIndex to -1, which
 * stands for the trip to the pick-up point. Arrived and CanCatched are raised on arrival and stay
 * up for the length of the stop.
 */
#include "world/moving_crane_platform.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "animation/animator.h"
#include "audio/audio_source.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "physics/box_collider.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/enemy_start_point.h"
#include "world/prop_blast.h"

namespace holdout {
namespace {

/// A leg counts as driven this close to its end.
constexpr float kArrivalSlack = 0.01f;
// Scales Acc from a per-step gain to a per-second one: 0.03 becomes 1.8 units per second each
// second, so a Speed of 3 takes about 1.7 seconds to reach.
constexpr float kStepsPerSecond = 60;

Vec2 Flat(const Vec3& p) { return {p.x, p.y}; }

}  // namespace

void MovingCranePlatform::Describe(Schema<MovingCranePlatform>& schema) {
  schema.Inherit<PropBase>()
      .Field("RightName", &MovingCranePlatform::RightName)
      .Field("CatchArea", &MovingCranePlatform::CatchArea)
      .Field("CollisionArea", &MovingCranePlatform::CollisionArea)
      .Field("AllPoints", &MovingCranePlatform::AllPoints)
      .Field("StationPoints", &MovingCranePlatform::StationPoints)
      .Field("StartPoint", &MovingCranePlatform::StartPoint)
      .Field("Speed", &MovingCranePlatform::Speed)
      .Field("RouteID", &MovingCranePlatform::RouteID)
      .Field("RouteLayer", &MovingCranePlatform::RouteLayer)
      .Field("NeedChangeToStation", &MovingCranePlatform::NeedChangeToStation)
      .Field("Anima", &MovingCranePlatform::Anima)
      .Field("Platform", &MovingCranePlatform::Platform)
      .Field("StopTime", &MovingCranePlatform::StopTime)
      .Field("Acc", &MovingCranePlatform::Acc)
      .Field("IsActive", &MovingCranePlatform::IsActive)
      .Field("MaxCatchedCount", &MovingCranePlatform::MaxCatchedCount)
      .Field("NeedLoopAudio", &MovingCranePlatform::NeedLoopAudio);
}

void MovingCranePlatform::Start() {
  InitBase();
  if (NeedLoopAudio)
    if (MyAudioManager* audio = MyAudioManager::Instance()) {
      moveLoop = Ref<AudioSource>(
          audio->Play(std::string(AudioName::ElevatorMoveLoop), GetNode().Position(), false, true));
      // The loop is kept as a silent source when the car starts inactive; CallTexi plays it later.
      if (AudioSource* loop = moveLoop.Get()) {
        loop->Stop();
        if (IsActive) loop->Play();
      }
    }
  currSpeed = 0;
  stopTimer = 0;
  if (Collider* area = CatchArea.Get())
    area->GetNode().AddComponent<MovingCranePlatformListener>()->SetOwner(this);
  // The pick-up point becomes a station only on request, and it is tied to this car and its route
  // before its Init runs.
  if (NeedChangeToStation)
    if (Node* start = StartPoint.Get()) {
      auto* station = start->AddComponent<EnemyStartPoint>();
      station->ChangeToStation(Ref<MovingCranePlatform>(this), RouteID, RouteLayer);
      station->Init();
    }
  if (Node* moving = Platform.Get(); moving && StartPoint) moving->SetPosition(StartPoint->Position());
  prevPoint = StartPoint ? StartPoint->Position() : GetNode().Position();
  // With no usable first point the leg has zero length and the car has nowhere to go yet.
  nextPoint = AllPoints.empty() || !AllPoints[0] ? prevPoint : AllPoints[0]->Position();
  nextPointIndex = 0;
  right = false;
  if (Animator* clips = Anima.Get()) clips->SetBool(RightName, right);
}

void MovingCranePlatform::Update() {
  Node* moving = Platform.Get();
  if (!IsActive || !moving) return;
  const float dt = Time::DeltaTime();
  const Vec2 leg = Flat(nextPoint) - Flat(prevPoint);
  dist = glm::length(leg);
  // Guards the division: a leg of zero length gives no direction instead of an invalid one.
  direction = dist > 0 ? leg / dist : Vec2(0, 0);
  // The timer restarts at each arrival, so the car waits StopTime seconds before every leg, the
  // first included. Returning here leaves Arrived and CanCatched standing for the whole stop.
  if (stopTimer < StopTime) {
    stopTimer += dt;
    return;
  }
  Arrived = false;
  CanCatched = false;
  if (currSpeed <= Speed) currSpeed = std::min(currSpeed + Acc * dt * kStepsPerSecond, Speed);
  moving->Translate(Vec3(direction * currSpeed * dt, 0));
  // Arrival is judged by the distance covered since prevPoint, not by nearness to the target: a
  // leg of 10 ends at 9.99, and a long frame that overshoots still ends it.
  if (glm::length(Flat(moving->Position()) - Flat(prevPoint)) < dist - kArrivalSlack) return;
  // The called trip is over: riders may board, and the loop starts again from the first point.
  if (nextPointIndex < 0) {
    prevPoint = StartPoint ? StartPoint->Position() : prevPoint;
    CanCatched = true;
    nextPointIndex = 0;
  } else {
    const Ref<Node>& reached = AllPoints[static_cast<size_t>(nextPointIndex)];
    if (std::find(StationPoints.begin(), StationPoints.end(), reached) != StationPoints.end()) {
      Arrived = true;
      // Riders get off at a station, so the next trip starts with all its room.
      currCatchedCount = 0;
    }
    if (reached) prevPoint = reached->Position();
    // Wraps round the loop: with four points, index 3 is followed by 0.
    nextPointIndex = (nextPointIndex + 1) % static_cast<int>(AllPoints.size());
  }
  PlayAt(AudioName::ElevatorTurn, *moving);
  if (const Node* next = AllPoints[static_cast<size_t>(nextPointIndex)].Get()) nextPoint = next->Position();
  currSpeed = 0;
  stopTimer = 0;
  FlipRight();
}

void MovingCranePlatform::FlipRight() {
  right = !right;
  if (Animator* clips = Anima.Get()) clips->SetBool(RightName, right);
}

void MovingCranePlatform::CallTexi() {
  IsActive = true;
  if (AudioSource* loop = moveLoop.Get(); loop && !loop->IsPlaying()) loop->Play();
  // The car is switched on even when the call changes nothing else, as when it is already coming
  // or has riders.
  if (nextPointIndex < 0 || currCatchedCount > 0) return;
  currSpeed = 0;
  // The leg starts where the car is now, because Update measures the distance covered from
  // prevPoint.
  prevPoint = Platform ? Platform->Position() : prevPoint;
  nextPoint = StartPoint ? StartPoint->Position() : prevPoint;
  nextPointIndex = -1;
  // A car that is standing was already flipped on arrival, so only one called back in mid-leg
  // flips here. The standing car also finishes its stop first.
  if (stopTimer >= StopTime) FlipRight();
}

bool MovingCranePlatform::Catch(EnemyBase*) {
  // With room for 5, the sixth rider is refused and the count stays at 5.
  if (currCatchedCount >= MaxCatchedCount) return false;
  ++currCatchedCount;
  return true;
}

Vec2 MovingCranePlatform::GetRandomCatchPos() {
  const auto* floor = dynamic_cast<const BoxCollider*>(CollisionArea.Get());
  if (!floor) return Platform ? Flat(Platform->Position()) : Flat(GetNode().Position());
  const Vec3 at = floor->GetNode().Position();
  // Half of this reach is used on each side: a floor 4 wide with no x offset gives 2, so x lands
  // within 1 of the node and riders keep off the edges.
  const float a = floor->Offset().x + floor->Size().x * 0.5f;
  const float x = at.x + GetRandom(-a * 0.5f, a * 0.5f);
  const float y = at.y + floor->Offset().y + floor->Size().y * 0.5f;
  return {x, y};
}

}  // namespace holdout
