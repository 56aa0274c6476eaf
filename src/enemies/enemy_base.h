#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bosses/derivatives_type.h"
#include "enemies/damage_type.h"
#include "enemies/enemy_hit_type.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_type.h"
#include "enemies/special_start_type.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "scene/routine.h"
#include "world/object_base.h"
#include "world/survivor_base.h"

namespace holdout {

class Collider;
class DownFallPoint;
class EnemyAttackPoint;
class EnemyController;
class EnemyStartPoint;
class MovingCranePlatform;
class Parachute;
class Skeleton;
class SpriteRenderer;
class Tombstone;
struct CheckObsValue;
struct EnemyData;
struct ItemData;
template <class C>
class Schema;

/// The model that every zombie and boss implements: health, shield, reach, speed, its place on the
/// route and its entry carrier. It sets an enemy up from a wave item and takes every hit; the enemy
/// classes override the virtual steps they need.
class EnemyBase : public ObjectBase {
 public:
  static void Describe(Schema<EnemyBase>& schema);

  float HP() const { return _hp; }
  bool IsDeath() const { return _isDeath; }
  EnemyHitType FinalBehitPart() const { return _finalBehitPart; }

  // Set-up and derivatives.
  virtual void SetDerivatives(float hp);
  /// Set-up from a wave item; every class calls it within its own.
  virtual void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
                    int baseOrderCount);
  /// Set-up of an enemy that another one spawns at a position.
  virtual void Init(Vec3 pos, const EnemyData& enemyData, bool needMove, int typeSet, int baseOrderCount);
  virtual void SetHPBarlayer();

  // Entry carriers.
  virtual void CheckCarCanCatched();
  virtual void CheckCarArrived();
  virtual void ChangeToMoveState();
  virtual void StartParachute();
  virtual void EndParachute();
  virtual void ParachuteUpdata();
  virtual void StartTombstone();
  virtual void EndTombstone();
  virtual void TombstoneUpdata();
  virtual void ProductDerivatives(DerivativesType type);

  // Damage.
  /// The single damage entry: 1 when dead after the hit, 0 alive, -1 already dead.
  virtual int GetHit(EnemyPart part, float damage, Vec3 pos, Vec3 dirct, float power, DamageType damageType);
  virtual void PlayBeHitSound(Vec3 pos);
  virtual void SetBodyFree();
  virtual void RemoveAllCollider();
  virtual void HitCheck();

  // Falls, platforms and markers.
  virtual void CheckFall();
  virtual void Fall();
  virtual void CheckPlatFormCatch(Collider& collision);
  virtual void CheckLandWhenCatch();
  virtual void ReleaseCheckPlatFormCatch(Collider& collision);
  virtual void TriggerCheck(Collider& collision);
  virtual void OnDown();
  virtual void OnDeath();

  // Shield and part damage.
  virtual void ShieldGetHit(float damage);
  virtual void ShieldPhysics();
  virtual void CheckLand();
  virtual void BoomGetHit(Vec3 pos, float power);
  virtual void HeadGetHit(float damage);
  virtual void ArmGetHit(float damage, bool isLeft);
  virtual void LegGetHit(float damage, bool isLeft);
  virtual void BodyGetHit(float damage);
  /// Lets a class claim a bullet hit before the part damage (balloons, ropes).
  virtual bool SpecialCheck(EnemyPart part, float damage);
  virtual void GetHitByPhysics(float power);
  virtual void ShieldDeath();
  /// Blood of size 1 to 4: survivor shots and bullets, a hit or a kill.
  virtual void AddParticles(EnemyPart part, Vec3 pos, Vec3 dirct, int size);

  // Shared helpers.
  bool BossWarningCheck() const;
  /// Links a hit collider back to this enemy.
  void SetCollider(Collider* collider);
  void SetSkinByName(std::string_view name);
  /// Makes a dead body inert: no body component, no rigid body, no root collider.
  void RelieveSelf();
  /// Puts every renderer below `parent` on a sorting layer and shifts its order.
  void SetLayer(int orderInLayer, Node& parent, std::string_view layerName);
  /// Every sprite below `parent` shows outside sprite masks.
  void SetMaskable(Node& parent);
  /// A boss's death: spawning stops, the rest die, and the death is reported 3 s later.
  void SelfDeath();
  void CheckDeathWhenPlayerLeft();
  void StartShiedDisAppear();

  // Frame step of the enemies with a body component.
  void BaseUpdate();
  void CheckLeavePlatform();
  void MoveUp(const CheckObsValue& value);
  void AccBandsUpdate();
  void InitColorSys();

  // Bars.
  void HpCheckChanged();
  void ChangeHpBar();
  void ChangeShieldHpBar();
  void HPBarHide();
  void CheckObsWhenDeath();

  Vec3 Position() const;
  /// The running level's factor on enemy health and on the registry's kill hits; 1 outside a level.
  static float LevelHPRate();

  // Fields in the model's order; content sets the points, bars and flags.
  Ref<Skeleton> _animation;
  bool IsDe = false;
  Ref<EnemyController> _controller;
  float _hp = 0;
  float _preHP = 0;
  float _maxHP = 30;
  float _damage = 1;
  float _attRange = 1;
  float MaxAttackRange = 2;
  float _speed = 1;
  float _baseSpeed = 0;
  float _speedRate = 1;
  float _bandsSpeedRate = 1;
  float _targetBandSpeedRate = 1;
  bool _isAccing = false;
  std::string _accColor = "EB8534FF";
  float _accSpeed = 1.5f;
  bool _isDeeing = false;
  std::string _deeColor = "44C7E1FF";
  float _deeSpeed = 0.45f;
  bool _isColorGo = false;
  std::vector<Ref<SpriteRenderer>> _allACCSpriteRenderers;
  std::vector<Color> _allACCStartColor;
  bool _isDeath = false;
  Ref<Node> HPSlider;
  Ref<SpriteRenderer> HPSliderBG;
  Ref<SpriteRenderer> HPSliderFront;
  Ref<Node> ShieldHPSlider;
  Ref<SpriteRenderer> ShieldHPSliderBG;
  Ref<SpriteRenderer> ShieldHPSliderFront;
  float _hpBarHoldTime = 3;
  bool _hpBarNeedShow = false;
  float _hpBarShowSpeed = 3.5f;
  float _hpBarHoldSpeed = 1.25f;
  float _hpBarHoldTimer = 0;
  Ref<Node> Shied;
  float ShiedHPPercent = 1;
  float currShiedHP = 0;
  bool HeadProduct = false;
  int orderInLayer = 0;
  bool _isKickBack = false;
  float _bodyHitRate = 0;
  float _ArmHitRate = 0;  // NOLINT(bugprone-reserved-identifier): the name templates give it
  float _LegHitRate = 0;  // NOLINT(bugprone-reserved-identifier): the name templates give it
  EnemyType _type = EnemyType::NORMAL_WOMAN_ZOMBIE;
  Ref<Node> WeightCenter;
  Ref<Node> HeadShootPoint;
  Ref<Node> HeadPoint;
  Ref<Node> FootPoint;
  Ref<Node> WeightPart;
  Ref<EnemyAttackPoint> _hitTargetAgent;
  eightDirt currDirt = eightDirt::none;
  Ref<Node> startPos;
  Ref<Node> prevPos;
  Ref<Node> nextPos;
  Ref<Node> finalPos;
  bool isDown = false;
  bool isFlying = false;
  float currDist = 0;
  float acceleration = 0;
  int routeIndex = 0;
  EnemyHitType _finalBehitPart = EnemyHitType::HEADSHOOT;
  float boomPower = 0;
  bool readyToWork = false;
  bool needMove = false;
  int _skinType = 0;
  float _burningTime = 5;
  float _burningTimer = 0;
  float _animatorSpeed = 0;
  float startScaleX = 0;
  int _baseOrderCount = 0;
  bool _needBeHit = false;
  DamageType _hitType = DamageType::buttle;
  float _attackNextInvoke = 0;
  float _attackInvokeTimer = 0;
  float _attackInvokeFloat = 0;
  Vec2 _boomPoint{0, 0};
  bool NeedStiff = false;
  bool _isRaging = false;
  Vec2 _checkedNormal{0, 1};
  float _colliderRat = 0;
  float _gRate = 0;
  bool _highSlope = false;
  bool _isMan = true;
  bool _isBoss = false;
  bool _canGetPhysicsBullet = true;
  float _leftArmHP = 1;
  float _rightArmHP = 1;
  bool _needJump = false;
  Vec2 _jumpPower{1, 1};
  std::vector<Ref<DownFallPoint>> _triggedDownFallPointList;
  Ref<Node> _headCollider;
  Ref<Node> _catchPlatform;
  Vec3 _platfromOffset{0, 0, 0};
  Vec3 _platfromStartPoint{0, 0, 0};
  bool _isCarring = false;
  bool _isWaittingForCar = false;
  Ref<MovingCranePlatform> _waittedCar;
  Ref<EnemyStartPoint> _station;
  std::vector<Ref<Collider>> _ignoreTriggerCollider;
  Ref<Parachute> _carringParachute;
  SpecialStartType _specialStartType = SpecialStartType::None;
  Ref<Tombstone> _carringTombstone;
  Ref<Node> SpriteRoot;
  std::vector<Ref<EnemyBase>> Derivatives;
  bool _shieldHasDeath = false;
  bool _headHasDeath = false;
  bool _bodyHasDeath = false;
  bool _frontArmHasDeath = false;
  bool _backArmHasDeath = false;
  bool _frontLegHasDeath = false;
  bool _backLegHasDeath = false;
  float checkTimer = 0;

 protected:
  void OnTriggerEnter(Collider& collision) override;
  void OnTriggerExit(Collider& collision) override;

  /// The enemy's own rigid body's gravity scale; 0 without one.
  float GravityScale() const;
  void SetGravityScale(float scale);
  void SetRootColliderEnabled(bool enabled);

 private:
  Routine DelayedBeHitSound(Vec3 pos);
  Routine ShiedDisAppear();
  Routine DeathInvoke();
  Routine StartSetBodyFree();
  /// The depth-first walk of SetMaskable: this node's sprite and every one below it.
  void SetClipMaskAble(Node& node);
  void SetUpBar(Node* bar, Ref<SpriteRenderer>& background, Ref<SpriteRenderer>& front);
  void FadeBar(Ref<SpriteRenderer>& background, Ref<SpriteRenderer>& front);
  void StartEntry(const ItemData& data, int baseOrderCount);
  void LandFromParachute();
  void LandFromTombstone();
  /// Back under the registry's node.
  void ReturnToRegistry();
  void ShowBars();
};

}  // namespace holdout
