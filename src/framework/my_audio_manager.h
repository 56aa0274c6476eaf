#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

class AudioClip;
class AudioSource;
template <class C>
class Schema;

/// The audio service: every sound of the game by catalogue key, one music and two ambience players
/// that loop, one-shot sound objects at an emitter or a point, and a master volume.
class MyAudioManager final : public Component {
 public:
  using Clip = std::shared_ptr<AudioClip>;
  static void Describe(Schema<MyAudioManager>& schema);

  /// The service on the game manager's object.
  static MyAudioManager* Instance();
  /// The cached service, or null; never searches.
  static MyAudioManager* GetInstanceIfAny() { return instance.Get(); }

  void Init();
  void LoadAudioClips();
  int GetTotalAudioClipsCount() const { return clipTotalCount; }
  bool TryGetAudio(const std::string& key, Clip& clip);
  Clip GetClip(const std::string& name);
  void ChangeBGM(const std::string& name);
  void ChangeBGA(const std::string& name);
  void ChangeBGA2(const std::string& name);
  void ResumeBGM();
  void ResumeBGA();
  void StopAllBGMBGA();
  float GetCurrVolume() const { return currVolume; }
  void SetVolume(float volume);
  bool AddGlobalAudioSource(AudioSource* source);
  void RemoveGlobalAudioSource(AudioSource* source);

  AudioSource* Play(const std::string& name, Node* emitter, bool is2D, bool isLoop);
  AudioSource* Play(const std::string& name, Node* emitter, float volume, bool is2D, bool isLoop);
  AudioSource* Play(const std::string& name, Node* emitter, float volume, float pitch, bool is2D,
                    bool isLoop);
  AudioSource* Play(const Clip& clip, Node* emitter, float volume, float pitch, bool is2D, bool isLoop);
  AudioSource* Play(const std::string& name, Vec3 point, bool is2D, bool isLoop);
  AudioSource* Play(const std::string& name, Vec3 point, float volume, bool is2D, bool isLoop);
  AudioSource* Play(const std::string& name, Vec3 point, float volume, float pitch, bool is2D, bool isLoop);
  AudioSource* Play(const Clip& clip, Vec3 point, float volume, float pitch, bool is2D, bool isLoop);
  AudioSource* Play(const std::string& name, AudioSource* source, float volume, float pitch, bool is2D,
                    bool isLoop);
  AudioSource* PlayStatic(const std::string& name, Vec3 point, bool is2D, bool isLoop);
  AudioSource* PlayStatic(const Clip& clip, Vec3 point, float volume, float pitch, bool is2D, bool isLoop);

  float PanLimit = 15;
  bool use2DOnly = true;
  float currVolume = 1;

 private:
  enum class Player { Music, Ambience, Ambience2 };

  void Change(Player player, const std::string& name);
  AudioSource* PlayerSource(Player player) const;
  /// A key's clip, or null after writing `fault`.
  Clip ClipFor(const std::string& name, const std::string& fault);
  AudioSource* MakeSoundObject(const Clip& clip, Node* parent, Vec3 position, float volume, float pitch);
  void Pan(AudioSource& source, float x, bool is2D) const;

  static inline Ref<MyAudioManager> instance;
  Ref<AudioSource> bgmPlayer;
  Ref<AudioSource> bgaPlayer;
  Ref<AudioSource> bgaPlayer2;
  std::vector<Ref<AudioSource>> audioSources;
  std::map<std::string, std::string> audioSourcesInfo;
  std::map<std::string, Clip> audioClipDict;
  int clipTotalCount = 0;
  std::vector<std::string> clipLines;
};

/// Registers the audio sources of its object with the audio service once a game manager exists.
class AudioPart final : public Component {
 public:
  static void Describe(Schema<AudioPart>& schema);

  void Init();
  void CheckInit();

 protected:
  void Start() override { CheckInit(); }
  void Update() override { CheckInit(); }
  void OnDestroy() override;

 private:
  std::vector<Ref<AudioSource>> audioSources;
  bool hasInit = false;
};

}  // namespace holdout
