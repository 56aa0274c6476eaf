/*
 * Plays animations on numbered tracks over a node's children and shows skin attachments in slots.
 * Each Step advances the tracks, mixes their clips into pose_ as one layer per track, writes the
 * pose and only then calls listeners. Track changes do not call listeners themselves: they queue
 * notices in pending_, which Deliver hands out at the end of a step. SetData rebuilds the tracks,
 * bindings and slots together, since all of them depend on the data.
 */
#include "animation/skeleton.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "animation/animation_clip.h"
#include "animation/skeleton_data.h"
#include "graphics/sprite_renderer.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {
namespace {

constexpr int kMaxPasses = 1000;  // a clip of almost no length in a long frame
// SlotName returns a reference, so its empty answer needs an object that outlives the call.
const std::string kNoName;

}  // namespace

void Skeleton::Describe(Schema<Skeleton>& schema) {
  schema.Field("data", &Skeleton::data_)
      .Field("skin", &Skeleton::initialSkin_)
      .Field("animation", &Skeleton::initialAnimation_)
      .Field("loop", &Skeleton::initialLoop_)
      .Field("timeScale", &Skeleton::timeScale_)
      .Field("mix", &Skeleton::defaultMix_)
      .Field("flipX", &Skeleton::flipX_);
}

void Skeleton::Awake() {
  AnimationSystem::Enroll(*this, *this, AnimationSystem::Pass::Play);
  // A keyed attachment arrives with its node only, so the slot is found by comparing nodes; slots
  // that share a node all change. The name check avoids setting the same sprite again on every
  // frame.
  pose_.SetAttachmentResolver([this](Node& node, const std::string& attachment) {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].node.Get() == &node && slots_[i].attachment != attachment)
        SetAttachment(static_cast<int>(i), attachment);
  });
  if (flipX_) SetFlipX(true);  // left alone otherwise: content may mirror the node itself
  SetData(data_);
}

void Skeleton::OnDestroy() { AnimationSystem::Withdraw(*this); }

// Goes back to the initial skin and animation, whatever was set since. Entries on the old tracks
// are dropped without End notices, while listeners stay registered.
void Skeleton::SetData(std::shared_ptr<SkeletonData> data) {
  data_ = std::move(data);
  tracks_.clear();
  // The node is the same, but resetting the root drops bindings keyed by the old data's clips.
  pose_.SetRoot(&GetNode());
  skin_ = data_ ? data_->FindSkin(initialSkin_) : nullptr;
  if (data_ && !skin_ && !initialSkin_.empty() && initialSkin_ != "default")
    Log::Fault(fmt::format("skeleton {} has no skin \"{}\"", data_->Name(), initialSkin_));
  BindSlots();
  if (!initialAnimation_.empty()) SetAnimation(0, initialAnimation_, initialLoop_);
}

// Needs skin_ to be chosen already, because the setup attachments are looked up through it. A slot
// with no node or renderer still gets an entry, which keeps indices here equal to those in
// data_->Slots().
void Skeleton::BindSlots() {
  slots_.clear();
  if (!data_) return;
  for (const SkeletonData::Slot& slot : data_->Slots()) {
    SlotState& state = slots_.emplace_back();
    Node* node = slot.path.empty() ? &GetNode() : GetNode().Find(slot.path);
    state.node = node;
    if (node) state.renderer = node->GetComponent<SpriteRenderer>();
    if (!state.renderer)
      Log::Fault(fmt::format("skeleton {}: slot {} needs a sprite renderer at \"{}\" under {}", data_->Name(),
                             slot.name, slot.path, GetNode().Path()));
  }
  for (size_t i = 0; i < slots_.size(); ++i)
    if (!data_->Slots()[i].setup.empty()) SetAttachment(static_cast<int>(i), data_->Slots()[i].setup);
}

void Skeleton::SetFlipX(bool flip) {
  flipX_ = flip;
  Vec3 scale = GetNode().LocalScale();
  // Taking the absolute value first makes repeated calls harmless: a scale of -2 stays -2 when
  // flipped and becomes 2 when not.
  scale.x = flip ? -std::abs(scale.x) : std::abs(scale.x);
  GetNode().SetLocalScale(scale);
}

// Tracks ----------------------------------------------------------------------------------------

Skeleton::Track& Skeleton::TrackAt(int track) {
  // Growing may move the tracks, so a Track reference taken earlier must not be used after this.
  // Asking for track 3 first also creates 0 to 2, which Step skips while they have no current
  // entry.
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
  return tracks_[track];
}

// Copies the default mix into the entry, so later changes to the default affect new entries only.
// A negative track gives null without a log line; an unknown name is logged.
std::shared_ptr<TrackEntry> Skeleton::MakeEntry(int track, std::string_view animation, bool loop) {
  if (track < 0) return nullptr;
  auto clip = data_ ? data_->FindAnimation(animation) : nullptr;
  if (!clip) {
    Log::Fault(fmt::format("skeleton {} has no animation \"{}\"", data_ ? data_->Name() : GetNode().Path(),
                           animation));
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->track = track;
  entry->animation = std::string(animation);
  entry->clip = std::move(clip);
  entry->loop = loop;
  entry->mix = defaultMix_;
  return entry;
}

// The entry is made before the queue is cleared, so an unknown name leaves the track as it was.
// Begin decides here whether to fade, so raising mix on the returned entry afterwards does not
// start one.
std::shared_ptr<TrackEntry> Skeleton::SetAnimation(int track, std::string_view animation, bool loop) {
  auto entry = MakeEntry(track, animation, loop);
  if (!entry) return nullptr;
  Track& at = TrackAt(track);
  at.queue.clear();
  Begin(at, entry, 0);
  return entry;
}

std::shared_ptr<TrackEntry> Skeleton::AddAnimation(int track, std::string_view animation, bool loop,
                                                   float delay) {
  auto entry = MakeEntry(track, animation, loop);
  if (!entry) return nullptr;
  Track& at = TrackAt(track);
  const TrackEntry* last = at.queue.empty() ? at.current.get() : at.queue.back().get();
  // On an empty track the entry becomes current at once but not started; Step counts its delay
  // down and queues the Start notice.
  if (!last) {
    entry->delay = std::max(0.0f, delay);
    at.current = entry;
    at.previous = nullptr;
    return entry;
  }
  // The start is measured on the play time of the entry before. After a clip of 2 seconds, a delay
  // of -0.5 gives 1.5, a delay of 0.5 gives 0.5, and a delay of -3 is held at 0.
  entry->startAt = delay > 0 ? delay : std::max(0.0, static_cast<double>(last->clip->Length()) + delay);
  at.queue.push_back(entry);
  return entry;
}

// Replaces the current entry and plays the new one for the time left over from the step. Notices
// are queued and not called, so no listener can resize tracks_ while the caller holds a reference
// into it.
void Skeleton::Begin(Track& track, std::shared_ptr<TrackEntry> entry, double leftover) {
  if (track.current) {
    // Only one entry can fade out at a time, so one still fading is ended now. The entry being
    // replaced gets its End here if there is no fade, or from Step when the fade is over.
    if (track.previous) pending_.push_back({Notice::End, track.previous});
    track.previous = nullptr;
    if (entry->mix > 0 && track.current->started) {
      track.previous = track.current;
      track.mixTime = 0;
    } else {
      pending_.push_back({Notice::End, track.current});
    }
  }
  track.current = std::move(entry);
  track.current->started = true;
  pending_.push_back({Notice::Start, track.current});
  Play(track.current, leftover);
}

// Queued entries go without a notice, as they never began. The bones keep their last pose unless
// another track keys them, because an empty track writes nothing. The track itself stays, so other
// indices hold.
void Skeleton::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  Track& at = tracks_[track];
  if (at.previous) pending_.push_back({Notice::End, at.previous});
  if (at.current) pending_.push_back({Notice::End, at.current});
  at = Track{};
}

void Skeleton::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

// An entry still waiting out its delay counts as current; one that is fading out does not.
const TrackEntry* Skeleton::Current(int track) const {
  return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track].current.get() : nullptr;
}

std::string_view Skeleton::CurrentAnimationName(int track) const {
  const TrackEntry* entry = Current(track);
  return entry ? std::string_view(entry->animation) : std::string_view();
}

// Moves one entry's clock and queues the events and completions it passed. The time is never
// wrapped, even for loops, because queued entries compare startAt with the total time played.
// Negative seconds leave the clock where it is.
void Skeleton::Play(const std::shared_ptr<TrackEntry>& owner, double seconds) {
  TrackEntry& entry = *owner;
  const double t0 = entry.time;
  const double t1 = t0 + std::max(0.0, seconds);
  entry.time = t1;
  const AnimationClip& clip = *entry.clip;
  const double length = clip.Length();
  std::vector<const ClipEvent*> met;
  const auto event = [&](const std::shared_ptr<TrackEntry>& of) {
    for (const ClipEvent* each : met) pending_.push_back({Notice::Event, of, each});
    met.clear();
  };
  if (length <= 0) {
    // A clip without length completes once, on the first step that moves its time off zero.
    if (t0 <= 0 && t1 > t0) {
      clip.CollectEvents(t0, t1, false, met);
      event(owner);
      pending_.push_back({Notice::Complete, owner});
    }
    return;
  }
  if (!entry.loop) {
    clip.CollectEvents(t0, t1, false, met);
    event(owner);
    // Testing for the crossing gives a single Complete: with length 1, going from 0.9 to 1.1
    // reports it and going from 1.1 to 1.3 does not.
    if (t0 < length && t1 >= length) pending_.push_back({Notice::Complete, owner});
    return;
  }
  // Pass by pass, so that each completion follows its own pass's events.
  double from = t0;
  for (int pass = 0; from < t1 && pass < kMaxPasses; ++pass) {
    // With length 1, going from 0.8 to 2.3 runs the passes 0.8 to 1, 1 to 2 and 2 to 2.3, and
    // completes twice. A start exactly on 1 belongs to the pass that ends at 2.
    const double end = (std::floor(from / length) + 1) * length;
    const double to = std::min(t1, end);
    clip.CollectEvents(from, to, true, met);
    event(owner);
    if (to >= end) pending_.push_back({Notice::Complete, owner});
    from = end;
  }
}

void Skeleton::Step(float dt) {
  const double seconds = static_cast<double>(dt) * timeScale_;
  for (Track& track : tracks_) {
    TrackEntry* entry = track.current.get();
    if (!entry) continue;
    double advance = seconds * entry->timeScale;
    if (!entry->started) {
      entry->delay -= static_cast<float>(advance);
      if (entry->delay > 0) continue;
      // Whatever overshoots the delay is played: a delay of 0.25 with an advance of 0.75 leaves
      // 0.5 seconds to play.
      advance = -entry->delay;
      entry->delay = 0;
      entry->started = true;
      pending_.push_back({Notice::Start, track.current});
    }
    Play(track.current, advance);
    if (track.previous) {
      // Only the clock of the fading entry moves. It does not go through Play, so it raises no
      // more events or completions.
      track.previous->time += seconds * track.previous->timeScale;
      track.mixTime += static_cast<float>(seconds);
      if (track.mixTime >= entry->mix) {
        pending_.push_back({Notice::End, track.previous});
        track.previous = nullptr;
      }
    }
    // One long step may run through several entries: at time 1.75 with startAt 1, the next begins
    // with 0.75 played, and a third with startAt 0.5 then begins with 0.25. The loop reads
    // track.current each time because Begin replaces it.
    while (!track.queue.empty() && track.current->time >= track.queue.front()->startAt) {
      const double leftover = track.current->time - track.queue.front()->startAt;
      std::shared_ptr<TrackEntry> next = track.queue.front();
      track.queue.pop_front();
      Begin(track, std::move(next), leftover);
    }
  }

  // At time 5 in a clip of length 2, a loop samples 1 and a single play holds at 2. The early
  // return keeps fmod from dividing by zero.
  const auto sample = [](const TrackEntry& entry) {
    const double length = entry.clip->Length();
    if (length <= 0) return 0.0f;
    return static_cast<float>(entry.loop ? std::fmod(entry.time, length) : std::min(entry.time, length));
  };
  for (const Track& track : tracks_) {
    if (!track.current || !track.current->started) continue;
    const float mix = track.current->mix;
    // A quarter of the way through the mix, the old clip weighs 0.75 and the new one 0.25. They
    // add up to 1, so a channel keyed by both fully covers the tracks below.
    const float in = track.previous && mix > 0 ? std::min(track.mixTime / mix, 1.0f) : 1.0f;
    if (track.previous) pose_.Add(*track.previous->clip, sample(*track.previous), 1 - in);
    pose_.Add(*track.current->clip, sample(*track.current), in);
    pose_.EndLayer(1);
  }
  pose_.Apply();
  Deliver();
}

// Listeners -------------------------------------------------------------------------------------

int Skeleton::AddListener(Notice notice, TrackListener onTrack, EventListener onEvent) {
  // Ids count up and are not reused, so removing an old id twice cannot drop another listener.
  listeners_.push_back({nextListener_, notice, std::move(onTrack), std::move(onEvent)});
  return nextListener_++;
}

int Skeleton::AddStartListener(TrackListener listener) {
  return AddListener(Notice::Start, std::move(listener), {});
}
int Skeleton::AddCompleteListener(TrackListener listener) {
  return AddListener(Notice::Complete, std::move(listener), {});
}
int Skeleton::AddEndListener(TrackListener listener) {
  return AddListener(Notice::End, std::move(listener), {});
}
int Skeleton::AddEventListener(EventListener listener) {
  return AddListener(Notice::Event, {}, std::move(listener));
}

void Skeleton::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

// Notices go out in the order they were queued, each to the listeners registered when its turn
// comes.
void Skeleton::Deliver() {
  // Listeners may set animations, which add notices: those are delivered in the same round.
  // NOLINTNEXTLINE(modernize-loop-convert): listeners add notices
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (!Alive()) break;
    // Copied because a listener may add notices and so move the vector's storage. The copy also
    // keeps the entry alive if the listener clears its track.
    const Pending pending = pending_[i];
    // The loop runs over a copy, so listeners may add or remove others meanwhile. One added now
    // first hears the next notice; the check below skips one removed during this notice.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
      if (listener.notice != pending.notice) continue;
      const bool still = std::any_of(listeners_.begin(), listeners_.end(),
                                     [&](const Listener& l) { return l.id == listener.id; });
      if (!still) continue;
      if (pending.notice == Notice::Event)
        listener.onEvent(*pending.entry, *pending.event);
      else
        listener.onTrack(*pending.entry);
    }
    // Events also reach the node's components, as the state machine's do; none need answer.
    if (pending.notice == Notice::Event && Alive())
      GetNode().SendEvent(pending.event->name, pending.event->argument, pending.event->hasArgument);
  }
  pending_.clear();
}

// Slots and skins -------------------------------------------------------------------------------

int Skeleton::SlotCount() const { return static_cast<int>(slots_.size()); }

int Skeleton::FindSlot(std::string_view name) const { return data_ ? data_->FindSlot(name) : -1; }

// An index below SlotCount() also proves data_ is set, as BindSlots leaves no slots without data.
const std::string& Skeleton::SlotName(int slot) const {
  return slot >= 0 && slot < SlotCount() ? data_->Slots()[slot].name : kNoName;
}

std::string_view Skeleton::SlotSetupAttachment(int slot) const {
  return slot >= 0 && slot < SlotCount() ? std::string_view(data_->Slots()[slot].setup) : std::string_view();
}

// The view points into the slot's own string, so copy it if it must outlast a change of
// attachment.
std::string_view Skeleton::SlotAttachment(int slot) const {
  return slot >= 0 && slot < SlotCount() ? std::string_view(slots_[slot].attachment) : std::string_view();
}

SpriteRenderer* Skeleton::SlotRenderer(int slot) const {
  return slot >= 0 && slot < SlotCount() ? slots_[slot].renderer.Get() : nullptr;
}

std::shared_ptr<const Skin> Skeleton::FindSkin(std::string_view name) const {
  return data_ ? data_->FindSkin(name) : nullptr;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int index = FindSlot(slot);
  if (index < 0) {
    Log::Fault(fmt::format("skeleton {} has no slot \"{}\"", data_ ? data_->Name() : GetNode().Path(), slot));
    return false;
  }
  return SetAttachment(index, attachment);
}

// Looks in the current skin and then in the one named "default". If neither has the name, the slot
// keeps what it showed. The name is recorded even without a renderer, so SlotAttachment still
// reports it.
bool Skeleton::SetAttachment(int slot, std::string_view attachment) {
  if (slot < 0 || slot >= SlotCount()) return false;
  SlotState& state = slots_[slot];
  SpriteRenderer* renderer = state.renderer.Get();
  if (attachment.empty()) {
    state.attachment.clear();
    if (renderer) renderer->SetSprite(nullptr);
    return true;
  }
  const Attachment* found = skin_ ? skin_->Find(slot, attachment) : nullptr;
  if (!found)
    if (const auto fallback = data_->FindSkin("default")) found = fallback->Find(slot, attachment);
  if (!found) {
    Log::Fault(fmt::format("skeleton {}: no attachment \"{}\" for slot {} in skin {}", data_->Name(),
                           attachment, SlotName(slot), skin_ ? skin_->Name() : "default"));
    return false;
  }
  state.attachment = std::string(attachment);
  if (renderer) renderer->SetSprite(found->sprite);
  return true;
}

bool Skeleton::SetSkin(std::string_view name) {
  auto skin = FindSkin(name);
  if (!skin) {
    Log::Fault(fmt::format("skeleton {} has no skin \"{}\"", data_ ? data_->Name() : GetNode().Path(), name));
    return false;
  }
  SetSkin(std::move(skin));
  return true;
}

// Skins refer to slots by index, so one made in code must use the slot order of this data. A null
// skin leaves the shown sprites alone and sends later lookups to the default skin.
void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
  skin_ = std::move(skin);
  // Each slot shows the new skin's version of what it showed; slots the skin lacks keep theirs.
  for (int i = 0; i < SlotCount(); ++i) {
    const std::string& shown = slots_[i].attachment;
    if (shown.empty() || !skin_) continue;
    if (const Attachment* found = skin_->Find(i, shown))
      if (SpriteRenderer* renderer = slots_[i].renderer.Get()) renderer->SetSprite(found->sprite);
  }
}

}  // namespace holdout
