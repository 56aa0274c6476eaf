/*
 * Turns the JSON text of a clip into curves and events, then answers two playback questions: what
 * a curve is worth at a time, and which events a step of play crosses. Parse does all the
 * checking, and each problem it finds is thrown and caught in one place, so a caller gets a
 * complete clip or null. Sample relies on the key order that Parse enforces and searches the keys
 * without checking them again. Sprite and attachment keys hold an index into texts shared by the
 * whole clip.
 */
#include "animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace holdout {
namespace {

using Json = nlohmann::ordered_json;

struct ChannelName {
  std::string_view name;
  ClipChannel channel;
};
// Parse looks channel names up here by exact spelling and rejects a track that uses any other.
constexpr ChannelName kChannels[] = {
    {"position", ClipChannel::Position},     {"rotation", ClipChannel::Rotation},
    {"scale", ClipChannel::Scale},           {"color", ClipChannel::Color},
    {"sprite", ClipChannel::Sprite},         {"active", ClipChannel::Active},
    {"attachment", ClipChannel::Attachment},
};

// These channels store an index or a flag. A blend halfway between index 2 and index 6 would name
// the unrelated text 4, so their curves must hold each value until the next key.
bool IsDiscrete(ClipChannel channel) {
  return channel == ClipChannel::Sprite || channel == ClipChannel::Active ||
         channel == ClipChannel::Attachment;
}

// The exception ends in Parse's catch, which hands the message to the caller as the error text.
[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

float Number(const Json& value, const std::string& where) {
  if (!value.is_number()) Fail(where + ": expected a number, got " + value.dump());
  return value.get<float>();
}

/// Reads a list of 2 or 3 numbers, or one number for every axis when `uniform` allows it.
int Vector(const Json& value, bool uniform, Vec4& out, const std::string& where) {
  // One number fills x and y and counts as two components, so a scale curve may mix 2 with [2, 3],
  // but not with [2, 3, 1].
  if (uniform && value.is_number()) {
    out = Vec4(value.get<float>(), value.get<float>(), 0, 0);
    return 2;
  }
  // The size limit also keeps the writes below inside x, y and z.
  if (!value.is_array() || value.size() < 2 || value.size() > 3)
    Fail(where + ": expected [x, y] or [x, y, z], got " + value.dump());
  for (size_t i = 0; i < value.size(); ++i) out[static_cast<int>(i)] = Number(value[i], where);
  return static_cast<int>(value.size());
}

}  // namespace

// Times before the first key give the first value and times after the last key give the last.
// Between two keys the value is blended: with 10 at 0 s and 20 at 2 s, time 0.5 gives t = 0.25 and
// the value 12.5.
Vec4 ClipCurve::Sample(float time) const {
  if (keys.empty()) return Vec4(0);
  // Finds the first key strictly later than `time`. Where two keys share a time, the later one in
  // the list therefore becomes `before`, which makes a clean jump at that moment.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const ClipKey& key) { return t < key.time; });
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const ClipKey& before = *(after - 1);
  if (stepped) return before.value;
  const float span = after->time - before.time;
  const float t = span > 0 ? (time - before.time) / span : 1.0f;
  return before.value + (after->value - before.value) * t;
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view text, std::string name,
                                                    const SpriteLookup& sprites, std::string* error) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name_ = std::move(name);
  try {
    // The last two arguments make malformed JSON throw, into the catch below, and let a clip
    // contain comments.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, true, true);
    if (!root.is_object()) Fail("a clip is an object");
    // Latest time of any key or event, used as the length when the text gives none.
    float last = 0;
    std::unordered_map<std::string, int> textIndex;
    // Gives each distinct text one index, however many keys use it. Null and "" share an entry.
    const auto intern = [&](const Json& value, ClipChannel channel, const std::string& where) {
      if (!value.is_null() && !value.is_string())
        Fail(where + ": expected a text or null, got " + value.dump());
      const std::string key = value.is_null() ? std::string() : value.get<std::string>();
      const auto [found, added] = textIndex.try_emplace(key, static_cast<int>(clip->texts_.size()));
      if (added) {
        // Both lists grow together, so one index is valid in texts_ and sprites_ alike.
        clip->texts_.push_back(key);
        clip->sprites_.push_back(channel == ClipChannel::Sprite && !key.empty() && sprites ? sprites(key)
                                                                                           : nullptr);
      } else if (channel == ClipChannel::Sprite && !key.empty() && !clip->sprites_[found->second] &&
                 sprites) {
        // The text may have come first from an attachment key, which loads nothing, so the sprite
        // is fetched when a sprite key needs it.
        clip->sprites_[found->second] = sprites(key);
      }
      return found->second;
    };

    for (const auto& [key, value] : root.items()) {
      if (key == "length") {
        clip->length_ = Number(value, "length");
      } else if (key == "loop") {
        if (!value.is_boolean()) Fail("loop: expected true or false");
        clip->loop_ = value.get<bool>();
      } else if (key == "tracks") {
        if (!value.is_object()) Fail("tracks: expected an object of node paths");
        for (const auto& [path, channels] : value.items()) {
          if (!channels.is_object()) Fail(fmt::format("tracks/{}: expected an object of channels", path));
          // The reference stays valid because no other track is added until this one's channels
          // are read.
          ClipTrack& track = clip->tracks_.emplace_back();
          track.path = path;
          for (const auto& [channelName, body] : channels.items()) {
            const std::string where = fmt::format("tracks/{}/{}", path, channelName);
            const auto* named =
                std::ranges::find(kChannels, std::string_view(channelName), &ChannelName::name);
            if (named == std::end(kChannels)) Fail(where + ": no such channel");
            ClipCurve& curve = track.curves.emplace_back();
            curve.channel = named->channel;
            // A bare list of keys is linear for continuous channels and stepped for discrete ones;
            // the object form below can change this only for continuous ones.
            curve.stepped = IsDiscrete(curve.channel);
            const Json* keys = &body;
            if (body.is_object()) {
              if (body.size() != 1 || !(body.contains("step") || body.contains("linear")))
                Fail(where + ": write {\"step\": [keys]} or {\"linear\": [keys]}");
              // "linear" on a discrete channel is accepted but still steps.
              curve.stepped = body.contains("step") || IsDiscrete(curve.channel);
              keys = &*body.begin();
            }
            // Refusing an empty list means every parsed curve has a first key, which also sets its
            // width.
            if (!keys->is_array() || keys->empty()) Fail(where + ": expected a list of [time, value] keys");
            for (const Json& entry : *keys) {
              if (!entry.is_array() || entry.size() != 2) Fail(where + ": a key is [time, value]");
              ClipKey k;
              k.time = Number(entry[0], where);
              // Equal times are allowed, since two keys at one time make a jump; only a step
              // backwards would break the search in Sample.
              if (!curve.keys.empty() && k.time < curve.keys.back().time)
                Fail(where + ": keys go back in time");
              const Json& v = entry[1];
              int width = 1;
              switch (curve.channel) {
                case ClipChannel::Position:
                  width = Vector(v, false, k.value, where);
                  break;
                case ClipChannel::Scale:
                  width = Vector(v, true, k.value, where);
                  break;
                case ClipChannel::Rotation:
                  k.value.x = Number(v, where);
                  break;
                case ClipChannel::Color: {
                  Color color;
                  if (!v.is_string() || !Color::Parse(v.get<std::string>(), color))
                    Fail(where + ": expected \"#rrggbb\" or \"#rrggbbaa\", got " + v.dump());
                  k.value = Vec4(color.r, color.g, color.b, color.a);
                  width = 4;
                  break;
                }
                case ClipChannel::Active:
                  if (!v.is_boolean()) Fail(where + ": expected true or false");
                  k.value.x = v.get<bool>() ? 1.0f : 0.0f;
                  break;
                case ClipChannel::Sprite:
                case ClipChannel::Attachment:
                  // The index travels as a float like any other key value, which is exact up to
                  // 16,777,216.
                  k.value.x = static_cast<float>(intern(v, curve.channel, where));
                  break;
              }
              // The first key fixes the component count. Mixing [x, y] with [x, y, z] would blend
              // z towards a zero nobody wrote.
              if (curve.keys.empty())
                curve.width = width;
              else if (width != curve.width)
                Fail(where + ": every key needs as many numbers");
              curve.keys.push_back(k);
              last = std::max(last, k.time);
            }
          }
        }
      } else if (key == "events") {
        if (!value.is_array()) Fail("events: expected a list of [time, name] or [time, name, number]");
        for (const Json& entry : value) {
          if (!entry.is_array() || entry.size() < 2 || entry.size() > 3 || !entry[1].is_string())
            Fail("events: an event is [time, name] or [time, name, number], got " + entry.dump());
          ClipEvent event;
          event.time = Number(entry[0], "events");
          event.name = entry[1].get<std::string>();
          if (entry.size() == 3) {
            // A number written as 1.0 is refused too, because the parser reads it as floating
            // point.
            if (!entry[2].is_number_integer())
              Fail("events/" + event.name + ": the argument is a whole number");
            event.argument = entry[2].get<int>();
            // Tells an argument of 0 from no argument at all.
            event.hasArgument = true;
          }
          clip->events_.push_back(std::move(event));
          // `event` has been moved from, so the time is read from the stored copy.
          last = std::max(last, clip->events_.back().time);
        }
        // The stable sort lets events at the same time fire in the order they were written.
        std::stable_sort(clip->events_.begin(), clip->events_.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
      } else {
        Fail("\"" + key + "\" is not part of a clip (length, loop, tracks, events)");
      }
    }
    // Done after the loop because members may come in any order. A written length wins even if
    // keys or events lie beyond it.
    if (!root.contains("length")) clip->length_ = last;
    if (clip->length_ < 0) Fail("length: a clip cannot be shorter than nothing");
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
    return nullptr;
  }
  return clip;
}

// The pointers appended lead into this clip's own events, so they are good only while the clip
// lives. `out` is not cleared first.
void AnimationClip::CollectEvents(double from, double to, bool loop,
                                  std::vector<const ClipEvent*>& out) const {
  if (events_.empty() || to <= from) return;
  const double length = length_;
  // A pass fires what lies in [a, b), and its end events once play reaches the end.
  const auto pass = [&](double a, double b) {
    for (const ClipEvent& event : events_) {
      const double time = event.time;
      // The half-open range makes neighbouring steps share no event: one at 1 s is left out of the
      // step 0.5 to 1 and fires in 1 to 1.5. An event at or past the end could never lie below
      // `b`, so it fires in the step that reaches the length.
      if ((a <= time && time < b) || (time >= length && a < length && b >= length)) out.push_back(&event);
    }
  };
  if (length <= 0) {  // a pose with events: they fire once, as play starts
    if (from <= 0)
      for (const ClipEvent& event : events_) out.push_back(&event);
    return;
  }
  if (!loop) {
    // Once play has reached the end, later steps add nothing.
    if (from < length) pass(from, std::min(to, length));
    return;
  }
  constexpr double kMaxPasses = 1000;  // a clip of almost no length in a long frame
  const double first = std::floor(from / length);
  const double last = std::min(std::floor(to / length), first + kMaxPasses);
  // With a length of 2, a step from 3.5 to 6.5 covers passes 1 to 3, as the local ranges 1.5 to 2,
  // 0 to 2 and 0 to 0.5.
  for (double k = first; k <= last; ++k) {
    const double base = k * length;
    pass(std::max(0.0, from - base), std::min(length, to - base));
  }
}

}  // namespace holdout
