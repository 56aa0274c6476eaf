// The enemy model's damage entry, death, shield and health bars.
#include <cmath>

#include "animation/bone_follower.h"
#include "animation/skeleton.h"
#include "data/all_level_data.h"
#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/physics_layers.h"
#include "framework/qeth_debug.h"
#include "framework/tools.h"
#include "graphics/sprite_renderer.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "player/player.h"
#include "scene/engine.h"
#include "scene/enum_names.h"
#include "scene/node.h"
#include "scene/time.h"
#include "zombies/enemy_controller.h"

namespace holdout {

namespace {

// Seconds between a bullet landing and its hit sound.
constexpr float kBeHitSoundDelay = 0.1f;
// Share of _maxHP a blast takes from a boss, whatever damage was passed in. With _maxHP 2000 a
// blast costs 300, so a boss at full health falls to the seventh.
constexpr float kBossBlastShare = 0.15f;
// The two titan steps lose half as much as other bosses: 150 of 2000, so it takes fourteen blasts
// from full health.
constexpr float kTitanStepBlastShare = 0.075f;
// SendDamageToAllEnemy multiplies this by the level's health rate before it lands.
constexpr float kBossKillAllDamage = 10000;
constexpr float kBossDeathReportDelay = 3;
constexpr float kLeftBehindInterval = 1.5f;
// Goes to GetHit unscaled and as a head hit, where no part rate reduces it.
constexpr float kLeftBehindDamage = 1000000;
constexpr float kShieldFallHold = 2;
constexpr float kShieldFadeTime = 1;
constexpr float kBodyFreeDelay = 0.1f;

// The values reach the HUD as plain integers, so they must agree with what PlayParticle expects.
// The headshot effect in HeadGetHit passes 0 instead.
enum class PopupKind { Body = 1, Head = 2, Blast = 3 };

/// Where a bullet's part lands in the model's part damage.
enum class PartGroup { None, Head, Body, LeftArm, RightArm, LeftLeg, RightLeg };

// Folds the finer parts into the groups that share a damage rate: the pelvis counts as body,
// shoulders as arms, feet as legs. Other parts, such as BALLOON, give None, for which GetHit logs
// an error and takes no health.
constexpr PartGroup GroupOf(EnemyPart part) {
  switch (part) {
    case EnemyPart::HEAD:
      return PartGroup::Head;
    case EnemyPart::BODY:
    case EnemyPart::PELVIS:
      return PartGroup::Body;
    case EnemyPart::LEFT_ARM:
    case EnemyPart::LEFT_SHOULDER:
      return PartGroup::LeftArm;
    case EnemyPart::RIGHT_ARM:
    case EnemyPart::RIGHT_SHOULDER:
      return PartGroup::RightArm;
    case EnemyPart::LEFT_UPPER_LEG:
    case EnemyPart::LEFT_LOWER_LEG:
    case EnemyPart::LEFT_FOOT:
      return PartGroup::LeftLeg;
    case EnemyPart::RIGHT_UPPER_LEG:
    case EnemyPart::RIGHT_LOWER_LEG:
    case EnemyPart::RIGHT_FOOT:
      return PartGroup::RightLeg;
    default:
      return PartGroup::None;
  }
}

void Popup(std::string_view name, const Ref<Node>& at, PopupKind kind, float value) {
  if (GameUIManager* hud = GameUIManager::Instance())
    hud->PlayParticle(std::string(name), at.Get(), static_cast<int>(kind), value, false);
}

}  // namespace

// Takes one hit and returns 1 if the enemy is dead afterwards, 0 if it lives and -1 if it was
// already dead. The branches only lower _hp and set _isDeath with its cause; the common tail then
// runs the death or records the surviving state.
int EnemyBase::GetHit(EnemyPart part, float damage, Vec3 pos, Vec3 dirct, float power,
                      DamageType damageType) {
  // Before the enemy is ready a hit costs nothing and leaves no trace; the caller just learns the
  // present state.
  if (!readyToWork) return _isDeath ? 1 : 0;
  if (_isDeath) {
    Qeth_Debug::LogError(GetNode().Name() + " has dead!");
    return -1;
  }
  if (GameUIManager* hud = GameUIManager::Instance()) hud->SetHitDamage(damage);

  // The part damage of bullets and survivor shots; false for a part outside the table.
  const auto partDamage = [&](std::string_view undefinedMessage) {
    switch (GroupOf(part)) {
      case PartGroup::Head:
        return HeadGetHit(damage);
      case PartGroup::Body:
        return BodyGetHit(damage);
      case PartGroup::LeftArm:
      case PartGroup::RightArm:
        return ArmGetHit(damage, GroupOf(part) == PartGroup::LeftArm);
      case PartGroup::LeftLeg:
      case PartGroup::RightLeg:
        return LegGetHit(damage, GroupOf(part) == PartGroup::LeftLeg);
      case PartGroup::None:
        Qeth_Debug::LogError(std::string(undefinedMessage) + std::string(NameOf(part)));
    }
  };
  // Must run after the part damage, because the spray size depends on whether this hit has just
  // set _isDeath.
  const auto bleed = [&](int hitSize, int killSize) {
    AddParticles(part, pos, dirct, _isDeath ? killSize : hitSize);
    StartRoutine(DelayedBeHitSound(pos));
    needMove = true;
  };

  switch (damageType) {
    case DamageType::buttle:
    case DamageType::physicsBullet:
      // SpecialCheck gets the bullet first. When it returns true the hit is settled: no popup,
      // part damage, blood or replay record follows, and a kill runs its death steps here because
      // the common tail is skipped.
      if (SpecialCheck(part, damage)) {
        if (!_isDeath) return 0;
        RemoveAllCollider();
        OnDeath();
        return 1;
      }
      // An enemy that cannot take physics bullets, or is still riding a carrier, records the hit
      // as an ordinary bullet and is not pushed. On a steep slope the physics type is kept but the
      // push is left out.
      if (!_canGetPhysicsBullet || _isCarring) {
        _hitType = DamageType::buttle;
      } else {
        _hitType = damageType;
        if (damageType == DamageType::physicsBullet && !_highSlope) GetHitByPhysics(power);
      }
      _needBeHit = true;
      Popup("Damage", HeadShootPoint, part == EnemyPart::HEAD ? PopupKind::Head : PopupKind::Body, damage);
      partDamage("catch Undefined part! ");
      bleed(3, 4);
      break;
    // Survivor shots use the same part rates as the player's bullets, but show no number, skip
    // SpecialCheck and draw the smaller pair of blood sizes.
    case DamageType::SuvivorButtle:
      partDamage("catch Undefined part!");
      bleed(1, 2);
      break;
    case DamageType::boom: {
      const bool titanStep =
          _type == EnemyType::NAZI_TITAN_ZOMBIE_STEP2 || _type == EnemyType::NAZI_TITAN_ZOMBIE_STEP1;
      // Bosses lose a fixed share of _maxHP, yet the popup below still shows the damage that was
      // passed in.
      _hp -= _isBoss ? (titanStep ? kTitanStepBlastShare : kBossBlastShare) * _maxHP : damage;
      Popup("Damage", HeadShootPoint, PopupKind::Blast, damage);
      if (_hp <= 0) {
        _isDeath = true;
        // The side of the blast matters only for choosing the death, so it is worked out for the
        // killing blast alone.
        BoomGetHit(pos, power);
      }
      needMove = true;
      break;
    }
    case DamageType::Burn:
      _hp -= damage;
      if (_hp <= 0) {
        _isDeath = true;
        _finalBehitPart = EnemyHitType::BURNING;
        _burningTimer = 0;
      }
      needMove = true;
      break;
    // These kinds cost no health here; they still go through the tail, so a living enemy is
    // recorded.
    case DamageType::Scratch:
    case DamageType::Self:
      break;
  }

  // The hit boxes go before OnDeath runs. A living enemy's state is recorded here, while the death
  // itself is recorded later by EnemyManager::EnemyDeath.
  if (_isDeath) {
    RemoveAllCollider();
    OnDeath();
  } else if (ReplayManager* replay = ReplayManager::GetInstance()) {
    const Vec3 at = Position();
    // Health and shield travel as shares, not points: _hp 50 of _maxHP 200 is stored as 0.25,
    // which EnemyManager::SetEnemyDeath multiplies back to 50.
    replay->EnemyDeathRecord(ID(), _finalBehitPart, {at.x, at.y}, false, _hp / _maxHP,
                             currShiedHP / (_maxHP * ShiedHPPercent));
  }
  return _isDeath ? 1 : 0;
}

// A head hit costs the full damage, with no rate applied. Health of exactly zero counts as dead.
void EnemyBase::HeadGetHit(float damage) {
  _hp -= damage;
  if (_hp > 0) return;
  _isDeath = true;
  if (GameUIManager* hud = GameUIManager::Instance())
    hud->PlayParticle("HeadShoot", HeadShootPoint.Get(), 0, 0, false);
  _finalBehitPart = EnemyHitType::HEADSHOOT;
}

void EnemyBase::BodyGetHit(float damage) {
  // With a rate of 0.5, damage of 40 costs 20 health. Arms and legs work the same way with their
  // own rates.
  _hp -= _bodyHitRate * damage;
  if (_hp > 0) return;
  _isDeath = true;
  _finalBehitPart = EnemyHitType::BODYSHOOT;
}

// The unnamed flag tells left from right; both arms cost the same, so it is not read.
void EnemyBase::ArmGetHit(float damage, bool) {
  _hp -= _ArmHitRate * damage;
  if (_hp > 0) return;
  _isDeath = true;
  _finalBehitPart = EnemyHitType::ARMSHOOT;
}

void EnemyBase::LegGetHit(float damage, bool) {
  _hp -= _LegHitRate * damage;
  if (_hp > 0) return;
  _isDeath = true;
  _finalBehitPart = EnemyHitType::LEGSHOOT;
}

// Stores the blast's force and point, then picks the side relative to the way the enemy faces, not
// the screen.
void EnemyBase::BoomGetHit(Vec3 pos, float power) {
  boomPower = power;
  _boomPoint = {pos.x, pos.y};
  // Without an animation the direction is read from the x scale, rounded so that small scaling
  // errors do not count as a turn.
  const bool facing =
      _animation ? _animation->FlipX() : RoundToInt(GetNode().LocalScale().x) == RoundToInt(startScaleX);
  const bool fromRight = WeightCenter && pos.x > WeightCenter->Position().x;
  // Equal flags give BOOMRIGHT, unequal ones BOOMLEFT. A blast at x 5 with the centre at 3 sets
  // fromRight, so the result is BOOMRIGHT when facing is true and BOOMLEFT when it is false.
  _finalBehitPart = fromRight == facing ? EnemyHitType::BOOMRIGHT : EnemyHitType::BOOMLEFT;
}

// Sizes 1 and 2 are a survivor's hit and kill, 3 and 4 a bullet's. The first two are mirrored by
// the side of the centre that was hit; the bullet sprays follow the shot's angle, except the
// headshot kill, which is neither turned nor mirrored.
void EnemyBase::AddParticles(EnemyPart part, Vec3 pos, Vec3 dirct, int size) {
  ParticlesManager* effects = ParticlesManager::Instance();
  if (!effects) return;
  const bool head = part == EnemyPart::HEAD;
  const auto placed = [&](std::string_view name, bool flip) {
    effects->CreateParticleAtPosOffset(name, pos, &GetNode(), 4, false, -0.0001f, flip);
  };
  // Sprays are drawn centred on 45 degrees, so they are turned by the hit's angle less 45.
  const auto turned = [&](std::string_view name) {
    if (Node* effect = effects->CreateParticle(name, pos, 2))
      effect->SetEuler({0, 0, Tools::Angle_360(dirct) - 45});
  };
  const bool rightOfCentre = WeightCenter && pos.x - WeightCenter->Position().x > 0;
  switch (size) {
    case 1:
      return placed(head ? ParticlesManager::BloodBig : ParticlesManager::Blood, rightOfCentre);
    case 2:
      return placed(head ? ParticlesManager::BloodLaser : ParticlesManager::BloodLaserMid, rightOfCentre);
    case 3:
      return turned(head ? ParticlesManager::BloodHeadSmall : ParticlesManager::BloodSmall);
    case 4:
      return head ? placed(ParticlesManager::BloodHeadshot, false) : turned(ParticlesManager::BloodSmall);
    default:
      return;
  }
}

void EnemyBase::PlayBeHitSound(Vec3 pos) {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(AudioName::GetAudioByIndex(AudioName::ZombieBeHit, -1), pos, false, false);
}

// The position is passed by value, so the sound comes from where the bullet struck even if the
// enemy has moved on during the wait.
Routine EnemyBase::DelayedBeHitSound(Vec3 pos) {
  co_await Seconds(kBeHitSoundDelay);
  PlayBeHitSound(pos);
}

void EnemyBase::RemoveAllCollider() {
  // The hit boxes hang under the bone root and go with it; the bones go on animating the death.
  if (BoneFollowerRoot* bones = GetComponent<BoneFollowerRoot>()) bones->ReleaseBones();
}

// Draws the bars in the head sprite's layer, the fronts one step above their backgrounds: with the
// head at order 12 the backgrounds get 12 and the fronts 13. Without a head sprite the bars keep
// their own order.
void EnemyBase::SetHPBarlayer() {
  const SpriteRenderer* head = _headCollider ? _headCollider->GetComponent<SpriteRenderer>() : nullptr;
  if (!head) return;
  for (auto [sprite, step] : {std::pair{HPSliderBG.Get(), 0}, std::pair{ShieldHPSliderBG.Get(), 0},
                              std::pair{HPSliderFront.Get(), 1}, std::pair{ShieldHPSliderFront.Get(), 1}}) {
    if (!sprite) continue;
    sprite->SetSortingLayerName(head->SortingLayerName());
    sprite->SetSortingOrder(head->SortingOrder() + step);
  }
}

// Restarts the hold time, so repeated hits keep the bars up.
void EnemyBase::ShowBars() {
  _hpBarNeedShow = true;
  _hpBarHoldTimer = 0;
}

// Compares against the last frame's health, so a value written straight into _hp, as a replay
// does, brings up the bars just like a hit.
void EnemyBase::HpCheckChanged() {
  if (_hp != _preHP) ShowBars();
  _preHP = _hp;
}

// Only clears the flag once the hold time has passed; FadeBar then lowers the alpha over the
// following frames.
void EnemyBase::HPBarHide() {
  if (!_hpBarNeedShow) return;
  _hpBarHoldTimer += Time::DeltaTime();
  if (_hpBarHoldTimer < _hpBarHoldTime) return;
  _hpBarHoldTimer = 0;
  _hpBarNeedShow = false;
}

void EnemyBase::FadeBar(Ref<SpriteRenderer>& background, Ref<SpriteRenderer>& front) {
  const float step = (_hpBarNeedShow ? _hpBarShowSpeed : -_hpBarHoldSpeed) * Time::DeltaTime();
  // The front copies the background's alpha instead of keeping its own, so the two cannot drift
  // apart. At a show speed of 2 and a frame of 0.1 seconds alpha rises by 0.2. The background must
  // exist.
  const float alpha = Clamp01(background->GetColor().a + step);
  background->SetColor(background->GetColor().WithAlpha(alpha));
  if (front) front->SetColor(front->GetColor().WithAlpha(alpha));
}

void EnemyBase::ChangeHpBar() {
  if (_isDeath) {
    if (Node* root = HPSlider->Parent()) root->SetActive(false);
    return;
  }
  if (!HPSliderBG) return;
  FadeBar(HPSliderBG, HPSliderFront);
  // Negative health would give the slider a negative scale and mirror it.
  if (_hp < 0) _hp = 0;
  const Vec3 scale = HPSlider->LocalScale();
  HPSlider->SetLocalScale({_hp / _maxHP, scale.y, scale.z});
}

void EnemyBase::ChangeShieldHpBar() {
  if (!ShieldHPSliderBG) return;
  FadeBar(ShieldHPSliderBG, ShieldHPSliderFront);
  // While the shield stays at zero this block runs again on each call, so ShieldDeath has to bear
  // being repeated.
  if (currShiedHP <= 0) {
    if (Node* root = ShieldHPSlider->Parent()) root->SetActive(false);
    currShiedHP = 0;
    ShieldDeath();
  }
  const Vec3 scale = ShieldHPSlider->LocalScale();
  ShieldHPSlider->SetLocalScale({currShiedHP / (_maxHP * ShiedHPPercent), scale.y, scale.z});
}

void EnemyBase::ShieldGetHit(float damage) {
  currShiedHP -= damage;
  if (ReplayManager* replay = ReplayManager::GetInstance()) {
    const Vec3 at = Position();
    replay->EnemyDeathRecord(ID(), _finalBehitPart, {at.x, at.y}, false, _hp / _maxHP,
                             currShiedHP / (_maxHP * ShiedHPPercent));
  }
  // Shield damage leaves _hp alone, so HpCheckChanged would not notice it; the bars are called up
  // directly.
  ShowBars();
  if (currShiedHP <= 0) ShieldPhysics();
}

void EnemyBase::ShieldPhysics() { StartShiedDisAppear(); }

void EnemyBase::StartShiedDisAppear() { StartRoutine(ShiedDisAppear()); }

// Leaves a falling copy behind in place of the shield, holds it for two seconds, fades it out and
// destroys it.
Routine EnemyBase::ShiedDisAppear() {
  if (!Shied) co_return;
  EnemyManager* registry = EnemyManager::Instance();
  Node* copy = Instantiate(*Shied, registry ? &registry->GetNode() : nullptr);
  copy->SetActive(true);
  // The copy hangs under the registry rather than the enemy, so it needs the shield's world scale;
  // the local one would lose whatever the enemy's own parents contribute.
  copy->SetLocalScale(Shied->LossyScale());
  copy->SetPosition(Shied->Position());
  copy->SetLayer(PhysicsLayers::Debris);
  std::vector<Collider*> colliders;
  copy->GetComponents(colliders);
  // The copy changes over from its first collider to its second. A shield with a single collider
  // therefore falls with none enabled.
  if (!colliders.empty()) colliders[0]->SetEnabled(false);
  if (colliders.size() > 1) colliders[1]->SetEnabled(true);
  copy->AddComponent<Rigidbody>()->SetGravityScale(DataManager::GScale);
  Shied->SetActive(false);
  // The copy can be destroyed by others while this routine waits, so it is held by a reference
  // that can be tested after the hold.
  const Ref<Node> fallen = copy;

  co_await Seconds(kShieldFallHold);
  std::vector<SpriteRenderer*> sprites;
  if (fallen) fallen->GetComponentsInChildren(sprites, true);
  // The step is taken once, from the frame in which the fade begins. At 0.02 seconds a frame it is
  // 0.02, so alpha reaches zero after about 50 frames.
  const float step = Time::DeltaTime() / kShieldFadeTime;
  float alpha = 1;
  while (fallen && alpha > 0) {
    co_await NextFrame();
    alpha -= step;
    for (SpriteRenderer* sprite : sprites)
      sprite->SetColor(sprite->GetColor().WithAlpha(std::max(alpha, 0.0f)));
  }
  if (fallen) {
    fallen->SetActive(false);
    Destroy(fallen.Get());
  }
}

void EnemyBase::SelfDeath() { StartRoutine(DeathInvoke()); }

// Stops new enemies first, so that none appear after the sweep. The sweep passes over enemies
// already dead, and the report at the end needs this one to be dead, since EnemyDeath refuses a
// living target.
Routine EnemyBase::DeathInvoke() {
  if (GameManager* game = GameManager::GetInstance()) game->StopProductEnemy();
  if (EnemyManager* registry = EnemyManager::Instance())
    registry->SendDamageToAllEnemy(kBossKillAllDamage, DamageType::buttle);
  co_await Seconds(kBossDeathReportDelay);
  if (EnemyManager* registry = EnemyManager::Instance()) registry->EnemyDeath(this, false);
}

// Looks once per interval rather than each frame, and kills an enemy that the player has passed,
// meaning the player's x is greater than its own. At equal x it lives.
void EnemyBase::CheckDeathWhenPlayerLeft() {
  checkTimer += Time::DeltaTime();
  if (checkTimer <= kLeftBehindInterval) return;
  checkTimer = 0;
  const GameManager* game = GameManager::GetInstance();
  if ((game && game->GameEnd()) || _isDeath) return;
  const GameUIManager* hud = GameUIManager::Instance();
  if (!hud || !hud->player || hud->player->GetNode().Position().x <= Position().x) return;
  Qeth_Debug::LogError(GetNode().Name() + " out of map! by CheckDeathWhenPlayerLeft");
  GetHit(EnemyPart::HEAD, kLeftBehindDamage, Position(), {0, 1, 0}, 1, DamageType::buttle);
}

// BaseUpdate calls this on each frame of a dead enemy with a controller. The body is set free,
// after a short delay, once the controller reports a hit for the head collider.
void EnemyBase::CheckObsWhenDeath() {
  if (!_headCollider) {
    Qeth_Debug::LogError("ying! ");
    return;
  }
  if (_controller && _controller->CheckHeadCollider(_headCollider.Get())) StartRoutine(StartSetBodyFree());
}

Routine EnemyBase::StartSetBodyFree() {
  co_await RealSeconds(kBodyFreeDelay);
  SetBodyFree();
}

}  // namespace holdout
