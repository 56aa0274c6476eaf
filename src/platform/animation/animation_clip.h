#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/math.h"

namespace holdout {

struct Sprite;

/// What one curve of a clip writes on its node.
enum class ClipChannel { Position, Rotation, Scale, Color, Sprite, Active, Attachment };
inline constexpr int kClipChannelCount = 7;

/// One key of a curve. Continuous channels keep their numbers in `value`; sprite and attachment keys
/// keep the index of their text in the clip, active keys 0 or 1.
struct ClipKey {
  float time = 0;
  Vec4 value{0};
};

/// The keys of one channel of one node.
struct ClipCurve {
  ClipChannel channel = ClipChannel::Position;
  bool stepped = false;
  int width = 1;  // components keyed: position and scale key x and y, or x, y and z
  std::vector<ClipKey> keys;

  Vec4 Sample(float time) const;
};

/// The curves of one node, found by its path below the animated root ("" is the root itself).
struct ClipTrack {
  std::string path;
  std::vector<ClipCurve> curves;
};

/// A named moment of a clip, sent to the animated root's components.
struct ClipEvent {
  float time = 0;
  std::string name;
  int argument = 0;
  bool hasArgument = false;
};

/// A keyed animation of a node tree, written by hand in JSON: tracks by node path, each keying some
/// of position, rotation, scale, colour, sprite, active and attachment, and events at times.
class AnimationClip {
 public:
  using SpriteLookup = std::function<std::shared_ptr<Sprite>(std::string_view path)>;

  /// Reads a clip from its text; null with `error` set when the text is not a clip. Sprite keys are
  /// loaded through `sprites`.
  static std::shared_ptr<AnimationClip> Parse(std::string_view text, std::string name,
                                              const SpriteLookup& sprites, std::string* error = nullptr);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loop() const { return loop_; }
  const std::vector<ClipTrack>& Tracks() const { return tracks_; }
  /// In order of time.
  const std::vector<ClipEvent>& Events() const { return events_; }
  /// The text of a sprite or attachment key, and the sprite it names (null for attachments).
  const std::string& Text(int index) const { return texts_[index]; }
  const std::shared_ptr<Sprite>& SpriteAt(int index) const { return sprites_[index]; }

  /// Appends the events met while play moves from `from` to `to` seconds, counted from the start of
  /// the first pass: every pass of a loop in order, none skipped however long the step. An event at
  /// the very end of a pass fires when play reaches it. A player may loop a clip that does not.
  void CollectEvents(double from, double to, bool loop, std::vector<const ClipEvent*>& out) const;

 private:
  std::string name_;
  float length_ = 0;
  bool loop_ = false;
  std::vector<ClipTrack> tracks_;
  std::vector<ClipEvent> events_;
  std::vector<std::string> texts_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace holdout
