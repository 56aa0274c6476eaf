/*
 * Registers the animation components by name and teaches Resources to load clips, controllers and
 * skeletons. Each loader reads a whole file as text and passes it to the asset's Parse, together
 * with functions that load whatever the text refers to. Loading a controller or skeleton can thus
 * load clips, and loading a clip can load sprites. A file that cannot be read or parsed is logged
 * and gives null.
 */
#include "animation/animation_components.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "animation/animation_clip.h"
#include "animation/animator.h"
#include "animation/animator_controller.h"
#include "animation/bone_follower.h"
#include "animation/skeleton.h"
#include "animation/skeleton_data.h"
#include "graphics/sprite.h"
#include "resources/resources.h"
#include "scene/log.h"
#include "scene/schema.h"

namespace holdout {
namespace {

std::optional<std::string> ReadFile(const ResourceFile& file) {
  // Binary mode keeps the bytes as they are on disk, with no line-ending conversion.
  std::ifstream in(file.location, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// A clip is named by its file alone, so "Clips/Gunner/Idle" is "Idle" wherever it lives.
std::string ClipName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// These wrap Resources::Load in the plain path-to-asset form that the parsers take as lookups.
std::shared_ptr<Sprite> LoadSprite(std::string_view path) { return Resources::Load<Sprite>(path); }
std::shared_ptr<AnimationClip> LoadClip(std::string_view path) {
  return Resources::Load<AnimationClip>(path);
}

/// Reads a file and parses it, or logs a fault naming the file and the place.
template <class T, class Parse>
std::shared_ptr<T> LoadText(const ResourceFile& file, const Parse& parse) {
  const auto text = ReadFile(file);
  // This text stands when the file could not be read and the parser never ran; a failing parse
  // replaces it with its own message.
  std::string error = "cannot be read";
  std::shared_ptr<T> asset = text ? parse(*text, error) : nullptr;
  if (!asset) Log::Fault(fmt::format("{}: {}", file.location.filename().string(), error));
  return asset;
}

}  // namespace

void RegisterAnimationComponents() {
  ComponentTypes::Register<Animator>("Animator");
  ComponentTypes::Register<Skeleton>("Skeleton");
  ComponentTypes::Register<BoneFollower>("BoneFollower");
  ComponentTypes::Register<BoneFollowerRoot>("BoneFollowerRoot");

  // Only clips are cut down to their file name; controllers and skeletons below are given the full
  // resource path.
  Resources::RegisterLoader<AnimationClip>({".clip.json"}, [](const ResourceFile& file) {
    return LoadText<AnimationClip>(file, [&](const std::string& text, std::string& error) {
      return AnimationClip::Parse(text, ClipName(file.path), LoadSprite, &error);
    });
  });
  Resources::RegisterLoader<AnimatorController>({".controller.json"}, [](const ResourceFile& file) {
    return LoadText<AnimatorController>(file, [&](const std::string& text, std::string& error) {
      return AnimatorController::Parse(text, file.path, LoadClip, &error);
    });
  });
  // A skeleton gets both lookups, one for clips and one for sprites.
  Resources::RegisterLoader<SkeletonData>({".skeleton.json"}, [](const ResourceFile& file) {
    return LoadText<SkeletonData>(file, [&](const std::string& text, std::string& error) {
      return SkeletonData::Parse(text, file.path, LoadClip, LoadSprite, &error);
    });
  });
}

}  // namespace holdout
