/*
 * Turns the shared route walker into four kinds of zombie. Each constructor copies a table of
 * traits and sets clip names, which the walker's states read as they run. Virtual hooks cover the
 * rest: skins and ranges during Init and, for the titan, sounds, shakes and listeners around
 * walking, striking and dying. The titan's listener ids are 0 while nothing is registered, and its
 * walk listener lasts no longer than the move state.
 */
#include "enemies/route_walker_kinds.h"

#include <array>

#include "animation/animation_clip.h"
#include "animation/skeleton.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/vibration_demo.h"
#include "scene/random.h"
#include "scene/schema.h"

namespace holdout {

namespace {

using Burning = WalkerTraits::Burning;

// What sets each kind apart from the common walker; anything not named is the common walker's.
const WalkerTraits kNormalZombie{.passesSpawnNumber = true,
                                 .slides = false,
                                 .checksNeedMove = false,
                                 .idleLeaves = false,
                                 .walkScale = 1,
                                 .walkScaleFixed = true,
                                 .attackScale = 1,
                                 .burning = Burning::Plain,
                                 .deathTrack = 1,
                                 .deathClearsTracks = true,
                                 .blastByFacing = true};
// Burning::Plain sends a burning body through PlayDeath: it falls with GunDieName, without the
// stagger, the burned skin or the fire.
const WalkerTraits kFatCookZombie{.burning = Burning::Plain};
const WalkerTraits kRunnerZombie{.checksNeedMove = false,
                                 .idleLeaves = false,
                                 .walkScale = 0.4f,
                                 .attackScale = 0.7f,
                                 .staggerRate = 1.5f};
// lateStep makes Update skip Step, and the titan's LateUpdate runs it instead. The two belong
// together: one without the other would step twice a frame or not at all.
const WalkerTraits kTitanZombie{.checksNeedMove = false,
                                .idleLeaves = false,
                                .walkScale = 0.5f * 1.2f,
                                .attackScale = 1,
                                .burning = Burning::Standing,
                                .lateStep = true};

void PlayAt(std::string_view sound, Vec3 point, float volume = 1) {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(sound), point, volume, false, false);
}

}  // namespace

// NormalZombie.

void NormalZombie::Describe(Schema<NormalZombie>& schema) { schema.Inherit<RouteWalkerZombie>(); }

NormalZombie::NormalZombie() {
  traits = kNormalZombie;
  KnifeDieName = "Knife_Die";
  GunDieName = "Gun_Die";
  BombDieBackName = "BombDie_Back";
  BombDieFrontName = "BombDie_Front";
  IdleName = "Idle1";
  MoveName = "Move_Front_Laser";
  AttName = "StandShot_Front_Laser";
  AttackEventName = "Event_Shot1";
}

// FatCookZombie.

void FatCookZombie::Describe(Schema<FatCookZombie>& schema) { schema.Inherit<RouteWalkerZombie>(); }

FatCookZombie::FatCookZombie() {
  traits = kFatCookZombie;
  KnifeDieName = GunDieName = BombDieBackName = BombDieFrontName = "Death";
  // Sliding uses the walk clip too, so KeepLooping finds it already playing when the slope changes
  // and does not restart it.
  IdleName = DownName = MoveName = "Walk";
}

// RunnerZombie.

void RunnerZombie::Describe(Schema<RunnerZombie>& schema) { schema.Inherit<RouteWalkerZombie>(); }

RunnerZombie::RunnerZombie() {
  traits = kRunnerZombie;
  BurningName = "Burning";
  IdleName = MoveName = "Run";
  AttName = "Attack2";
}

int RunnerZombie::ChooseVariant(int) { return Random::Range(0, 2); }

void RunnerZombie::ApplySkin(int variant, bool burned) {
  const bool waitress = variant != 0;
  if (burned)
    SetSkinByName(waitress ? WaitressRunnerBurnedSkinName : NormalRunnerBurnedSkinName);
  else
    SetSkinByName(waitress ? WaitressRunnerSkinName : NormalRunnerSkinName);
}

void RunnerZombie::SetUpKind() {
  _attRange = 3;
  MaxAttackRange = 3;
}

void RunnerZombie::PlayDeath() {
  // A head shot cuts the run off at once, whatever else was playing.
  if (_finalBehitPart == EnemyHitType::HEADSHOOT && _animation) _animation->ClearTracks();
  // The base starts the death clip, so the tracks have to be emptied before this call; cleared
  // afterwards, the fall itself would be lost.
  RouteWalkerZombie::PlayDeath();
}

// TitanZombie.

void TitanZombie::Describe(Schema<TitanZombie>& schema) { schema.Inherit<RouteWalkerZombie>(); }

TitanZombie::TitanZombie() {
  traits = kTitanZombie;
  KnifeDieName = GunDieName = BombDieBackName = BombDieFrontName = BurningName = "Death_Normal";
}

void TitanZombie::ApplySkin(int, bool burned) {
  // Init's call with burned false changes nothing, so an unburned titan keeps the skin it already
  // has.
  if (burned) SetSkinByName(NormalTitanBurnedSkinName);
}

void TitanZombie::SetUpKind() {
  // This runs near the end of Init, so 1 replaces the 0.8 the walker has just given arms and legs.
  _bodyHitRate = _ArmHitRate = _LegHitRate = 1;
  // Its strength is its own: neither the level's attack value nor the assessment changes it.
  _damage = 2;
  // An attack starts within 5 but holds up to 6: with the survivor at 5.5 a walking titan keeps
  // coming, while one already attacking still hits him.
  _attRange = 5;
  MaxAttackRange = 6;
}

void TitanZombie::HeadGetHit(float damage) {
  // No transition is asked for here: the current state finds _hp at 0 or below on its next step
  // and enters death, where PlayDeath reads the part.
  _hp -= damage;
  if (_hp > 0) return;
  _isDeath = true;
  _finalBehitPart = EnemyHitType::HEADSHOOT;
}

void TitanZombie::Unlisten(int& listener) {
  if (listener && _animation) _animation->RemoveListener(listener);
  listener = 0;
}

void TitanZombie::OnEnterMove() {
  // A listener already held is kept, so entering the walk again cannot make one step thud twice.
  if (!_animation || walkListener_) return;
  walkListener_ =
      _animation->AddEventListener([this](const TrackEntry&, const ClipEvent& event) { OnWalkDown(event); });
}

void TitanZombie::OnLeaveMove() { Unlisten(walkListener_); }

void TitanZombie::OnWalkDown(const ClipEvent& event) {
  if (event.name != GroundEventName) return;
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->ShakeOneTime();
  PlayAt(AudioName::TitanFootStep, Position());
}

void TitanZombie::OnStrike() { PlayAt(AudioName::TitanAtt, Position()); }

void TitanZombie::AfterDeath() {
  PlayAt(AudioName::TitanDeath, Position());
  if (_animation && !landListener_)
    landListener_ =
        _animation->AddEventListener([this](const TrackEntry&, const ClipEvent& event) { OnLand(event); });
}

void TitanZombie::OnLand(const ClipEvent& event) {
  if (event.name != GroundEventName) return;
  // landCount still holds the number of earlier landings here: the first shakes and sounds at 1,
  // the second shakes at 0.1 and sounds at 0.5. Counting up before these calls would weaken the
  // first.
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->ShakeOneTime(1 - 0.9f * landCount);
  PlayAt(AudioName::TitanLand, Position(), 1 - 0.5f * landCount);
  landCount += 1;
}

void TitanZombie::OnDestroy() {
  // The walk listener goes with the base call, whose DoDestroy on a move state reaches
  // OnLeaveMove.
  Unlisten(landListener_);
  RouteWalkerZombie::OnDestroy();
}

}  // namespace holdout
