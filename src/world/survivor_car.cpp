/*
 * Shows a survivor's vehicle and makes it react to what happens to that survivor. Start binds it
 * to an owner and subscribes to the owner's hit and win events; OnHit then plays a sound, updates
 * the health bar and starts a tint that Update fades. The animated arrival ends in PlayCarIdle,
 * which brings out the survivors and starts the engine sound, and GetWin reverses that when the
 * level is lost. Without HasAnima, arrival and departure are skipped and hits are shown by the
 * tint.
 */
#include "world/survivor_car.h"

#include "animation/animator.h"
#include "audio/audio_source.h"
#include "data/data_manager.h"
#include "flow/game_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/tools.h"
#include "graphics/sprite_renderer.h"
#include "physics/collider.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/health_bar.h"
#include "world/survivor_base.h"
#include "world/survivor_hit_listener.h"
#include "world/survivor_mananger.h"

namespace holdout {
namespace {

// Share of full health that needLockHP restores: with a maximum of 200, a hit that leaves 80 puts
// the owner back at 100.
constexpr float kLockedShare = 0.5f;
constexpr int kMetalHitVariant = 3;
constexpr float kMetalHitVolume = 0.25f;
constexpr float kMetalHitPitch = 0.65f;
// Green and blue drop to this level on a hit, which leaves the sprite mostly red.
constexpr float kFlashGreenBlue = 0.1f;

}  // namespace

void SurvivorCar::Describe(Schema<SurvivorCar>& schema) {
  schema.Field("BeHitName", &SurvivorCar::BeHitName)
      .Field("MoveBackName", &SurvivorCar::MoveBackName)
      .Field("TargetIndex", &SurvivorCar::TargetIndex)
      .Field("Clips", &SurvivorCar::Clips)
      .Field("reduceRate", &SurvivorCar::reduceRate)
      .Field("needLockHP", &SurvivorCar::needLockHP)
      .Field("Slider", &SurvivorCar::Slider)
      .Field("ColorSlider", &SurvivorCar::ColorSlider)
      .Field("animator", &SurvivorCar::animator)
      .Field("DrovPart", &SurvivorCar::DrovPart)
      .Field("DrovFollowPoint", &SurvivorCar::DrovFollowPoint)
      .Field("PlaneCollider", &SurvivorCar::PlaneCollider)
      .Field("HasAnima", &SurvivorCar::HasAnima)
      .Field("CarHitListener", &SurvivorCar::CarHitListener);
  // The arrival event reaches the vehicle through its relay on the animated node, not directly.
  schema.Event("PlayCarStartsStopsName", &SurvivorCar::PlayCarStartsStopsName);
}

void SurvivorCar::Awake() {
  // The relay must sit on the animator's own node to receive the clip's events, and it needs its
  // owner set before the first one arrives.
  if (Animator* clips = animator.Get()) clips->GetNode().AddComponent<SurvivorCarListener>()->SetOwner(this);
}

void SurvivorCar::Start() {
  SurvivorMananger* survivors = SurvivorMananger::Instance();
  // Without an owner nothing is subscribed, so the vehicle shows no hits and never departs.
  Owner = survivors ? survivors->GetSurvivorByIndex(TargetIndex) : nullptr;
  if (SurvivorBase* owner = Owner.Get()) {
    // A slider set in the scene wins. Otherwise both bar parts are taken from the owner together,
    // and the bar's parent is switched on so that it shows.
    if (!Slider) {
      Slider = owner->GetSlider();
      ColorSlider = owner->GetColorSlider();
      if (Node* bar = Slider.Get(); bar && bar->Parent()) bar->Parent()->SetActive(true);
    }
    // The handlers are registered under this vehicle, which is the key OnDestroy uses to remove
    // them.
    owner->HitHandler.Add(*this, [this](Object&, const PlayerEventArgs& e) { OnHit(e); });
    owner->WinHandler.Add(*this, [this](Object&, const PlayerEventArgs& e) { GetWin(e); });
    // The hit box is tied to the owner rather than to the vehicle; the vehicle learns of a blow
    // only through the owner's hit event.
    if (Node* hitBox = CarHitListener.Get())
      hitBox->AddComponent<SurvivorHitListener>()->SetSurvivorOwner(owner);
  }
  PlayCarAccelerate();
}

// The handlers capture this vehicle, so an owner that outlives it would otherwise call into a
// destroyed object.
void SurvivorCar::OnDestroy() {
  if (SurvivorBase* owner = Owner.Get()) {
    owner->HitHandler.Remove(*this);
    owner->WinHandler.Remove(*this);
  }
}

// Called from the arrival clip through SurvivorCarListener. The drawn figure is hidden as the real
// survivors appear and are placed at the follow point, so the two are not seen together.
void SurvivorCar::PlayCarIdle() {
  if (!HasAnima) return;
  if (Node* drawn = DrovPart.Get()) drawn->SetActive(false);
  if (SurvivorMananger* survivors = SurvivorMananger::Instance()) {
    survivors->SetSurvivorsActive(true);
    survivors->SetSurvivorPos(DrovFollowPoint.Get());
  }
  if (MyAudioManager* audio = MyAudioManager::Instance())
    carIdleSource = audio->Play(std::string(AudioName::CarEngineIdleName), GetNode().Position(), false, true);
}

void SurvivorCar::OnHit(const PlayerEventArgs& e) {
  SurvivorBase* owner = Owner.Get();
  // The blow has already been judged: a lock never brings a dead owner back.
  if (needLockHP && owner && e.HpPercent <= kLockedShare) owner->_hp = owner->_maxHP * kLockedShare;
  // An animator means a metal sound and a hit trigger. Without one the survivor's own voice is
  // heard, and the death cry is chosen because the owner's death flag is set before the event is
  // raised.
  if (Animator* clips = animator.Get()) {
    if (MyAudioManager* audio = MyAudioManager::Instance())
      audio->Play(AudioName::GetAudioByIndex(AudioName::MetalBeHit, kMetalHitVariant), GetNode().Position(),
                  kMetalHitVolume, kMetalHitPitch, false, false);
    clips->SetTrigger(BeHitName);
  } else if (owner && owner->IsDeath()) {
    PlaySoundOnce(deathAudio, AudioName::GetAudioByIndex(AudioName::SurvivorDeath, -1));
  } else {
    PlaySoundOnce(hitAudio, AudioName::GetAudioByIndex(AudioName::SurvivorHit, -1));
  }
  ChangeHpBar(e.HpPercent);
  if (!HasAnima)
    for (const Ref<SpriteRenderer>& clip : Clips)
      if (SpriteRenderer* sprite = clip.Get()) {
        // Red and alpha are kept, so Update only has to raise green and blue to undo the tint.
        const Color color = sprite->GetColor();
        sprite->SetColor({color.r, kFlashGreenBlue, kFlashGreenBlue, color.a});
      }
  isHitting = true;
}

// Blows can come faster than a cry lasts, so a new one waits until the kept source has stopped.
// Hit and death use separate sources, so a hit cry still playing does not block the death cry.
void SurvivorCar::PlaySoundOnce(Ref<AudioSource>& keep, const std::string& name) {
  if (const AudioSource* playing = keep.Get(); playing && playing->IsPlaying()) return;
  if (MyAudioManager* audio = MyAudioManager::Instance())
    keep = audio->Play(name, GetNode().Position(), false, false);
}

// Fades the tint by a fixed step per update: from 0.1 with a reduceRate of 0.05, green and blue
// are back at 1 after about 18 updates. A new hit starts the fade over.
void SurvivorCar::Update() {
  if (!isHitting) return;
  for (const Ref<SpriteRenderer>& clip : Clips)
    if (SpriteRenderer* sprite = clip.Get()) {
      const Color color = sprite->GetColor();
      sprite->SetColor(
          {color.r, std::min(color.g + reduceRate, 1.0f), std::min(color.b + reduceRate, 1.0f), color.a});
    }
  // The first sprite stands for the rest, since OnHit tints them to the same level and they rise
  // by the same step.
  if (!Clips.empty() && Clips.front() && Clips.front()->GetColor().g >= 1) isHitting = false;
}

void SurvivorCar::ChangeHpBar(float hpPercent) {
  // The qualifier selects the free function; the bare name would find this member instead.
  holdout::ChangeHpBar(Slider.Get(), ColorSlider.Get(), hpPercent);
}

void SurvivorCar::GetWin(const PlayerEventArgs& /*e*/) {
  const GameManager* game = GameManager::Instance();
  // The vehicle drives off only after a loss, so isWin must be settled before the win event is
  // raised. With no game manager the level counts as lost.
  if (!HasAnima || (game && game->isWin)) return;
  if (Node* drawn = DrovPart.Get()) drawn->SetActive(true);
  if (SurvivorMananger* survivors = SurvivorMananger::Instance()) survivors->SetSurvivorsActive(false);
  // The idle sound is stopped before the acceleration starts, so the engine is not heard twice.
  StopPlayCarIdle();
  PlayCarAccelerate();
  if (Collider* plane = PlaneCollider.Get()) plane->SetEnabled(false);
  if (Animator* clips = animator.Get()) clips->SetTrigger(MoveBackName);
}

void SurvivorCar::PlayCarAccelerate() {
  if (!HasAnima) return;
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::CarAcceleratesName), GetNode().Position(), false, false);
}

void SurvivorCar::StopPlayCarIdle() {
  // The source is empty if the vehicle never reached its idle stage, and then there is nothing to
  // stop.
  if (AudioSource* idle = carIdleSource.Get()) idle->SetEnabled(false);
}

void SurvivorCar::PlayCarStartsStopsName() {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::CarStartsStopsName), GetNode().Position(), false, false);
}

void SurvivorCarListener::Describe(Schema<SurvivorCarListener>& schema) {
  schema.Event("PlayCarIdle", &SurvivorCarListener::PlayCarIdle);
}

void SurvivorCarListener::PlayCarIdle() {
  // An event that arrives when the owner is gone is dropped.
  if (SurvivorCar* car = GetOwner()) car->PlayCarIdle();
}

void SurvivorCarCollider::Describe(Schema<SurvivorCarCollider>& schema) {
  schema.Field("ColliderPoint", &SurvivorCarCollider::ColliderPoint);
}

}  // namespace holdout
