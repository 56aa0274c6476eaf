/*
 * Lifts the catch point at a steady speed until it reaches the top, then counts out a wait there.
 * Update does the lifting and CheckArrive the stopping and timing, so CheckArrive should be called
 * once per frame: each call at the top adds one frame's time. Land ends the rise.
 */
#include "world/tombstone.h"

#include "audio/audio_source.h"
#include "enemies/enemy_base.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "graphics/sprite_mask.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

// How long the stone stays after its zombie has climbed out.
constexpr float kTombstoneLinger = 1;

}  // namespace

void Tombstone::Describe(Schema<Tombstone>& schema) {
  schema.Inherit<PropBase>()
      .Field("CatchPoint", &Tombstone::CatchPoint)
      .Field("Speed", &Tombstone::Speed)
      .Field("Mask", &Tombstone::Mask)
      .Field("TargetPoint", &Tombstone::TargetPoint)
      .Field("ArriveTime", &Tombstone::ArriveTime);
}

void Tombstone::Awake() {
  _type = PropType::Tombstone;
  // The source is kept so that Land can destroy its node and end the sound.
  if (MyAudioManager* audio = MyAudioManager::Instance())
    watu = Ref<AudioSource>(
        audio->Play(AudioName::GetAudioByIndex(AudioName::Watu, -1), GetNode().Position(), false, true));
}

void Tombstone::Update() {
  if (Node* rising = CatchPoint.Get()) rising->Translate({0, Speed * Time::DeltaTime(), 0});
}

void Tombstone::SetOwner(EnemyBase* owner) { _owner = Ref<EnemyBase>(owner); }

void Tombstone::SetMaskLayer(int Front, int Back, std::string_view Sortinglayer) {
  if (SpriteMask* mask = Mask.Get()) {
    mask->SetCustomRange(true);
    mask->SetRange(std::string(Sortinglayer), Back, std::string(Sortinglayer), Front);
  }
}

bool Tombstone::CheckArrive() {
  Node* rising = CatchPoint.Get();
  const Node* top = TargetPoint.Get();
  // A stone lacking either point counts as arrived, so nobody waits on it forever.
  if (!rising || !top) return true;
  if (rising->Position().y <= top->Position().y) return false;
  // Update lifts the point above the top again each frame, which lets the next call pass the
  // height test and add to the timer.
  rising->SetPosition(top->Position());
  ArriveTimer += Time::DeltaTime();
  return ArriveTimer >= ArriveTime;
}

void Tombstone::Land() {
  if (AudioSource* sound = watu.Get()) Destroy(&sound->GetNode());
  if (SpriteMask* mask = Mask.Get()) mask->GetNode().SetActive(false);
  Destroy(&GetNode(), kTombstoneLinger);
}

// Falls back to the stone's own position when no catch point is set.
Vec3 Tombstone::GetCatchPoint() const { return CatchPoint ? CatchPoint->Position() : GetNode().Position(); }

}  // namespace holdout
