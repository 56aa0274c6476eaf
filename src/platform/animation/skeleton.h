#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/animation_system.h"
#include "animation/pose_buffer.h"
#include "scene/component.h"

namespace holdout {

class AnimationClip;
class SkeletonData;
class Skin;
class SpriteRenderer;
struct ClipEvent;
template <class T>
class Schema;

/// One animation set on a track of a skeleton.
struct TrackEntry {
  int track = 0;
  std::string animation;
  std::shared_ptr<AnimationClip> clip;
  bool loop = false;
  float timeScale = 1;
  float mix = 0;       // seconds of fade from the entry it replaces
  double time = 0;     // seconds played
  float delay = 0;     // seconds to wait on an empty track before playing
  double startAt = 0;  // a queued entry starts once the one before it has played this long
  bool started = false;
};

/// Animates the bones (child nodes) of its node by tracks of animations, and shows skins on slots:
/// the skeletal characters of the game. Track 0 is the body; higher tracks lie over it.
class Skeleton final : public Component, public AnimationStep {
 public:
  using TrackListener = std::function<void(const TrackEntry&)>;
  using EventListener = std::function<void(const TrackEntry&, const ClipEvent&)>;

  static void Describe(Schema<Skeleton>& schema);

  const std::shared_ptr<SkeletonData>& Data() const { return data_; }
  void SetData(std::shared_ptr<SkeletonData> data);

  // Tracks.
  /// Plays an animation on a track now, dropping what was queued there; null when there is no such one.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
  /// Queues an animation after the track's last. A delay of 0 or less counts from the end of the one
  /// before (so -0.2 overlaps it); above 0, from its start. On an empty track it waits `delay`.
  std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  const TrackEntry* Current(int track = 0) const;
  /// The animation playing on a track, or nothing.
  std::string_view CurrentAnimationName(int track = 0) const;

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  /// Seconds of fade given to each new entry.
  float DefaultMix() const { return defaultMix_; }
  void SetDefaultMix(float seconds) { defaultMix_ = seconds; }
  /// Mirrors the whole skeleton along x, colliders on its bones too.
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip);

  // Listeners, called after the frame's pose; they may change the animation. Each returns an id.
  int AddStartListener(TrackListener listener);
  /// At the end of every pass of a loop, and once at the end of one that does not loop.
  int AddCompleteListener(TrackListener listener);
  /// When an entry is replaced or cleared.
  int AddEndListener(TrackListener listener);
  int AddEventListener(EventListener listener);
  void RemoveListener(int id);

  // Slots and skins.
  int SlotCount() const;
  int FindSlot(std::string_view name) const;
  const std::string& SlotName(int slot) const;
  std::string_view SlotSetupAttachment(int slot) const;
  std::string_view SlotAttachment(int slot) const;
  SpriteRenderer* SlotRenderer(int slot) const;
  /// Shows an attachment of the current skin, or of the default skin, in a slot; an empty name
  /// shows nothing. False when neither skin has it.
  bool SetAttachment(std::string_view slot, std::string_view attachment);
  bool SetAttachment(int slot, std::string_view attachment);
  /// Changes the skin, showing its version of what each slot shows. False for an unknown name.
  bool SetSkin(std::string_view name);
  /// A skin made in code, such as one put together from attachments of several others.
  void SetSkin(std::shared_ptr<const Skin> skin);
  const std::shared_ptr<const Skin>& CurrentSkin() const { return skin_; }
  /// A named skin of the data, or null.
  std::shared_ptr<const Skin> FindSkin(std::string_view name) const;

  /// Moves play on by `dt` seconds: tracks, pose, then listeners. The animation phase calls it.
  void Step(float dt);
  void AnimationUpdate(float dt, float) override { Step(dt); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class Notice { Start, Complete, End, Event };
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::shared_ptr<TrackEntry> previous;  // fading out
    float mixTime = 0;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };
  struct Listener {
    int id = 0;
    Notice notice = Notice::Start;
    TrackListener onTrack;
    EventListener onEvent;
  };
  struct Pending {
    Notice notice = Notice::Start;
    std::shared_ptr<TrackEntry> entry;
    const ClipEvent* event = nullptr;
  };
  struct SlotState {
    Ref<SpriteRenderer> renderer;
    Ref<Node> node;
    std::string attachment;
  };

  std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view animation, bool loop);
  Track& TrackAt(int track);
  void Begin(Track& track, std::shared_ptr<TrackEntry> entry, double leftover);
  void Play(const std::shared_ptr<TrackEntry>& entry, double seconds);
  void BindSlots();
  int AddListener(Notice notice, TrackListener onTrack, EventListener onEvent);
  void Deliver();

  std::shared_ptr<SkeletonData> data_;
  std::string initialSkin_ = "default";
  std::string initialAnimation_;
  bool initialLoop_ = true;
  float timeScale_ = 1;
  float defaultMix_ = 0;
  bool flipX_ = false;
  std::shared_ptr<const Skin> skin_;
  std::vector<SlotState> slots_;
  std::vector<Track> tracks_;
  std::vector<Listener> listeners_;
  std::vector<Pending> pending_;
  int nextListener_ = 1;
  PoseBuffer pose_;
};

}  // namespace holdout
