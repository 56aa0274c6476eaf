#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "scene/routine.h"

namespace holdout {

class Engine;

/// A file of the data folder's resources, found by its path without extension.
struct ResourceFile {
  std::string path;                // as asked for: "Enemy/Runner"
  std::filesystem::path location;  // the file found
};

/// Resources by path below the data folder's "Resources/". Each asset type has a loader, tried by the
/// extensions it names. A path that would leave the folder, or names nothing, gives nothing.
class Resources {
 public:
  using Loader = std::function<std::shared_ptr<void>(const ResourceFile&)>;

  static void SetDataFolder(std::filesystem::path folder);
  static const std::filesystem::path& DataFolder();
  /// Joins the engine: asynchronous loads complete at the start of its next frame, templates load
  /// by their ".json" files, and its scenes are built from templates. Forgets what an earlier engine loaded.
  static void Install(Engine& engine);
  /// `extensions` in order of preference, with their dots: {".json"}.
  template <class T>
  static void RegisterLoader(std::vector<std::string> extensions,
                             std::function<std::shared_ptr<T>(const ResourceFile&)> load) {
    RegisterLoader(
        typeid(T), std::move(extensions),
        [load = std::move(load)](const ResourceFile& file) -> std::shared_ptr<void> { return load(file); });
  }

  /// As RegisterLoader, for assets kept inside another file: the last part of the path names the asset
  /// and the rest its file ("textures/props/barrel/lid" is in "textures/props/barrel.sheet"). The loader
  /// gets the whole path and the container's location.
  template <class T>
  static void RegisterMemberLoader(std::vector<std::string> extensions,
                                   std::function<std::shared_ptr<T>(const ResourceFile&)> load) {
    RegisterLoader(
        typeid(T), std::move(extensions),
        [load = std::move(load)](const ResourceFile& file) -> std::shared_ptr<void> { return load(file); },
        true);
  }

  /// Loads once and caches. A missing asset logs a fault and gives null.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(typeid(T), path, true));
  }
  /// As Load, but a missing asset is no fault.
  template <class T>
  static std::shared_ptr<T> TryLoad(std::string_view path) {
    return std::static_pointer_cast<T>(Load(typeid(T), path, false));
  }
  /// Completes in a later frame, with nothing when the asset is missing.
  template <class T>
  static std::shared_ptr<class ResourceRequest> LoadAsync(std::string_view path) {
    return LoadAsync(typeid(T), path);
  }
  static bool Exists(std::type_index type, std::string_view path);
  /// The whole text of a text resource (".txt", or the exact file name), without a byte-order mark.
  static std::optional<std::string> ReadText(std::string_view path);
  /// Forgets every cached asset; the next load reads the file again.
  static void ClearCache();

  /// Told of every load that goes to the folder rather than the cache (found or not, by type and
  /// path); a text read counts as type std::string. For showing that play waits for no file.
  using DiskWatcher = std::function<void(std::type_index type, std::string_view path)>;
  /// Replaces the watcher (none: empty) and returns the one before.
  static DiskWatcher WatchDisk(DiskWatcher watcher);

  static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader load,
                             bool member = false);
  static std::shared_ptr<void> Load(std::type_index type, std::string_view path, bool required);
  static std::shared_ptr<ResourceRequest> LoadAsync(std::type_index type, std::string_view path);
  /// The file for a path, or nothing when it is missing or would leave the folder. A path with an
  /// extension of the list also names its file exactly.
  static std::optional<ResourceFile> Locate(std::string_view path,
                                            const std::vector<std::string>& extensions);
  /// Relative, with '/' between non-empty segments, none of them "." or "..", and no backslash.
  static bool IsSafePath(std::string_view path);
};

/// An asynchronous resource load; `Asset` is set once it is done.
class ResourceRequest : public AsyncOperation {
 public:
  std::shared_ptr<void> Asset() const { return asset_; }
  template <class T>
  std::shared_ptr<T> As() const {
    return std::static_pointer_cast<T>(asset_);
  }

 private:
  friend class Resources;
  friend class ResourceRequests;
  std::shared_ptr<void> asset_;
};

}  // namespace holdout
