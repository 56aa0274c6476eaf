#pragma once

#include <array>

#include "scene/enum_names.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "world/object_base.h"

namespace holdout {

class CircleCollider;
template <class C>
class Schema;

/// The kinds of level marker. Kinds 4 to 8 are named but no marker carries them.
enum class RoutePointType {
  EnemyStartPoint = 0,
  JumpFallPoint = 1,
  DownFallPoint = 2,
  SpecialPoint = 3,
  TrunPoint = 4,
  JumpPointA = 5,
  JumpPointB = 6,
  BlinkPointA = 7,
  BlinkPointB = 8,
  EnemyAttackPoint = 9,
  SurvivorStartPoint = 10,
  CameraStartPoint = 11,
  NGPoint = 12,
};

template <>
struct EnumNames<RoutePointType> {
  static constexpr EnumName<RoutePointType> kNames[] = {
      {"EnemyStartPoint", RoutePointType::EnemyStartPoint},
      {"JumpFallPoint", RoutePointType::JumpFallPoint},
      {"DownFallPoint", RoutePointType::DownFallPoint},
      {"SpecialPoint", RoutePointType::SpecialPoint},
      {"TrunPoint", RoutePointType::TrunPoint},
      {"JumpPointA", RoutePointType::JumpPointA},
      {"JumpPointB", RoutePointType::JumpPointB},
      {"BlinkPointA", RoutePointType::BlinkPointA},
      {"BlinkPointB", RoutePointType::BlinkPointB},
      {"EnemyAttackPoint", RoutePointType::EnemyAttackPoint},
      {"SurvivorStartPoint", RoutePointType::SurvivorStartPoint},
      {"CameraStartPoint", RoutePointType::CameraStartPoint},
      {"NGPoint", RoutePointType::NGPoint},
  };
};

/// A marker placed in a level: a kind, a number within the kind and a trigger circle that walkers
/// pass through. The registry of the mounted level lists it.
class RoutePointBase : public ObjectBase {
 public:
  static void Describe(Schema<RoutePointBase>& schema);

  RoutePointType Type() const { return _type; }
  /// Registers the marker with the level's registry and makes its circle a trigger.
  void Init();

  RoutePointType _type = RoutePointType::EnemyStartPoint;
  /// The number within the kind; a start marker's is the route index of the enemies starting there.
  int RoutePointID = 0;
  Ref<CircleCollider> _collider;

 protected:
  explicit RoutePointBase(RoutePointType kind) : kind_(kind) {}
  /// Each marker writes its kind whenever it is enabled, so one added at run time has it at once.
  void OnEnable() override { _type = kind_; }

 private:
  RoutePointType kind_;
};

/// A place the bosses roam between; a signed one starts the blue boss's fight.
class SpecialPoint final : public RoutePointBase {
 public:
  static void Describe(Schema<SpecialPoint>& schema);
  SpecialPoint() : RoutePointBase(RoutePointType::SpecialPoint) {}

  bool SpecialSign = false;
};

/// Where the gunner stands at the start of the level.
class SurvivorStartPoint final : public RoutePointBase {
 public:
  static void Describe(Schema<SurvivorStartPoint>& schema);
  SurvivorStartPoint() : RoutePointBase(RoutePointType::SurvivorStartPoint) {}
};

/// Where the camera rig starts.
class CameraStartPoint final : public RoutePointBase {
 public:
  static void Describe(Schema<CameraStartPoint>& schema);
  CameraStartPoint() : RoutePointBase(RoutePointType::CameraStartPoint) {}

  /// The corners of a main camera's view standing here: top left, top right, bottom left, bottom right.
  std::array<Vec3, 4> GetCorners() const;
};

/// The tutorial's places, by the step that points at them.
enum class NGPointIndex {
  Shoot_Point_1 = 0,
  Shoot_Point_2 = 1,
  Oil_Point_1 = 2,
  Oil_Point_2 = 3,
  Ball_Point_1 = 4
};

template <>
struct EnumNames<NGPointIndex> {
  static constexpr EnumName<NGPointIndex> kNames[] = {{"Shoot_Point_1", NGPointIndex::Shoot_Point_1},
                                                      {"Shoot_Point_2", NGPointIndex::Shoot_Point_2},
                                                      {"Oil_Point_1", NGPointIndex::Oil_Point_1},
                                                      {"Oil_Point_2", NGPointIndex::Oil_Point_2},
                                                      {"Ball_Point_1", NGPointIndex::Ball_Point_1}};
};

/// A place the tutorial's hand points at; its number is its tutorial place.
class NGPoint final : public RoutePointBase {
 public:
  static void Describe(Schema<NGPoint>& schema);
  NGPoint() : RoutePointBase(RoutePointType::NGPoint) {}

  NGPointIndex currNGPoint = NGPointIndex::Shoot_Point_1;

 protected:
  void OnEnable() override {
    RoutePointBase::OnEnable();
    RoutePointID = static_cast<int>(currNGPoint);
  }
};

}  // namespace holdout
