#pragma once

#include <vector>

#include "enemies/damage_type.h"
#include "enemies/enemy_part.h"
#include "scene/enum_names.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "world/object_base.h"
#include "world/prop_type.h"

namespace holdout {

class Collider;
class EnemyBase;
class Node;
template <class C>
class Schema;

/// Whether a prop goes off when it is shot or when it is tapped.
enum class PropTriggerType { HIT = 0, TAP = 1 };

template <>
struct EnumNames<PropTriggerType> {
  static constexpr EnumName<PropTriggerType> kNames[] = {{"HIT", PropTriggerType::HIT},
                                                         {"TAP", PropTriggerType::TAP}};
};

/// The base of the things a level places that the player sets off or zombies wreck: barrels, mines,
/// cars, hazards, barricades and the carriers. Each kind overrides the damage entries it answers to.
class PropBase : public ObjectBase {
 public:
  static void Describe(Schema<PropBase>& schema);

  PropType Type() const { return _type; }
  bool IsDeath() const { return _currHp <= 0; }
  /// Whether it has gone off.
  bool HasActive() const { return hasActive; }

  /// Registers with the prop registry: under the registry's object unless it must stay where it is.
  virtual void Init();
  /// A zombie's blow; only barricades take it.
  virtual void GetHit(EnemyPart /*part*/, float /*damage*/, DamageType /*damageType*/) {}
  /// A shot (the rope number, else 0), a blast or a tap.
  virtual void GetHit(int /*index*/, DamageType /*type*/) {}
  /// A hazard's first landing, when it shakes: the big shake, then the small ones of `ShockUpdate`.
  void FirstLanding();
  /// The small shakes that follow a hazard's first landing.
  virtual void ShockUpdate();
  virtual void Shock();
  virtual void ShockBig();
  /// Turns a completed tap on the prop's own collider into `GetHit(0, boom)`.
  virtual void TapCheck();
  /// The prop goes off.
  virtual void Active() {}
  /// Hit points from the placement marker.
  virtual void SetHP(int /*HP*/) {}
  /// Scene triggers switch a prop off, on again, or make it all but indestructible.
  virtual void UnenableProp() {}
  virtual void EnableProp() {}
  virtual void InvincibleProp() {}

  /// Registration of a prop made and placed by other means: its draws are kept for replays.
  void InitBase();
  void ActiveByReplay() { Active(); }

  float _attRange = 2;
  PropType _type = PropType::DRUM;
  float _damage = 100;
  float _power = 1;
  float _hp = 0;
  float _currHp = 0;
  float _propDamage = 1;
  bool hasActive = false;
  Ref<Node> BoomPoint;
  bool readyToWork = true;
  PropTriggerType triggerType = PropTriggerType::HIT;
  std::vector<Ref<EnemyBase>> _hitedEnemys;
  bool isTouchStart = false;
  bool isTouched = false;
  Vec2 touchPoint{0, 0};
  bool NeedShock = false;
  Ref<Node> ShockCollider;
  bool shockFirst = false;
  float shockInvoke = 0.15f;
  float shockTimer = 0;
  int shockTotalCount = 10;
  int currShockCount = 0;
  bool NeedSetThere = false;

 protected:
  /// The blast's centre: `BoomPoint` when the template has one, else the prop itself.
  Vec3 BoomPosition() const;
  /// The collider on the prop's own object, which shots and taps meet.
  Collider* OwnCollider() const;
  /// Appends the enemy unless this prop has already hurt it; false when it has.
  bool FirstHitOn(EnemyBase* enemy);
  /// A hazard landing on a zombie's part: the zombie behind it is hurt once by this prop.
  void Crush(Collider& part, const Vec3& at, float power);
};

}  // namespace holdout
