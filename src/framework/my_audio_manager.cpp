/*
 * Plays the game's sounds by name. Init loads a table from key to resource path and makes three
 * looping players for music and ambience, while the Play overloads make a sound object or use a
 * given source. Clips are loaded on first request and cached. Sources registered in audioSources
 * follow SetVolume; AudioPart registers those of its object and removes them when it is destroyed.
 */
#include "framework/my_audio_manager.h"

#include <algorithm>

#include "audio/audio_clip.h"
#include "audio/audio_source.h"
#include "flow/game_manager.h"
#include "flow/game_scene_manager.h"
#include "framework/qeth_debug.h"
#include "graphics/camera.h"
#include "platform/text.h"
#include "resources/resources.h"
#include "scene/engine.h"
#include "scene/schema.h"

namespace holdout {
namespace {

constexpr float kAmbienceVolume = 0.7f;
constexpr std::string_view kSoundObjectPrefix = "Audio: ";

}  // namespace

void MyAudioManager::Describe(Schema<MyAudioManager>& schema) {
  schema.Field("PanLimit", &MyAudioManager::PanLimit)
      .Field("use2DOnly", &MyAudioManager::use2DOnly)
      .Field("currVolume", &MyAudioManager::currVolume);
}

// Looked up on the GameManager's object until found, then kept. It can return null, so callers
// check.
MyAudioManager* MyAudioManager::Instance() {
  if (!instance)
    if (GameManager* game = GameManager::Instance()) instance = game->GetComponent<MyAudioManager>();
  return instance.Get();
}

void MyAudioManager::Init() {
  LoadAudioClips();
  Node& host = GameManager::Instance() ? GameManager::Instance()->GetNode() : GetNode();
  bgmPlayer = host.AddComponent<AudioSource>();
  bgaPlayer = host.AddComponent<AudioSource>();
  bgaPlayer2 = host.AddComponent<AudioSource>();
  // The assignment replaces the whole list, so sources registered before Init are no longer in it.
  // It must come before SetVolume, which reaches the players through the list.
  audioSources = {bgmPlayer, bgaPlayer, bgaPlayer2};
  for (const auto& player : audioSources) player->SetLoop(true);
  SetVolume(currVolume);
}

void MyAudioManager::LoadAudioClips() {
  audioClipDict.clear();
  audioSourcesInfo.clear();
  const std::string text = Resources::ReadText("Framework/audiolist").value_or("");
  // Split keeps a last line without a line feed whole.
  clipLines = Split(text, '\n');
  clipTotalCount = static_cast<int>(clipLines.size());
  // The first empty line ends the table, though clipTotalCount still counts every line Split
  // returned.
  for (int i = 0; i < clipTotalCount && !clipLines[static_cast<size_t>(i)].empty(); ++i) {
    const std::vector<std::string> fields = Split(clipLines[static_cast<size_t>(i)], ',');
    // "rain,Sounds/rain" maps rain to Sounds/rain. A line without a comma gets an empty path, and
    // a repeated key takes the later one.
    audioSourcesInfo[fields[0]] = fields.size() > 1 ? fields[1] : "";
  }
}

// The result says whether the key is known, not whether a clip was loaded: a failed load is cached
// as null and still returns true.
bool MyAudioManager::TryGetAudio(const std::string& key, Clip& clip) {
  if (const auto cached = audioClipDict.find(key); cached != audioClipDict.end()) {
    clip = cached->second;
    return true;
  }
  const auto path = audioSourcesInfo.find(key);
  if (path == audioSourcesInfo.end()) {
    Qeth_Debug::LogError("init aduioclip fault!");
    clip = nullptr;
    return false;
  }
  clip = Resources::Load<AudioClip>(path->second);
  audioClipDict[key] = clip;
  return true;
}

MyAudioManager::Clip MyAudioManager::GetClip(const std::string& name) {
  Clip clip;
  if (!TryGetAudio(name, clip)) Qeth_Debug::LogError("cant find clip by string : " + name);
  return clip;
}

MyAudioManager::Clip MyAudioManager::ClipFor(const std::string& name, const std::string& fault) {
  Clip clip;
  TryGetAudio(name, clip);
  // Tests the clip rather than TryGetAudio's result, so a known key whose resource did not load is
  // reported too.
  if (!clip) Qeth_Debug::LogError(fault);
  return clip;
}

AudioSource* MyAudioManager::PlayerSource(Player player) const {
  switch (player) {
    case Player::Music:
      return bgmPlayer.Get();
    case Player::Ambience:
      return bgaPlayer.Get();
    case Player::Ambience2:
      return bgaPlayer2.Get();
  }
  return nullptr;
}

// Shared by music and both ambience players. An empty name pauses and keeps the clip, so that a
// resume can go on with it.
void MyAudioManager::Change(Player player, const std::string& name) {
  AudioSource* source = PlayerSource(player);
  if (!source) return;
  if (name.empty()) {
    source->Pause();
    return;
  }
  source->Stop();
  source->SetClip(ClipFor(name, "Get Clips " + name + " fault!"));
  // The source is left stopped and without a clip, so the resume methods pass over it.
  if (!source->Clip()) return;  // a key without a clip plays nothing
  source->Play();
  // At currVolume 0.5 music plays at 0.5 and ambience at 0.35.
  source->SetVolume(player == Player::Music ? currVolume : currVolume * kAmbienceVolume);
}

void MyAudioManager::ChangeBGM(const std::string& name) { Change(Player::Music, name); }
void MyAudioManager::ChangeBGA(const std::string& name) { Change(Player::Ambience, name); }
void MyAudioManager::ChangeBGA2(const std::string& name) { Change(Player::Ambience2, name); }

void MyAudioManager::ResumeBGM() {
  if (bgmPlayer && bgmPlayer->Clip()) bgmPlayer->Play();
}

void MyAudioManager::ResumeBGA() {
  for (const auto& player : {bgaPlayer, bgaPlayer2})
    if (player && player->Clip()) player->Play();
}

// Music keeps its clip, so ResumeBGM can start it again after this.
void MyAudioManager::StopAllBGMBGA() {
  for (const auto& player : {bgaPlayer, bgmPlayer, bgaPlayer2}) {
    if (!player) continue;
    player->Stop();
    // Forgetting the ambience keeps a later resume from bringing back an earlier level's rain.
    if (player != bgmPlayer) player->SetClip(nullptr);
  }
}

void MyAudioManager::SetVolume(float volume) {
  // Clamped first, so that every volume computed from currVolume starts from 0 to 1.
  currVolume = std::clamp(volume, 0.0f, 1.0f);
  for (const auto& source : audioSources)
    if (source) source->SetVolume(currVolume);
}

// Returns false for a source already listed, which keeps the list free of duplicates.
bool MyAudioManager::AddGlobalAudioSource(AudioSource* source) {
  if (std::find(audioSources.begin(), audioSources.end(), Ref<AudioSource>(source)) != audioSources.end())
    return false;
  audioSources.emplace_back(source);
  return true;
}

void MyAudioManager::RemoveGlobalAudioSource(AudioSource* source) {
  std::erase(audioSources, Ref<AudioSource>(source));
}

// Sets stereo by the distance from the camera's x, or from 0 without a camera. With PanLimit 10
// and the camera at 0, a sound at 4 gets 0.4 and one at 15 gets 1. For 2D sounds the pan is left
// alone.
void MyAudioManager::Pan(AudioSource& source, float x, bool is2D) const {
  if (is2D || use2DOnly) return;
  const Camera* camera = Camera::Main();
  const float c = camera ? camera->GetNode().Position().x : 0;
  if (c < x - PanLimit)
    source.SetPanStereo(1);
  else if (c > x + PanLimit)
    source.SetPanStereo(-1);
  else
    source.SetPanStereo((x - c) / PanLimit);
}

// Reads the clip's name at once, so callers must have ruled out a null clip.
AudioSource* MyAudioManager::MakeSoundObject(const Clip& clip, Node* parent, Vec3 position, float volume,
                                             float pitch) {
  Node* object = Engine::Get().CreateNode(std::string(kSoundObjectPrefix) + clip->Name(), parent);
  object->SetPosition(position);
  auto* source = object->AddComponent<AudioSource>();
  // Init registers the source and multiplies its volume by currVolume. The volume is therefore set
  // afterwards: at currVolume 0.5 and volume 0.8 it ends at 0.4, where the reverse order would
  // give 0.2.
  object->AddComponent<AudioPart>()->Init();
  source->SetClip(clip);
  source->SetVolume(currVolume * volume);
  source->SetPitch(pitch);
  return source;
}

// The overloads that take a name differ in what they let the caller set. They look up the clip,
// fill in 1 for volume or pitch if not given, and return null when there is no clip.
AudioSource* MyAudioManager::Play(const std::string& name, Node* emitter, bool is2D, bool isLoop) {
  const Clip clip = ClipFor(name, "Get Clips " + name + " fault!");
  return clip ? Play(clip, emitter, 1, 1, is2D, isLoop) : nullptr;
}

AudioSource* MyAudioManager::Play(const std::string& name, Node* emitter, float volume, bool is2D,
                                  bool isLoop) {
  const Clip clip = ClipFor(name, "Get Clips fault!");
  return clip ? Play(clip, emitter, volume, 1, is2D, isLoop) : nullptr;
}

AudioSource* MyAudioManager::Play(const std::string& name, Node* emitter, float volume, float pitch,
                                  bool is2D, bool isLoop) {
  const Clip clip = ClipFor(name, "Get Clips fault!");
  return clip ? Play(clip, emitter, volume, pitch, is2D, isLoop) : nullptr;
}

AudioSource* MyAudioManager::Play(const Clip& clip, Node* emitter, float volume, float pitch, bool is2D,
                                  bool isLoop) {
  if (!clip || !emitter) return nullptr;
  // As a child of the emitter, the sound moves along with it.
  AudioSource* source = MakeSoundObject(clip, emitter, emitter->Position(), volume, pitch);
  if (is2D) source->SetReverbZoneMix(0);
  source->SetLoop(isLoop);
  source->Play();
  // A one-shot object is destroyed after the clip's length, so the returned pointer must not be
  // kept beyond that. A looping one gets no such end here.
  if (!isLoop) Destroy(&source->GetNode(), clip->Length());
  return source;
}

AudioSource* MyAudioManager::Play(const std::string& name, Vec3 point, bool is2D, bool isLoop) {
  const Clip clip = ClipFor(name, "Get Clips " + name + " fault!");
  return clip ? Play(clip, point, 1, 1, is2D, isLoop) : nullptr;
}

AudioSource* MyAudioManager::Play(const std::string& name, Vec3 point, float volume, bool is2D, bool isLoop) {
  const Clip clip = ClipFor(name, "Get Clips fault!");
  return clip ? Play(clip, point, volume, 1, is2D, isLoop) : nullptr;
}

AudioSource* MyAudioManager::Play(const std::string& name, Vec3 point, float volume, float pitch, bool is2D,
                                  bool isLoop) {
  const Clip clip = ClipFor(name, "Get Clips fault! " + name);
  return clip ? Play(clip, point, volume, pitch, is2D, isLoop) : nullptr;
}

AudioSource* MyAudioManager::Play(const Clip& clip, Vec3 point, float volume, float pitch, bool is2D,
                                  bool isLoop) {
  if (!clip) return nullptr;
  GameSceneManager* scene = GameSceneManager::Instance();
  // The point version hangs the sound under the scene manager, or under no parent when there is
  // none.
  AudioSource* source = MakeSoundObject(clip, scene ? &scene->GetNode() : nullptr, point, volume, pitch);
  // Spatial blend 0 turns off 3D positioning, so left and right come from Pan alone. The pan is
  // set once and does not follow later camera moves.
  source->SetSpatialBlend(0);
  Pan(*source, point.x, is2D);
  source->SetLoop(isLoop);
  source->Play();
  if (!isLoop) Destroy(&source->GetNode(), clip->Length());
  return source;
}

// Reuses the caller's source: no object is made or destroyed, and the source is not registered
// here.
AudioSource* MyAudioManager::Play(const std::string& name, AudioSource* source, float volume, float pitch,
                                  bool is2D, bool isLoop) {
  const Clip clip = ClipFor(name, "Get Clips fault!");
  // Without a clip the source comes back untouched, so a non-null result does not mean that the
  // sound started.
  if (!clip || !source) return source;
  source->SetClip(clip);
  source->SetVolume(currVolume * volume);
  source->SetPitch(pitch);
  source->SetSpatialBlend(0);
  Pan(*source, source->GetNode().Position().x, is2D);
  source->SetLoop(isLoop);
  source->Play();
  return source;
}

AudioSource* MyAudioManager::PlayStatic(const std::string& name, Vec3 point, bool is2D, bool isLoop) {
  const Clip clip = ClipFor(name, "Get Clips " + name + " fault!");
  return clip ? PlayStatic(clip, point, 1, 1, is2D, isLoop) : nullptr;
}

// Plays a clip only if no live sound object for it is found. Otherwise the existing source is
// returned with its own place, volume and loop setting, and the arguments are ignored.
AudioSource* MyAudioManager::PlayStatic(const Clip& clip, Vec3 point, float volume, float pitch, bool is2D,
                                        bool isLoop) {
  if (!clip) return nullptr;
  // Must be built exactly as in MakeSoundObject, since the name is the only link to a sound
  // already playing.
  const std::string name = std::string(kSoundObjectPrefix) + clip->Name();
  for (Node* root : Engine::Get().AllRoots()) {
    Node* live = root->Name() == name ? root : root->FindDeep(name);
    // An object awaiting destruction is still in the tree but about to go, so it does not count.
    if (live && live->ActiveInHierarchy() && !live->DestroyPending())
      if (auto* source = live->GetComponent<AudioSource>()) return source;
  }
  return Play(clip, point, volume, pitch, is2D, isLoop);
}

void AudioPart::Describe(Schema<AudioPart>&) {}

// Registers every source on this object, scales its own volume by the current one and starts it. A
// second call would scale again, which is why CheckInit tests hasInit. Without the service,
// sources play at their own volume.
void AudioPart::Init() {
  hasInit = true;
  std::vector<AudioSource*> sources;
  GetNode().GetComponents(sources);
  MyAudioManager* service = MyAudioManager::Instance();
  audioSources.assign(sources.begin(), sources.end());
  for (AudioSource* source : sources) {
    if (service) {
      service->AddGlobalAudioSource(source);
      source->SetVolume(source->Volume() * service->GetCurrVolume());
    }
    source->Play();
  }
}

void AudioPart::CheckInit() {
  // Does nothing until a GameManager exists, so it can be called repeatedly while waiting for one.
  if (!hasInit && GameManager::GetInstance()) Init();
}

// Takes the sources off the shared list, so that it doesn't collect entries for destroyed objects.
void AudioPart::OnDestroy() {
  MyAudioManager* service = MyAudioManager::GetInstanceIfAny();
  if (!service) return;
  for (const auto& source : audioSources) service->RemoveGlobalAudioSource(source.Get());
}

}  // namespace holdout
