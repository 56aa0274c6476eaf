#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "animation/animation_clip.h"
#include "animation/animator_controller.h"

namespace holdout {

struct Sprite;

/// A picture a slot can show, by name.
struct Attachment {
  std::string name;
  std::shared_ptr<Sprite> sprite;
};

/// A named set of attachments for each slot: a costume of a skeleton.
class Skin {
 public:
  explicit Skin(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const Attachment* Find(int slot, std::string_view attachment) const;
  /// Adds or replaces the attachment of that name for the slot.
  void Set(int slot, Attachment attachment);
  /// Every attachment of another skin, added or replacing.
  void CopyFrom(const Skin& other);
  const std::vector<std::pair<int, Attachment>>& Entries() const { return entries_; }

 private:
  std::string name_;
  std::vector<std::pair<int, Attachment>> entries_;
};

/// What a skeleton is made of beyond its node tree, written by hand in JSON: its animations by
/// name, its slots (a sprite renderer each, with the attachment it shows at set-up) and its skins.
class SkeletonData {
 public:
  struct Slot {
    std::string name;
    std::string path;   // of the node with the slot's sprite renderer, below the skeleton's node
    std::string setup;  // the attachment shown at set-up; empty for none
  };

  static std::shared_ptr<SkeletonData> Parse(std::string_view text, std::string name,
                                             const AnimatorController::ClipLookup& clips,
                                             const AnimationClip::SpriteLookup& sprites,
                                             std::string* error = nullptr);

  const std::string& Name() const { return name_; }
  std::shared_ptr<AnimationClip> FindAnimation(std::string_view name) const;
  const std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>>& Animations() const {
    return animations_;
  }
  const std::vector<Slot>& Slots() const { return slots_; }
  int FindSlot(std::string_view name) const;
  /// A skin by name; "default" is the one every lookup falls back to.
  std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
  const std::vector<std::shared_ptr<const Skin>>& Skins() const { return skins_; }

 private:
  std::string name_;
  std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> animations_;
  std::vector<Slot> slots_;
  std::vector<std::shared_ptr<const Skin>> skins_;
};

}  // namespace holdout
