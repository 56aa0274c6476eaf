/*
 * Blows up an oil barrel once it has taken enough damage, hurting enemies, pushing loose bodies
 * and scattering pieces. GetHit wears down _currHp and calls the kind's own Active, which passes
 * its shake and reach to the shared Explode. The placed barrel can also be switched off and on,
 * while the parachute one sinks until it lands. The flag hasActive is shared by all of these paths
 * and keeps the blast to one.
 */
#include "world/oil_barrel.h"

#include "animation/animator.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/audio_name.h"
#include "framework/qeth_debug.h"
#include "framework/vibration_demo.h"
#include "physics/collider.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/prop_blast.h"
#include "world/prop_manager.h"

namespace holdout {
namespace {

// A barrel takes four ordinary shots, but a single blast or burn, worth 5 points, is enough.
constexpr float kBarrelHp = 4;
constexpr float kShotPoints = 1;
constexpr float kFirePoints = 5;
constexpr float kPlacedDamage = 680;
constexpr float kParachuteDamage = 800;
constexpr float kPlacedShake = 1.35f;
constexpr float kParachuteShake = 0.8f;
constexpr float kExplosionLife = 5;
constexpr float kPiecesPower = 3.5f;
constexpr float kPiecesLife = 30;

}  // namespace

void OilBarrelCore::Describe(Schema<OilBarrelCore>& schema) {
  schema.Inherit<PropBase>()
      .Field("OilbarrelSelf", &OilBarrelCore::OilbarrelSelf)
      .Field("ConventionalExplosion", &OilBarrelCore::ConventionalExplosion)
      .Field("Pieces", &OilBarrelCore::Pieces)
      .Field("type", &OilBarrelCore::type)
      .Field("IncendiaryExplosion", &OilBarrelCore::IncendiaryExplosion)
      .Field("MaxPower", &OilBarrelCore::MaxPower);
}

void OilBarrelCore::SetUp(float damage) {
  _type = PropType::OILBARREL;
  _damage = damage * LevelHPRate();
  _hp = _currHp = kBarrelHp;
  _power = 10;
  _propDamage = 5;
  hasActive = false;
  // Picked once here, so the barrel's type has to be set before Awake; a later change would not
  // swap the effect.
  Explosion = type == OilBarrelType::Incendiary ? IncendiaryExplosion : ConventionalExplosion;
}

void OilBarrelCore::GetHit(int, DamageType type) {
  // A barrel goes up once, however many shots or chained blasts reach it after.
  if (hasActive) return;
  // Here type is the kind of damage; the parameter hides the barrel's own field of that name.
  _currHp -= type == DamageType::boom || type == DamageType::Burn ? kFirePoints : kShotPoints;
  if (_currHp <= 0) Active();
}

void OilBarrelCore::Explode(float shake, bool reachesProps) {
  // The barrel vanishes at once, while its effect stays for kExplosionLife seconds.
  if (Node* self = OilbarrelSelf.Get()) self->SetActive(false);
  if (Node* effect = Explosion.Get()) {
    effect->SetActive(true);
    Destroy(effect, kExplosionLife);
  }
  // Must precede ChainProps: a neighbour that blasts back then finds this barrel spent and GetHit
  // turns it away.
  hasActive = true;
  if (PropManager* props = PropManager::Instance()) props->Del(this);
  PlayAt(AudioName::BigBoom, GetNode());
  const Vec3 at = GetNode().Position();
  if (VibrationDemo* camera = VibrationDemo::Instance()) camera->BomberShake(shake);
  HurtEnemies({.centre = at,
               .range = _attRange,
               .damage = _damage,
               .hitPoint = BoomPosition(),
               .power = MaxPower,
               .type = type == OilBarrelType::Incendiary ? DamageType::Burn : DamageType::boom});
  if (reachesProps) ChainProps(at, _attRange, &GetNode());
  RadialPush(BoomPosition(), _attRange, PropLayers::kLooseMask, MaxPower, BoomPosition());
  SetPieces();
}

void OilBarrelCore::SetPieces() {
  if (Node* pieces = Pieces.Get()) pieces->SetActive(true);
  // The pieces fly harder than the pushed bodies: a MaxPower of 10 gives 35. They are switched on
  // first, so that they are active when the burst comes.
  BurstPieces(GetNode(), GetNode().Position(), MaxPower * kPiecesPower, kPiecesLife);
}

void OilBarrel::Describe(Schema<OilBarrel>& schema) { schema.Inherit<OilBarrelCore>(); }

void OilBarrel::Awake() { SetUp(kPlacedDamage); }

void OilBarrel::Update() {
  if (hasActive || triggerType != PropTriggerType::TAP) return;
  // Compared with the state after TapCheck, so the message is logged once per touch and not on
  // every frame.
  const bool wasTouched = isTouched;
  TapCheck();
  if (isTouched && !wasTouched) Qeth_Debug::Log("touch start!");
}

void OilBarrel::Active() {
  // A charge or a replay can set off a barrel that has gone up already: it counts and blasts once.
  if (hasActive) return;
  // Stands after the guard, so a barrel adds to the tap count once at most.
  if (GameUIManager* hud = GameUIManager::Instance()) hud->TapPropCountAdd();
  Explode(kPlacedShake, true);
}

// Turns the collider off and dims the barrel; EnableProp undoes both.
void OilBarrel::UnenableProp() {
  if (Collider* own = OwnCollider()) own->SetEnabled(false);
  dimming.Dim(GetNode());
}

void OilBarrel::EnableProp() {
  if (Collider* own = OwnCollider()) own->SetEnabled(true);
  dimming.Restore();
}

void ParachuteOilbarrel::Describe(Schema<ParachuteOilbarrel>& schema) {
  schema.Inherit<OilBarrelCore>();
  DescribeDescent(schema);
}

void ParachuteOilbarrel::Awake() {
  _type = PropType::OILBARREL;
  Init();
  PlayAt(AudioName::ParachuteOpen, GetNode());
  SetUp(kParachuteDamage);
}

void ParachuteOilbarrel::Init() {
  if (Node* canopy = Parachute.Get()) animator = canopy->GetComponentInChildren<Animator>(true);
  PropBase::Init();
}

void ParachuteOilbarrel::Update() {
  // A spent barrel neither sinks nor takes taps.
  if (hasActive) return;
  if (!hasLand) {
    GetNode().Translate({0, -Speed * Time::DeltaTime(), 0});
    if (CheckLand()) {
      hasLand = true;
      Land();
    }
  }
  // Runs during the fall too: unlike the parachute mine, this barrel can go off in the air.
  TapCheck();
}

void ParachuteOilbarrel::Active() {
  // Differs from the placed barrel: a weaker shake, no chain to other props and nothing added to
  // the tap count.
  if (!hasActive) Explode(kParachuteShake, false);
}

}  // namespace holdout
