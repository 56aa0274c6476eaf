/*
 * Mixes sampled clip curves into one value for each keyed channel of a node and then writes those
 * values out. For each pose, Add collects the clips of a layer, EndLayer folds that layer over the
 * result so far, and Apply writes the outcome. Add and EndLayer touch no node, so a half-built
 * pose is not visible on the tree. The lists of bindings, touched and written entries hold indices
 * into slots_, so they must be emptied along with it.
 */
#include "animation/pose_buffer.h"

#include <algorithm>

#include <fmt/format.h>

#include "graphics/sprite_renderer.h"
#include "scene/log.h"
#include "scene/node.h"

namespace holdout {

// Clears even when the root is unchanged, which Forget relies on. Bindings are keyed by clip
// address, so a stale one could be matched by a new clip at the same address.
void PoseBuffer::SetRoot(Node* root) {
  root_ = root;
  targets_.clear();
  targetByPath_.clear();
  slots_.clear();
  bindings_.clear();
  touched_.clear();
  written_.clear();
}

// Gives one slot index for each curve, in track and then curve order, with -1 for a curve that has
// nothing to drive. The result is cached, failures included, so a missing node is logged at the
// first bind and not every frame.
const std::vector<int>& PoseBuffer::Bind(const AnimationClip& clip) {
  if (const auto found = bindings_.find(&clip); found != bindings_.end()) return found->second;
  std::vector<int>& binding = bindings_[&clip];
  Node* root = root_.Get();
  for (const ClipTrack& track : clip.Tracks()) {
    auto [entry, added] = targetByPath_.try_emplace(track.path, static_cast<int>(targets_.size()));
    if (added) {
      Node* node = !root ? nullptr : track.path.empty() ? root : root->Find(track.path);
      Target& target = targets_.emplace_back();
      target.node = node;
      if (node) target.renderer = node->GetComponent<SpriteRenderer>();
    }
    Target& target = targets_[entry->second];
    for (const ClipCurve& curve : track.curves) {
      int slot = -1;
      const bool needsRenderer = curve.channel == ClipChannel::Color || curve.channel == ClipChannel::Sprite;
      if (!target.node) {
        Log::Fault(fmt::format("clip {}: no node \"{}\" under {}", clip.Name(), track.path,
                               root ? root->Path() : std::string("a gone node")));
      } else if (needsRenderer && !target.renderer) {
        Log::Fault(fmt::format("clip {}: {} has no sprite renderer to colour or draw", clip.Name(),
                               target.node->Path()));
      } else {
        // Clips that key the same channel of the same path share one slot; this is what lets them
        // blend. The rest value is read only when that slot is created, before this buffer writes
        // the channel.
        int& known = target.slots[static_cast<int>(curve.channel)];
        if (known < 0) {
          known = static_cast<int>(slots_.size());
          slots_.push_back(Slot{.target = entry->second, .channel = curve.channel});
          slots_.back().rest = Read(slots_.back());
        }
        slot = known;
        slots_[slot].width = std::max(slots_[slot].width, curve.width);
      }
      binding.push_back(slot);
    }
  }
  return binding;
}

void PoseBuffer::Add(const AnimationClip& clip, float time, float weight) {
  if (weight <= 0) return;
  const std::vector<int>& binding = Bind(clip);
  size_t index = 0;
  for (const ClipTrack& track : clip.Tracks())
    for (const ClipCurve& curve : track.curves) {
      // The index moves on before the skip, or later curves would take their neighbours' slots.
      const int id = binding[index++];
      if (id < 0) continue;
      Slot& slot = slots_[id];
      const Vec4 value = curve.Sample(time);
      if (!slot.touched) {
        slot.touched = true;
        touched_.push_back(id);
      }
      slot.sum += value * weight;
      slot.weight += weight;
      if (weight > slot.best) {
        slot.best = weight;
        slot.bestValue = value;
        slot.bestClip = &clip;
      }
    }
}

void PoseBuffer::EndLayer(float weight) {
  for (const int id : touched_) {
    Slot& slot = slots_[id];
    const bool discrete = slot.channel == ClipChannel::Sprite || slot.channel == ClipChannel::Active ||
                          slot.channel == ClipChannel::Attachment;
    // A channel keyed by only part of the layer moves only part of the way. With one clip at
    // weight 0.25, value 8 and rest 0, sum / weight is 8, share is 0.25 and the result is 2.
    const float share = std::min(slot.weight, 1.0f) * weight;
    if (share > 0) {
      const bool first = !slot.written;
      // Over a lower layer, a best weight of 0.6 in a layer of weight 0.5 counts as 0.3 and leaves
      // the lower choice standing.
      if (discrete) {
        // A picture cannot be half shown: the heavier side wins.
        if (first || slot.best * weight >= 0.5f) {
          slot.value = slot.bestValue;
          slot.clip = slot.bestClip;
          slot.written = true;
        }
      } else {
        const Vec4 target = slot.sum / slot.weight;
        const Vec4 below = first ? slot.rest : slot.value;
        slot.value = share >= 1 ? target : below + (target - below) * share;
        slot.written = true;
      }
      if (first && slot.written) written_.push_back(id);
    }
    slot.sum = Vec4(0);
    slot.weight = 0;
    slot.best = 0;
    slot.bestClip = nullptr;
    slot.touched = false;
  }
  touched_.clear();
}

Vec4 PoseBuffer::Read(const Slot& slot) const {
  const Target& target = targets_[slot.target];
  Node* node = target.node.Get();
  if (!node) return Vec4(0);
  switch (slot.channel) {
    case ClipChannel::Position:
      return Vec4(node->LocalPosition(), 0);
    case ClipChannel::Scale:
      return Vec4(node->LocalScale(), 0);
    case ClipChannel::Rotation: {
      // The nearer turn of the node's angle, so a partial blend does not swing the long way; the
      // turns about x and y ride along, as clips key z alone.
      const Vec3 euler = node->LocalEuler();
      // An angle of 350 reads as -10, so halfway to 10 is 0 and not 180.
      return Vec4(euler.z > 180 ? euler.z - 360 : euler.z, euler.x, euler.y, 0);
    }
    case ClipChannel::Color: {
      const SpriteRenderer* renderer = target.renderer.Get();
      const Color color = renderer ? renderer->GetColor() : Color{};
      return Vec4(color.r, color.g, color.b, color.a);
    }
    default:
      return Vec4(0);
  }
}

void PoseBuffer::Write(const Slot& slot) {
  const Target& target = targets_[slot.target];
  Node* node = target.node.Get();
  if (!node) return;
  const Vec4& v = slot.value;
  switch (slot.channel) {
    case ClipChannel::Position: {
      const Vec3 own = node->LocalPosition();
      node->SetLocalPosition(Vec3(v.x, v.y, slot.width >= 3 ? v.z : own.z));
      break;
    }
    case ClipChannel::Scale: {
      const Vec3 own = node->LocalScale();
      node->SetLocalScale(Vec3(v.x, v.y, slot.width >= 3 ? v.z : own.z));
      break;
    }
    case ClipChannel::Rotation: {
      // Read packs the turns as z, x, y, so here rest.y is the turn about x and rest.z the turn
      // about y.
      const Vec4& rest = slot.rest;
      node->SetLocalRotation(rest.y == 0 && rest.z == 0 ? RotationZ(v.x)
                                                        : FromEuler(Vec3(rest.y, rest.z, v.x)));
      break;
    }
    case ClipChannel::Color:
      if (SpriteRenderer* renderer = target.renderer.Get()) renderer->SetColor(Color{v.x, v.y, v.z, v.w});
      break;
    case ClipChannel::Sprite:
      if (SpriteRenderer* renderer = target.renderer.Get()) {
        const auto& sprite = slot.clip->SpriteAt(static_cast<int>(v.x));
        if (renderer->GetSprite() != sprite) renderer->SetSprite(sprite);
      }
      break;
    case ClipChannel::Active:
      if (node->ActiveSelf() != (v.x > 0.5f)) node->SetActive(v.x > 0.5f);
      break;
    case ClipChannel::Attachment:
      if (resolver_) resolver_(*node, slot.clip->Text(static_cast<int>(v.x)));
      break;
  }
}

void PoseBuffer::Apply() {
  // Writing may show or hide nodes, whose callbacks may touch this buffer: work on a copy.
  const std::vector<int> written = std::move(written_);
  written_.clear();
  for (const int id : written) {
    // A callback from an earlier write may have emptied slots_ through SetRoot.
    if (id >= static_cast<int>(slots_.size())) continue;
    Slot& slot = slots_[id];
    // Cleared so that the next pose starts again from rest, not from this pose's value.
    slot.written = false;
    Write(slot);
  }
}

}  // namespace holdout
