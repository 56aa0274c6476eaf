/*
 * Turns a thrown-out piece each frame until its first contact, which stops the spin and plays one
 * sound. Shell::Init sets the spin going and picks its direction; a Cartridge takes both from its
 * schema fields, and its Init sets the sound and a delayed change of sorting layer. The hasCollide
 * flag keeps later bounces silent.
 */
#include "player/shell.h"

#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/sorting_layers.h"
#include "graphics/sprite_renderer.h"
#include "scene/math.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {

namespace {
/// Radians a second of a casing's spin.
constexpr float kSpinRate = 10;
}  // namespace

void EjectedPiece::Update() {
  if (!_needRotate) return;
  Node& node = GetNode();
  // With startRotation 1 and a frame of 0.02 s this is 0.02 * 10 = 0.2 radians, about 11.5
  // degrees, whatever the frame rate adds up to over a second.
  node.SetRotation(RotationZ(startRotation * Time::DeltaTime() * kSpinRate * kRadToDeg) * node.Rotation());
}

void EjectedPiece::OnContactEnter(const Contact&) {
  if (hasCollide) return;
  _needRotate = false;
  hasCollide = true;
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(_collideAudioName, GetNode().Position(), false, false);
}

void Shell::Describe(Schema<Shell>& schema) {
  schema.Field("_needRotate", &Shell::_needRotate);
  schema.Field("_collideAudioName", &Shell::_collideAudioName);
}

void Shell::Init(float startRotation_, const std::string& collideAudioName) {
  // Keeps the direction alone, so 0.3 and 3 spin equally fast.
  startRotation = Sign(startRotation_);
  _needRotate = true;
  _collideAudioName = collideAudioName.empty() ? std::string(AudioName::BulletCasingName) : collideAudioName;
}

void Cartridge::Describe(Schema<Cartridge>& schema) {
  schema.Field("_needRotate", &Cartridge::_needRotate);
  schema.Field("startRotation", &Cartridge::startRotation);
  schema.Event("ChangeOrderInLayer", &Cartridge::ChangeOrderInLayer);
}

void Cartridge::Init(float invokeTime, const std::string& collideAudioName) {
  _collideAudioName = collideAudioName.empty() ? std::string(AudioName::PistolOnFloorName) : collideAudioName;
  // The string has to match the event registered in Describe.
  Invoke("ChangeOrderInLayer", invokeTime);
}

void Cartridge::ChangeOrderInLayer() {
  if (SpriteRenderer* sprite = GetNode().GetComponentInChildren<SpriteRenderer>(true))
    sprite->SetSortingLayerName(std::string(SortingLayers::Bullets));
}

}  // namespace holdout
