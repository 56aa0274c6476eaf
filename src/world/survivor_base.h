#pragma once

#include "data/all_level_data.h"
#include "enemies/damage_type.h"
#include "framework/event_handler.h"
#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/ref.h"

namespace holdout {

class RoutePoint;
class SpriteRenderer;
template <class C>
class Schema;

enum class SurvivorType { NORMAL_SURVIVOR = 0, SOIDIER_SURVIVOR = 1, PLAYEER = 2 };

template <>
struct EnumNames<SurvivorType> {
  static constexpr EnumName<SurvivorType> kNames[] = {{"NORMAL_SURVIVOR", SurvivorType::NORMAL_SURVIVOR},
                                                      {"SOIDIER_SURVIVOR", SurvivorType::SOIDIER_SURVIVOR},
                                                      {"PLAYEER", SurvivorType::PLAYEER}};
};

/// The facing and edge direction of a route walker.
enum class eightDirt {
  none = 0,
  forward = 1,
  upperForward = 2,
  up = 3,
  upperBack = 4,
  back = 5,
  bottomBack = 6,
  down = 7,
  bottomForward = 8,
};

template <>
struct EnumNames<eightDirt> {
  static constexpr EnumName<eightDirt> kNames[] = {
      {"none", eightDirt::none},
      {"forward", eightDirt::forward},
      {"upperForward", eightDirt::upperForward},
      {"up", eightDirt::up},
      {"upperBack", eightDirt::upperBack},
      {"back", eightDirt::back},
      {"bottomBack", eightDirt::bottomBack},
      {"down", eightDirt::down},
      {"bottomForward", eightDirt::bottomForward},
  };
};

/// What a survivor's hit and win events carry: health as a share of the maximum.
struct PlayerEventArgs {
  float HpPercent = 0;
};

/// A survivor the zombies hunt: the gunner and the AI survivors derive from it. It takes every blow
/// dealt to survivors, tells the survivor manager of its death and raises a hit and a win event.
class SurvivorBase : public Component {
 public:
  static void Describe(Schema<SurvivorBase>& schema);

  float HP() const { return _hp; }
  float MaxHP() const { return _maxHP; }
  bool IsDeath() const { return _isDeath; }
  RoutePoint* StartPoint() const { return _startPoint.Get(); }
  RoutePoint* EndPoint() const { return _endPoint.Get(); }
  Node* GetSlider() const { return Slider.Get(); }
  SpriteRenderer* GetColorSlider() const { return ColorSlider.Get(); }

  /// Joins the survivor manager and takes the record's route; the kinds then set health.
  virtual void Init(SurvivorData data);
  /// Right after the survivor manager shows the survivor.
  virtual void SetSelfActive() {}
  /// Right before it hides the survivor.
  virtual void SetSelfUnActive() {}
  /// The single damage entry; the kind of damage does not change the result.
  virtual void GetHit(float damage, DamageType damageType);
  /// The reaction to a hit; here, the death test.
  virtual void HitAnima();
  virtual void GetHitByEnemy(float /*damage*/) {}
  virtual void GetHitPlayer(float /*damage*/, bool /*isLeft*/) {}
  /// Walks to a waypoint of the survivor's route group.
  virtual void MoveTo(int /*routeIndex*/) {}
  /// Regrows health a little every frame once no hit has come for a while.
  virtual void HPRecovery();

  /// The level has ended, won or lost.
  void GetWin();
  void SetHPPercent(float percent) { _hp = _maxHP * percent; }

  Ref<Node> HPBarFollowPoint;
  Ref<Node> PointerFollowPoint;
  EventHandler<PlayerEventArgs> HitHandler;
  EventHandler<PlayerEventArgs> WinHandler;
  float _hp = 0;
  /// The lowest health reached in the level, never below 0.
  float MinHP = 0;
  float _maxHP = -100;
  float _damage = 1;
  float _attRange = 3;
  float _beHitRecoveryTime = 2;
  float _hpRecoveryRate = 0.003f;
  SurvivorType _type = SurvivorType::NORMAL_SURVIVOR;
  bool _isDeath = false;
  float _beHitTimer = 0;
  Ref<Node> _shootPoint;
  Ref<Node> _weightPoint;
  Ref<Node> _headPoint;
  bool isMan = true;
  eightDirt currDirt = eightDirt::none;
  Ref<RoutePoint> _startPoint;
  Ref<RoutePoint> _endPoint;
  float _posRange = 0;
  int routeIndex = 0;
  bool readyToWork = false;
  Ref<Node> Slider;
  Ref<SpriteRenderer> ColorSlider;
};

}  // namespace holdout
