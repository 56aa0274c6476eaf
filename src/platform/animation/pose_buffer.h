#pragma once

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "animation/animation_clip.h"
#include "scene/ref.h"

namespace holdout {

class Node;
class SpriteRenderer;

/// Blends weighted samples of clips, layer over layer, and writes the result onto a node tree. Both
/// clip players use it; it finds each clip's nodes once and writes only the channels that were keyed.
class PoseBuffer {
 public:
  /// Shows an attachment by name on a node; set by the skeleton, which knows its skins.
  using AttachmentResolver = std::function<void(Node& node, const std::string& attachment)>;

  /// The node that clip paths start from; changing it forgets every binding.
  void SetRoot(Node* root);
  /// Drops every binding, for clips that may be gone.
  void Forget() { SetRoot(root_.Get()); }
  void SetAttachmentResolver(AttachmentResolver resolver) { resolver_ = std::move(resolver); }

  /// Adds a clip sampled at `time` seconds to the current layer. Weights within a layer are shares.
  void Add(const AnimationClip& clip, float time, float weight);
  /// Puts the current layer over what lies below, by `weight`: over the lower layers, or over the
  /// node's values from before it was first animated, for what no lower layer keyed.
  void EndLayer(float weight);
  /// Writes the blended values and starts the next pose.
  void Apply();

 private:
  struct Target {
    Ref<Node> node;
    Ref<SpriteRenderer> renderer;
    std::array<int, kClipChannelCount> slots{-1, -1, -1, -1, -1, -1, -1};
  };
  struct Slot {
    int target = 0;
    ClipChannel channel = ClipChannel::Position;
    int width = 1;
    Vec4 rest{0};  // the node's own value when first bound: what a partly keyed blend starts from
    // The layer being added.
    Vec4 sum{0};
    float weight = 0;
    float best = 0;
    Vec4 bestValue{0};
    const AnimationClip* bestClip = nullptr;
    bool touched = false;
    // The pose so far.
    Vec4 value{0};
    const AnimationClip* clip = nullptr;
    bool written = false;
  };

  const std::vector<int>& Bind(const AnimationClip& clip);
  Vec4 Read(const Slot& slot) const;
  void Write(const Slot& slot);

  Ref<Node> root_;
  AttachmentResolver resolver_;
  std::vector<Target> targets_;
  std::unordered_map<std::string, int> targetByPath_;
  std::vector<Slot> slots_;
  std::unordered_map<const AnimationClip*, std::vector<int>> bindings_;  // a slot for each curve
  std::vector<int> touched_;
  std::vector<int> written_;
};

}  // namespace holdout
