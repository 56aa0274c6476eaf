/*
 * Turns the JSON text of a skeleton into animations, slots and skins, and finds them again by
 * name. Parse reads slots before skins, because a skin stores the index of a slot and not its
 * name. Those indices are positions in slots_, which the skeleton's own slot list follows too. The
 * lookups are linear searches that answer null or -1 for an unknown name.
 */
#include "animation/skeleton_data.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace holdout {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

}  // namespace

// The result points into entries_, so a later Set on this skin may change or move what it points
// at.
const Attachment* Skin::Find(int slot, std::string_view attachment) const {
  for (const auto& [index, entry] : entries_)
    if (index == slot && entry.name == attachment) return &entry;
  return nullptr;
}

// Keeps one entry for each pair of slot and name, so the first match in Find is the only one.
void Skin::Set(int slot, Attachment attachment) {
  for (auto& [index, entry] : entries_)
    if (index == slot && entry.name == attachment.name) {
      entry = std::move(attachment);
      return;
    }
  entries_.emplace_back(slot, std::move(attachment));
}

// Where both skins have the same slot and name, the other's attachment wins; entries only this
// skin has remain. Slots are copied as indices, so both skins must follow the same slot order.
void Skin::CopyFrom(const Skin& other) {
  for (const auto& [slot, attachment] : other.entries_) Set(slot, attachment);
}

std::shared_ptr<AnimationClip> SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& [key, clip] : animations_)
    if (key == name) return clip;
  return nullptr;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& skin : skins_)
    if (skin->Name() == name) return skin;
  return nullptr;
}

// Any failure, from the JSON parser or from Fail, is caught here: the caller gets null and the
// message in error, and the partly filled data is dropped. On success error is left untouched.
std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text, std::string name,
                                                  const AnimatorController::ClipLookup& clips,
                                                  const AnimationClip::SpriteLookup& sprites,
                                                  std::string* error) {
  auto data = std::make_shared<SkeletonData>();
  data->name_ = std::move(name);
  try {
    // The last two arguments make syntax errors throw and let the text contain comments.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, true, true);
    if (!root.is_object()) Fail("a skeleton is an object");
    // Unknown keys are refused, so a misspelt section is reported instead of being silently
    // ignored.
    for (const auto& [key, value] : root.items())
      if (key != "animations" && key != "slots" && key != "skins")
        Fail("\"" + key + "\" is not part of a skeleton (animations, slots, skins)");
    if (root.contains("animations")) {
      if (!root["animations"].is_object()) Fail("animations: expected an object of names and clip paths");
      for (const auto& [animation, path] : root["animations"].items()) {
        if (!path.is_string()) Fail("animations/" + animation + ": expected a clip's resource path");
        // Without a clip lookup every listed animation fails, whereas a missing sprite lookup only
        // leaves attachments with a null sprite.
        auto clip = clips ? clips(path.get<std::string>()) : nullptr;
        if (!clip) Fail("animations/" + animation + ": no clip \"" + path.get<std::string>() + "\"");
        data->animations_.emplace_back(animation, std::move(clip));
      }
    }
    if (root.contains("slots")) {
      if (!root["slots"].is_object()) Fail("slots: expected an object of slot names");
      // ordered_json keeps the order of the text, so the first slot written gets index 0.
      for (const auto& [slot, value] : root["slots"].items()) {
        Slot& entry = data->slots_.emplace_back();
        entry.name = slot;
        if (value.is_string()) {
          // The short form leaves setup empty, so binding shows no attachment in that slot.
          entry.path = value.get<std::string>();
        } else if (value.is_array() && value.size() == 2 && value[0].is_string() && value[1].is_string()) {
          entry.path = value[0].get<std::string>();
          entry.setup = value[1].get<std::string>();
        } else {
          Fail("slots/" + slot + ": write a node path, or [node path, attachment shown at set-up]");
        }
      }
    }
    if (root.contains("skins")) {
      if (!root["skins"].is_object()) Fail("skins: expected an object of skin names");
      for (const auto& [skinName, body] : root["skins"].items()) {
        auto skin = std::make_shared<Skin>(skinName);
        if (!body.is_object()) Fail("skins/" + skinName + ": expected an object of slots");
        for (const auto& [slot, attachments] : body.items()) {
          // Works wherever "skins" stands in the text, since the slots section has been read in
          // full by now.
          const int index = data->FindSlot(slot);
          const std::string where = fmt::format("skins/{}/{}", skinName, slot);
          if (index < 0) Fail(where + ": no such slot");
          if (!attachments.is_object()) Fail(where + ": expected an object of attachment names and sprites");
          for (const auto& [attachment, sprite] : attachments.items()) {
            if (!sprite.is_string())
              Fail(fmt::format("{}/{}: expected a sprite's resource path", where, attachment));
            skin->Set(index, {attachment, sprites ? sprites(sprite.get<std::string>()) : nullptr});
          }
        }
        data->skins_.push_back(std::move(skin));
      }
    }
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
    return nullptr;
  }
  return data;
}

}  // namespace holdout
