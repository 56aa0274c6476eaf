/*
 * Sets an enemy up from a wave item and holds the helpers its classes share for colliders, draw
 * order and masks. Init resets state, scales health, speed and damage by the level and the
 * player's assessment, finds the start point of the route and ends in StartEntry, which puts the
 * enemy on a crane platform, a tombstone or a parachute if the start point asks for one. The entry
 * steps are virtual, so control passes from here into the enemy's class. Many of the steps are
 * empty here and take effect only where a class overrides them.
 */
#include "enemies/enemy_base.h"

#include "animation/skeleton.h"
#include "data/all_level_data.h"
#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/user_level_manager.h"
#include "enemies/enemy_manager.h"
#include "enemies/sheild_listener.h"
#include "enemies/zombie_controller.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/sorting_layers.h"
#include "graphics/renderer.h"
#include "graphics/sprite_renderer.h"
#include "physics/box_collider.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/enemy_start_point.h"
#include "world/parachute.h"
#include "world/prop_manager.h"
#include "world/route_point_manager.h"
#include "world/tombstone.h"
#include "zombies/enemy_controller.h"

namespace holdout {

namespace {

/// The boss kinds that start without the boss warning.
constexpr EnemyType kBossesWithoutWarning[] = {EnemyType::SPERRY_BALL_TURRET_BOSS_LEVEL2,
                                               EnemyType::ZOMBIE_WOMAN_WAITRESS_BOSS,
                                               EnemyType::BLURMAN_BOSS_LEVEL2};

/// The first component of type T on `node` or, climbing, on one of its ancestors.
template <class T>
T* FindUp(Node* node) {
  return node ? node->GetComponentInParent<T>() : nullptr;
}

/// Every component of type T strictly below `parent`, depth first.
template <class T>
void BelowOnly(Node& parent, std::vector<T*>& out) {
  // The walk starts at the children, so a component on `parent` itself is not collected.
  for (Node* child : parent.Children()) child->GetComponentsInChildren(out, true);
}

}  // namespace

void EnemyBase::Describe(Schema<EnemyBase>& schema) {
  schema.Field("HPSlider", &EnemyBase::HPSlider);
  schema.Field("HPSliderBG", &EnemyBase::HPSliderBG);
  schema.Field("HPSliderFront", &EnemyBase::HPSliderFront);
  schema.Field("ShieldHPSlider", &EnemyBase::ShieldHPSlider);
  schema.Field("ShieldHPSliderBG", &EnemyBase::ShieldHPSliderBG);
  schema.Field("ShieldHPSliderFront", &EnemyBase::ShieldHPSliderFront);
  schema.Field("Shied", &EnemyBase::Shied);
  schema.Field("ShiedHPPercent", &EnemyBase::ShiedHPPercent);
  schema.Field("HeadProduct", &EnemyBase::HeadProduct);
  schema.Field("NeedStiff", &EnemyBase::NeedStiff);
  schema.Field("WeightCenter", &EnemyBase::WeightCenter);
  schema.Field("HeadShootPoint", &EnemyBase::HeadShootPoint);
  schema.Field("HeadPoint", &EnemyBase::HeadPoint);
  schema.Field("FootPoint", &EnemyBase::FootPoint);
  schema.Field("WeightPart", &EnemyBase::WeightPart);
  schema.Field("SpriteRoot", &EnemyBase::SpriteRoot);
  schema.Field("_headCollider", &EnemyBase::_headCollider);
  schema.Field("_isMan", &EnemyBase::_isMan);
  schema.Field("_isBoss", &EnemyBase::_isBoss);
  schema.Field("_canGetPhysicsBullet", &EnemyBase::_canGetPhysicsBullet);
  schema.Field("_attRange", &EnemyBase::_attRange);
  schema.Field("MaxAttackRange", &EnemyBase::MaxAttackRange);
  schema.Field("_bodyHitRate", &EnemyBase::_bodyHitRate);
  schema.Field("_ArmHitRate", &EnemyBase::_ArmHitRate);
  schema.Field("_LegHitRate", &EnemyBase::_LegHitRate);
  schema.Field("_burningTime", &EnemyBase::_burningTime);
}

Vec3 EnemyBase::Position() const { return GetNode().Position(); }

// Falls back to 1 when there is no store or no level, so health can be multiplied by the result
// without a check.
float EnemyBase::LevelHPRate() {
  const GameDataManager* store = GameDataManager::GetInstance();
  const LevelData* level = store ? store->GetLevelData(-1) : nullptr;
  return level ? level->LevelHPRate : 1;
}

float EnemyBase::GravityScale() const {
  const Rigidbody* body = GetComponent<Rigidbody>();
  return body ? body->GravityScale() : 0;
}

void EnemyBase::SetGravityScale(float scale) {
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetGravityScale(scale);
}

void EnemyBase::SetRootColliderEnabled(bool enabled) {
  if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(enabled);
}

// References already set are kept and only missing ones are searched for: the background on the
// bar or its ancestors, the front on the bar or below it.
void EnemyBase::SetUpBar(Node* bar, Ref<SpriteRenderer>& background, Ref<SpriteRenderer>& front) {
  if (!bar) return;
  if (!background) background = FindUp<SpriteRenderer>(bar);
  if (!front) front = bar->GetComponentInChildren<SpriteRenderer>(true);
  // A bar starts invisible and shows itself once health changes.
  for (Ref<SpriteRenderer>* sprite : {&background, &front})
    if (*sprite) (*sprite)->SetColor((*sprite)->GetColor().WithAlpha(0));
}

// The order matters: the gravity scale is saved before an entry can zero it, _type is set before
// the boss check, and _station is found before the draw order and the entry that rely on it.
void EnemyBase::Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
                     int baseOrderCount) {
  _objectType = ObjectType::Enemy;
  AddObject();

  _carringParachute = nullptr;
  _ignoreTriggerCollider.clear();
  _platfromOffset = _platfromStartPoint = Vec3(0);
  _catchPlatform = nullptr;
  _skinType = typeSet;

  _animation = GetComponent<Skeleton>();
  _triggedDownFallPointList.clear();
  _controller = GetComponent<EnemyController>();
  this->needMove = needMove;

  SetUpBar(HPSlider.Get(), HPSliderBG, HPSliderFront);
  SetUpBar(ShieldHPSlider.Get(), ShieldHPSliderBG, ShieldHPSliderFront);

  if (EnemyManager* registry = EnemyManager::Instance()) registry->Add(this);

  _needJump = false;
  routeIndex = data.routeIndex;
  _colliderRat = 1;
  // Keeps the body's own gravity scale, since StartEntry may set the live one to 0 while the enemy
  // is carried.
  _gRate = GravityScale();

  const float hpRate = LevelHPRate();
  _type = static_cast<EnemyType>(enemyData.type);
  _baseSpeed = enemyData.BaseSpeed;
  _leftArmHP = enemyData.LeftArmHP * hpRate;
  _rightArmHP = enemyData.RightArmHP * hpRate;
  _needBeHit = false;

  int startLayer = 1;
  // A negative route index has no start point: the layer stays 1 and StartEntry returns at once.
  if (routeIndex >= 0) {
    RoutePointManager* markers = RoutePointManager::Instance();
    Node* marker = markers ? markers->GetPoint(RoutePointType::EnemyStartPoint, routeIndex) : nullptr;
    _station = marker ? marker->GetComponent<EnemyStartPoint>() : nullptr;
    if (_station) startLayer = _station->StartLayer;
  }
  // One start layer is worth 100 enemies of draw order, and layer 4 is the neutral one: with
  // baseOrderCount 5, layer 4 gives 5 and layer 1 gives -295, each times the invoke count.
  _baseOrderCount =
      DataManager::ENEMY_ORDER_IN_LAYER_INVOKE_COUNT * (baseOrderCount + startLayer * 100 - 400);

  // A MaxHp of 100 at a level rate of 1.5 makes all three 150; a ShiedHPPercent of 0.5 then gives
  // the shield 75. The percentage is thus a fraction of the scaled health.
  _hp = _preHP = _maxHP = static_cast<float>(enemyData.MaxHp) * hpRate;
  if (Shied) {
    currShiedHP = ShiedHPPercent * _maxHP;
    Shied->AddComponent<SheildListener>()->SetOwner(this);
  }

  const UserLevelManager* assessment = UserLevelManager::Instance();
  const float r = GetRandom(enemyData.MinSpeed, enemyData.MaxSpeed);
  _speed = r * (assessment ? assessment->SpeedSlowLevel() : 1);
  // Ties the animation rate to the drawn speed: a speed of 1.2 on a base of 1.5 gives 0.8.
  // BaseSpeed must not be zero.
  _animatorSpeed = _speed / _baseSpeed;
  _damage = enemyData.Attack * (assessment ? assessment->AttackLowLevel() : 1);

  // Stays true only for a boss whose kind is not in the exception list. Such a boss is not made
  // ready here; every other enemy can work at once.
  bool warned = _isBoss;
  for (EnemyType kind : kBossesWithoutWarning) warned = warned && _type != kind;
  if (warned) {
    if (GameUIManager* hud = GameUIManager::Instance()) hud->ShowBossWarning(_type);
  } else {
    readyToWork = true;
  }

  _attackInvokeTimer = 0;
  _attackInvokeFloat = 0.1f;
  // Comes last because the entry uses _station and _baseOrderCount and calls virtual steps that
  // may read the other fields set above.
  StartEntry(data, baseOrderCount);
}

void EnemyBase::StartEntry(const ItemData& data, int baseOrderCount) {
  if (routeIndex < 0 || !_station) return;
  // Gravity and the root collider are switched off so that physics does not pull or push the enemy
  // while it is carried.
  auto ride = [this] {
    SetGravityScale(0);
    SetRootColliderEnabled(false);
  };
  // This case is tested first, so a start point marked as a station waits for its platform and
  // gets neither tombstone nor parachute.
  if (_station->isStation) {
    _specialStartType = SpecialStartType::platform;
    _isCarring = false;
    _isWaittingForCar = true;
    _waittedCar = _station->platform;
    ride();
    // Called after the waiting state is set, so the check already sees the platform and the flags.
    CheckCarCanCatched();
    return;
  }
  // A plain start point gives null here, and the enemy enters without a carrier.
  auto* special = dynamic_cast<SpecialEnemyStartPoint*>(_station.Get());
  if (!special) return;
  PropManager* props = PropManager::Instance();
  if (special->SpecialTpye == SpecialEnemyStartPointType::TombstoneEnemyStartPoint) {
    _specialStartType = SpecialStartType::Tombstone;
    ride();
    PropBase* prop =
        props ? props->CreateProp(PropType::Tombstone, special->GetRandomPos(), nullptr, false) : nullptr;
    // The cast of a null prop is null, so without a PropManager there is no tombstone. The
    // carrying flag is still set and the tombstone steps still run, so they must cope with a null
    // _carringTombstone.
    _carringTombstone = dynamic_cast<Tombstone*>(prop);
    if (_carringTombstone) {
      _carringTombstone->SetOwner(this);
      _carringTombstone->SetMaskLayer(_baseOrderCount + 199, _baseOrderCount, SortingLayers::Unit);
    }
    _isCarring = true;
    StartTombstone();
    TombstoneUpdata();
    if (_carringTombstone) _carringTombstone->ArriveTime = data.ArriveTime;
  } else if (special->SpecialTpye == SpecialEnemyStartPointType::ParachuteEnemyStartPoint) {
    _specialStartType = SpecialStartType::Parachute;
    ride();
    PropBase* prop =
        props ? props->CreateProp(PropType::Parachute, special->GetRandomPos(), nullptr, false) : nullptr;
    // As with the tombstone, this may be null while StartParachute and ParachuteUpdata are still
    // called.
    _carringParachute = dynamic_cast<Parachute*>(prop);
    if (_carringParachute) {
      _carringParachute->SetOwner(this);
      _carringParachute->SetMaskLayer(baseOrderCount);
    }
    _isCarring = true;
    StartParachute();
    ParachuteUpdata();
  }
}

bool EnemyBase::BossWarningCheck() const {
  const GameUIManager* hud = GameUIManager::Instance();
  // Without a HUD there is no warning to wait for, so the check passes.
  return !hud || hud->BossWarningCheck();
}

void EnemyBase::SetCollider(Collider* collider) {
  if (!collider) return;
  Node& node = collider->GetNode();
  ZombieController* link = node.GetComponent<ZombieController>();
  // An existing link is reused, so a second call for the same collider only sets its owner again.
  if (!link) link = node.AddComponent<ZombieController>();
  link->owner = this;
}

void EnemyBase::SetSkinByName(std::string_view name) {
  if (_animation) _animation->SetSkin(name);
}

void EnemyBase::RelieveSelf() {
  if (_controller) Destroy(_controller.Get());
  if (Rigidbody* body = GetComponent<Rigidbody>()) Destroy(body);
  SetRootColliderEnabled(false);
}

void EnemyBase::SetLayer(int order, Node& parent, std::string_view layerName) {
  const std::string layer(layerName.empty() ? SortingLayers::Unit : layerName);
  orderInLayer = order;
  std::vector<Renderer*> renderers;
  BelowOnly(parent, renderers);
  for (Renderer* renderer : renderers) {
    renderer->SetSortingLayerName(layer);
    // The shift is added to the current order: a renderer at 3 goes to 103 with `order` 100 and to
    // 203 if called again. orderInLayer holds only the last shift, not the sum.
    renderer->SetSortingOrder(renderer->SortingOrder() + order);
  }
}

void EnemyBase::SetMaskable(Node& parent) {
  // Begins with the children, so a sprite on `parent` itself keeps its mask setting.
  for (Node* child : parent.Children()) SetClipMaskAble(*child);
}

void EnemyBase::SetClipMaskAble(Node& node) {
  if (auto* sprite = node.GetComponent<SpriteRenderer>())
    sprite->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  // Nodes without a sprite are walked through too, so sprites below them are still reached.
  for (Node* child : node.Children()) SetClipMaskAble(*child);
}

// The steps the model leaves to the enemy classes.
void EnemyBase::SetDerivatives(float) {}
// An enemy spawned at a position gets no set-up from the model; its class has to override this
// overload.
void EnemyBase::Init(Vec3, const EnemyData&, bool, int, int) {}
void EnemyBase::ChangeToMoveState() {}
void EnemyBase::StartParachute() {}
void EnemyBase::EndParachute() {}
void EnemyBase::StartTombstone() {}
void EnemyBase::EndTombstone() {}
void EnemyBase::ProductDerivatives(DerivativesType) {}
void EnemyBase::SetBodyFree() {}
void EnemyBase::HitCheck() {}
void EnemyBase::Fall() {}
void EnemyBase::CheckLandWhenCatch() {}
void EnemyBase::OnDown() {}
void EnemyBase::OnDeath() {}
void EnemyBase::CheckLand() {}
// False leaves the hit unclaimed.
bool EnemyBase::SpecialCheck(EnemyPart, float) { return false; }
void EnemyBase::GetHitByPhysics(float) {}
void EnemyBase::ShieldDeath() {}

}  // namespace holdout
