/*
 * Runs a barricade from its first blow to its breaking, and the registry that numbers barricades.
 * GetHit takes health off in live play and records the remaining share, while in a replay
 * SetHpByReplay sets the health from such shares. Both call Death once health runs out, and
 * `broken` keeps that to one time. Barricades without an animator flash when struck and Update
 * brings their colours back; those with one play triggers instead.
 */
#include "world/simple_obs.h"

#include <algorithm>
#include <cmath>

#include "animation/animator.h"
#include "data/replay_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/vibration_demo.h"
#include "graphics/sprite_renderer.h"
#include "physics/collider.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/health_bar.h"
#include "world/prop_blast.h"
#include "world/survivor_hit_listener.h"

namespace holdout {
namespace {

constexpr float kBlastDamage = 300;
constexpr int kStrikeVariant = 3;
constexpr float kStrikeVolume = 0.25f;
constexpr float kStrikePitch = 0.65f;
constexpr float kFlashGreenBlue = 0.1f;
constexpr float kPiecesShake = 0.35f;
constexpr float kPiecesPower = 2.5f;
constexpr float kPiecesLife = 30;
constexpr float kBlastVolume = 0.6f;
constexpr float kBlastShake = 0.75f;
constexpr float kFadeDelay = 4;
constexpr float kInvincible = 10000;

void Sound(std::string_view key, Node& at, float volume = 1, float pitch = 1) {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(key), at.Position(), volume, pitch, false, false);
}

// Both lists grow together, so `colors[i]` is the starting colour of `clips[i]`. An inactive node
// ends the walk for its whole branch, so sprites below it are not collected.
void CollectActiveSprites(Node& node, std::vector<Ref<SpriteRenderer>>& clips, std::vector<Color>& colors) {
  if (!node.ActiveSelf()) return;
  if (SpriteRenderer* sprite = node.GetComponent<SpriteRenderer>()) {
    clips.emplace_back(sprite);
    colors.push_back(sprite->GetColor());
  }
  for (Node* child : node.Children()) CollectActiveSprites(*child, clips, colors);
}

float Towards(float value, float goal, float step) {
  // Lands on the goal instead of overshooting: from 0.95 towards 1 with step 0.1 the result is 1,
  // not 1.05.
  if (std::fabs(goal - value) <= step) return goal;
  return value + (goal > value ? step : -step);
}

}  // namespace

void SimpleObs::Describe(Schema<SimpleObs>& schema) {
  schema.Inherit<PropBase>()
      .Field("CurrObsType", &SimpleObs::CurrObsType)
      .Field("reduceRate", &SimpleObs::reduceRate)
      .Field("Slider", &SimpleObs::Slider)
      .Field("ColorSlider", &SimpleObs::ColorSlider)
      .Field("animator", &SimpleObs::animator)
      .Field("HitPoint", &SimpleObs::HitPoint)
      .Field("CanJumpOver", &SimpleObs::CanJumpOver)
      .Field("NeedHideWhenDeath", &SimpleObs::NeedHideWhenDeath)
      .Field("DeathPar", &SimpleObs::DeathPar)
      .Field("BombPieces", &SimpleObs::BombPieces)
      .Field("DeathName", &SimpleObs::DeathName)
      .Field("HitName", &SimpleObs::HitName);
}

void SimpleObs::Awake() {
  _type = PropType::SimpleObs;
  if (ObsManager* registry = ObsManager::Instance()) registry->Add(this);
  // The blast grows with the level's health rate: a rate of 2 gives 600.
  _damage = LevelHPRate() * kBlastDamage;
  if (!animator) animator = Ref<Animator>(GetNode().GetComponent<Animator>());
  if (Node* hitBox = HitPoint.Get()) hitBox->AddComponent<SurvivorHitListener>()->SetObsOwner(this);
  // The colours are stored before any blow can tint them, as Update and FadeOut use them as their
  // reference.
  CollectActiveSprites(GetNode(), clips, clipsColor);
}

void SimpleObs::SetHP(int HP) { _hp = _currHp = static_cast<float>(HP); }

// Both values grow by the same factor, so the bar keeps its share: 50 of 100 becomes 500000 of
// 1000000. Call it after SetHP, which would overwrite the result.
void SimpleObs::InvincibleProp() {
  _hp *= kInvincible;
  _currHp *= kInvincible;
}

void SimpleObs::GetHit(EnemyPart, float damage, DamageType) {
  // A broken barricade takes no more blows: its breaking sounds and blast happen once.
  if (broken) return;
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(AudioName::GetAudioByIndex(AudioName::MetalBeHit, kStrikeVariant), GetNode().Position(),
                kStrikeVolume, kStrikePitch, false, false);
  // In a replay a blow still sounds and flashes, but health is left to SetHpByReplay; taking
  // damage off here too would count it twice.
  if (!Replaying()) {
    _currHp -= damage;
    // Without full health set, the record still carries a number.
    const float fraction = _hp > 0 ? _currHp / _hp : 0;
    if (ReplayManager* replay = ReplayManager::GetInstance()) replay->ObsHpRecord(ObsID, fraction);
  }
  // Passes to the second step once, strictly below half: with full health 100 and damage 60, 40 is
  // left and `step` becomes 1, while exactly 50 leaves it at 0.
  if (step == 0 && _currHp < _hp * 0.5f) step = 1;
  if (_currHp <= 0) {
    Death();
    if (Animator* clip = animator.Get()) clip->SetTrigger(DeathName);
  } else if (Animator* clip = animator.Get()) {
    clip->SetTrigger(HitName);
  }
  ShowHp();
  if (!animator) TintAll(kFlashGreenBlue, kFlashGreenBlue);
  isHitting = true;
}

// `hp` is a share of full health, as GetHit records it: 0.4 of 200 sets 80. Once the barricade is
// broken, further values only move the bar.
void SimpleObs::SetHpByReplay(float hp) {
  _currHp = _hp * hp;
  if (_currHp <= 0 && !broken) {
    Death();
    if (Animator* clip = animator.Get()) clip->SetTrigger(DeathName);
  }
  ShowHp();
}

void SimpleObs::ShowHp() { ChangeHpBar(Slider.Get(), ColorSlider.Get(), _hp > 0 ? _currHp / _hp : 0); }

// Red and alpha stay as they are, so low green and blue turn the sprite reddish without changing
// how transparent it is.
void SimpleObs::TintAll(float green, float blue) {
  for (const Ref<SpriteRenderer>& clip : clips)
    if (SpriteRenderer* sprite = clip.Get()) {
      const Color c = sprite->GetColor();
      sprite->SetColor({c.r, green, blue, c.a});
    }
}

void SimpleObs::Death() {
  broken = true;
  // The bar's parent is hidden, which takes the whole bar off the screen with it.
  if (Node* bar = Slider.Get(); bar && bar->Parent()) bar->Parent()->SetActive(false);
  // With its collider off, the broken barricade's hit box no longer stops or reports anything.
  if (Node* hitBox = HitPoint.Get())
    if (Collider* box = hitBox->GetComponent<Collider>()) box->SetEnabled(false);
  const auto hideSprites = [this] {
    for (const Ref<SpriteRenderer>& clip : clips)
      if (SpriteRenderer* sprite = clip.Get()) sprite->SetEnabled(false);
  };
  // Without an animator the sprites vanish at once. With one they stay for the death clip and fade
  // later, unless NeedHideWhenDeath hides them below and throws pieces instead.
  if (!animator)
    hideSprites();
  else if (!NeedHideWhenDeath)
    StartRoutine(FadeOut());
  if (Node* effect = DeathPar.Get()) effect->SetActive(true);
  if (NeedHideWhenDeath) {
    hideSprites();
    Pieces();
    if (VibrationDemo* camera = VibrationDemo::Instance()) camera->BomberShake(kPiecesShake);
  }
  switch (CurrObsType) {
    // Silent here because PlayDeathSound handles this kind alone.
    case SimpleObsType::GarbageCanWall:
      break;
    case SimpleObsType::FridgeLying:
    case SimpleObsType::FridgeLying2:
      Sound(AudioName::GetAudioByIndex(AudioName::EEBeHit, 1), GetNode());
      Sound(AudioName::GetAudioByIndex(AudioName::EEBeHit, 2), GetNode());
      break;
    case SimpleObsType::OilBarrelCrate:
      Blast();
      Sound(AudioName::CanWallDeath, GetNode(), 0.9f, 1);
      break;
    case SimpleObsType::BarrelWallFullNew:
      Blast();
      Sound(AudioName::CanWallDeath, GetNode(), 1, 0.8f);
      break;
    case SimpleObsType::CrateNew:
      Sound(AudioName::GetAudioByIndex(AudioName::WoodBeHit, -1), GetNode());
      Sound(AudioName::WoodDebris, GetNode());
      break;
  }
}

void SimpleObs::Pieces() {
  if (Node* pieces = BombPieces.Get()) pieces->SetActive(true);
  BurstPieces(GetNode(), GetNode().Position(), kPiecesPower, kPiecesLife);
}

void SimpleObs::Blast() {
  Sound(AudioName::BigBoom, GetNode(), kBlastVolume);
  if (VibrationDemo* camera = VibrationDemo::Instance()) camera->BomberShake(kBlastShake);
  // `_damage` was fixed in Awake, so a level rate that changes later doesn't alter the blast.
  HurtEnemies(
      {.centre = GetNode().Position(), .range = _attRange, .damage = _damage, .hitPoint = BoomPosition()});
}

Routine SimpleObs::FadeOut() {
  co_await Seconds(kFadeDelay);
  if (clipsColor.empty()) co_return;
  float alpha = clipsColor.front().a;
  // The step is measured once, after the delay, and kept for the whole fade. At 60 frames a second
  // it is 1/120, so an alpha of 1 takes about 120 frames, or two seconds.
  const float fade = Time::DeltaTime() / 2;
  while (alpha > 0) {
    for (const Ref<SpriteRenderer>& clip : clips) {
      SpriteRenderer* sprite = clip.Get();
      if (!sprite) continue;
      const Color c = sprite->GetColor();
      if (sprite->Enabled()) {
        sprite->SetColor({c.r, c.g, c.b, alpha});
      } else {
        // A disabled sprite may have been replaced by one below it, as ChangeSpriteView does, so
        // the sprites below are faded in its place.
        std::vector<SpriteRenderer*> below;
        sprite->GetNode().GetComponentsInChildren(below, true);
        for (SpriteRenderer* child : below)
          if (child != sprite) child->SetColor({c.r, c.g, c.b, alpha});
      }
    }
    co_await NextFrame();
    alpha -= fade;
    // A step of zero would never bring alpha down, and the loop would not end.
    if (fade <= 0) co_return;
  }
}

void SimpleObs::Update() {
  // With an animator the sprites are never tinted by GetHit, so there is nothing to bring back.
  if (!isHitting || animator) return;
  for (size_t i = 0; i < clips.size() && i < clipsColor.size(); ++i)
    if (SpriteRenderer* sprite = clips[i].Get()) {
      const Color c = sprite->GetColor();
      const Color goal = clipsColor[i];
      // `reduceRate` is a step per frame, not per second: at 0.3, green goes from 0.1 to 0.4, 0.7
      // and then 1, and a higher frame rate makes the flash shorter.
      sprite->SetColor({Towards(c.r, goal.r, reduceRate), Towards(c.g, goal.g, reduceRate),
                        Towards(c.b, goal.b, reduceRate), Towards(c.a, goal.a, reduceRate)});
    }
  if (!clips.empty() && clips.front() && clips.front()->GetColor().g >= 1) isHitting = false;
}

void SimpleObs::PlayDeathSound() {
  if (CurrObsType == SimpleObsType::GarbageCanWall) Sound(AudioName::CanWallDeath, GetNode(), kBlastVolume);
}

// Swaps each collected sprite for the first switched-off one at or below its node. The search has
// to include inactive objects, since those are the ones it looks for, and the break keeps it to
// one replacement per sprite.
void SimpleObs::ChangeSpriteView() {
  for (const Ref<SpriteRenderer>& clip : clips) {
    SpriteRenderer* sprite = clip.Get();
    if (!sprite) continue;
    std::vector<SpriteRenderer*> below;
    sprite->GetNode().GetComponentsInChildren(below, true);
    for (SpriteRenderer* other : below)
      if (!other->GetNode().ActiveSelf()) {
        other->GetNode().SetActive(true);
        break;
      }
    sprite->SetEnabled(false);
  }
}

void ObsManager::Add(SimpleObs* target) {
  // The number comes from a running count that Del leaves alone, so a number in a replay record
  // doesn't pass to another barricade after a removal.
  target->ObsID = totalCount++;
  _obss.emplace_back(target);
}

void ObsManager::Del(SimpleObs* target) {
  std::erase_if(_obss, [&](const Ref<SimpleObs>& o) { return o.Get() == target; });
}

SimpleObs* ObsManager::FindobsByID(int ID) const {
  // Searched by number rather than indexed, because removals shift places in the list.
  for (const Ref<SimpleObs>& o : _obss)
    if (SimpleObs* obs = o.Get(); obs && obs->ObsID == ID) return obs;
  return nullptr;
}

}  // namespace holdout
