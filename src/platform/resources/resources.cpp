/*
 * Finds resource files under the data folder, runs the loader registered for the wanted type and
 * caches the result by type and path. A load goes from cache to loader entry, then to the file,
 * the loader and back into the cache; failures are not cached, so a later call tries again.
 * Asynchronous loads wait in a queue that an engine system empties at the start of a frame, on the
 * same path. All of this shares one static state, which Install clears of earlier assets and
 * requests for a new engine.
 */
#include "resources/resources.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <utility>

#include "resources/content_value.h"
#include "scene/engine.h"
#include "scene/log.h"

namespace holdout {

void InstallTemplates(Engine& engine);  // template.cpp

/// Completes the asynchronous loads asked for in one frame at the start of the next.
class ResourceRequests final : public EngineSystem {
 public:
  struct Pending {
    std::type_index type = typeid(void);
    std::string path;
    std::shared_ptr<ResourceRequest> request;
  };

  void BeginFrame() override {
    // Loads may ask for more; those wait for the frame after.
    std::vector<Pending> due = std::exchange(pending_, {});
    for (Pending& pending : due) {
      pending.request->asset_ = Resources::Load(pending.type, pending.path, true);
      pending.request->progress_ = 1;
      // Set even when the load failed, so a finished request can hold a null asset.
      pending.request->done_ = true;
    }
  }

  void Add(Pending pending) { pending_.push_back(std::move(pending)); }
  void Clear() { pending_.clear(); }

 private:
  std::vector<Pending> pending_;
};

namespace {

struct LoaderEntry {
  std::vector<std::string> extensions;
  Resources::Loader load;
  bool member = false;  // the asset is a part of the file named by its path's parent
};

struct State {
  std::filesystem::path data = "data";
  std::map<std::type_index, LoaderEntry> loaders;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>> cache;
  ResourceRequests requests;
  Resources::DiskWatcher watcher;
};

// Built on first use, so loaders can be registered from other static initialisers.
State& TheState() {
  static State state;
  return state;
}

void Watched(std::type_index type, std::string_view path) {
  if (TheState().watcher) TheState().watcher(type, path);
}

std::filesystem::path ResourceRoot() { return TheState().data / "Resources"; }

// The pointer stays valid while other types are registered, because map entries do not move.
const LoaderEntry* FindLoader(std::type_index type) {
  const auto found = TheState().loaders.find(type);
  return found == TheState().loaders.end() ? nullptr : &found->second;
}

// For a member type the last segment names a part of the file: "Sheets/Hero/Idle" locates
// "Sheets/Hero". The full path is then put back into the result so that the loader can tell which
// part is wanted. A member path without a slash finds nothing.
std::optional<ResourceFile> LocateFor(const LoaderEntry& loader, std::string_view path) {
  if (!loader.member) return Resources::Locate(path, loader.extensions);
  const size_t slash = path.rfind('/');
  if (slash == path.npos || !Resources::IsSafePath(path)) return std::nullopt;
  std::optional<ResourceFile> file = Resources::Locate(path.substr(0, slash), loader.extensions);
  if (file) file->path = std::string(path);
  return file;
}

}  // namespace

void Resources::SetDataFolder(std::filesystem::path folder) {
  TheState().data = std::move(folder);
  // Cache keys hold no folder, so assets from the old one would otherwise answer for the new.
  ClearCache();
}

const std::filesystem::path& Resources::DataFolder() { return TheState().data; }

void Resources::Install(Engine& engine) {
  // What an earlier engine loaded went with it: its templates' prototypes were its nodes.
  ClearCache();
  // Requests still waiting are dropped without being loaded.
  TheState().requests.Clear();
  engine.AddSystem(TheState().requests);
  InstallTemplates(engine);
}

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader load,
                               bool member) {
  // Registering a type again replaces its loader, but assets already cached remain.
  TheState().loaders[type] = LoaderEntry{std::move(extensions), std::move(load), member};
}

// Accepts relative paths with forward slashes, such as "Enemy/Runner". The empty-segment test
// turns away "/a", "a//b" and "a/", and the colon test turns away drive letters.
bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.find('\\') != path.npos || path.find(':') != path.npos) return false;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    const std::string_view segment = path.substr(start, slash == path.npos ? path.npos : slash - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (slash == path.npos) return true;
    start = slash + 1;
  }
}

std::optional<ResourceFile> Resources::Locate(std::string_view path,
                                              const std::vector<std::string>& extensions) {
  if (!IsSafePath(path)) {
    Log::Fault(
        fmt::format("resource path \"{}\" is not allowed: it must stay inside the resource folder", path));
    return std::nullopt;
  }
  const std::filesystem::path base = ResourceRoot() / std::filesystem::path(std::string(path));
  std::error_code error;
  // Extensions are tried in the order given, so when several files share a name the earliest
  // extension wins.
  for (const std::string& extension : extensions) {
    std::filesystem::path candidate = base;
    candidate += extension;
    if (std::filesystem::is_regular_file(candidate, error)) return ResourceFile{std::string(path), candidate};
  }
  // Second chance for a path that already carries its extension: "Icons/Key.png" is first tried as
  // "Icons/Key.png.png", then as written, and is returned with the path "Icons/Key".
  for (const std::string& extension : extensions)
    if (path.ends_with(extension) && std::filesystem::is_regular_file(base, error)) {
      return ResourceFile{std::string(path.substr(0, path.size() - extension.size())), base};
    }
  return std::nullopt;
}

// Returns null on every failure. `required` governs just the report of a missing file; a missing
// loader or a failed load is logged either way.
std::shared_ptr<void> Resources::Load(std::type_index type, std::string_view path, bool required) {
  State& state = TheState();
  if (const auto cached = state.cache.find(std::make_pair(type, std::string(path)));
      cached != state.cache.end())
    return cached->second;
  const LoaderEntry* loader = FindLoader(type);
  if (!loader) {
    Log::Fault(fmt::format("no loader for the type of resource \"{}\" ({})", path, type.name()));
    return nullptr;
  }
  // Told before the file is looked for, so the watcher hears of missing resources too, but not of
  // cache hits.
  Watched(type, path);
  const std::optional<ResourceFile> file = LocateFor(*loader, path);
  if (!file) {
    // Locate reports a disallowed path itself, so the check avoids a second message.
    if (required && IsSafePath(path)) Log::Fault(fmt::format("missing resource \"{}\"", path));
    return nullptr;
  }
  std::shared_ptr<void> asset;
  try {
    asset = loader->load(*file);
  } catch (const ContentError& error) {
    // Logged as it stands, because a ContentError already names its file and place; the general
    // handler has to add the path.
    Log::Fault(error.what());
    return nullptr;
  } catch (const std::exception& error) {
    Log::Fault(fmt::format("cannot load resource \"{}\": {}", path, error.what()));
    return nullptr;
  }
  if (!asset) {
    Log::Fault(fmt::format("cannot load resource \"{}\"", path));
    return nullptr;
  }
  // A loader may have loaded the same path through another; keep the first.
  return state.cache.try_emplace(std::make_pair(type, std::string(path)), std::move(asset)).first->second;
}

// The caller and the queue share the request, so the result appears in the caller's copy once the
// frame begins.
std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::type_index type, std::string_view path) {
  auto request = std::make_shared<ResourceRequest>();
  TheState().requests.Add({type, std::string(path), request});
  return request;
}

// Looks for the file without loading it or telling the watcher, so true does not promise that a
// load will succeed.
bool Resources::Exists(std::type_index type, std::string_view path) {
  const LoaderEntry* loader = FindLoader(type);
  return loader && LocateFor(*loader, path).has_value();
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
  Watched(typeid(std::string), path);
  // The empty extension accepts the path exactly as written, after ".txt" has been tried.
  const std::optional<ResourceFile> file = Locate(path, {".txt", ""});
  if (!file) return std::nullopt;
  std::ifstream in(file->location, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  std::string content = std::move(text).str();
  // Drops a UTF-8 byte order mark, which would otherwise become part of the text.
  if (content.starts_with("\xEF\xBB\xBF")) content.erase(0, 3);
  return content;
}

// Hands back the previous watcher so that the caller can restore it.
Resources::DiskWatcher Resources::WatchDisk(DiskWatcher watcher) {
  return std::exchange(TheState().watcher, std::move(watcher));
}

void Resources::ClearCache() {
  // Moved out first: releasing a template may release assets it holds, which touches the cache.
  auto cache = std::exchange(TheState().cache, {});
  // Releases the cache's own references; an asset still held elsewhere lives on, but the next load
  // makes a new one.
  cache.clear();
}

}  // namespace holdout
