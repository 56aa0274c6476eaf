// Loads every template below a data folder's Resources/ and names each broken one.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/components.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"

namespace {

using namespace holdout;

// Clips, controllers and other JSON share the folder. A template shows itself by what it holds: it
// extends, has children or names a component. A file that is not JSON at all is broken whatever it is.
bool LooksLikeTemplate(const std::filesystem::path& file) {
  // Binary mode hands the parser the file's bytes as they are, with no newline translation.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The last two arguments turn exceptions off and let comments through: malformed text comes back
  // as a discarded value and a commented file still parses.
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text.str(), nullptr, false, true);
  if (document.is_discarded()) return true;
  if (!document.is_object()) return false;
  // One matching key is enough. An empty key matches nothing, since key[0] is then the terminating
  // null character.
  for (const auto& [key, value] : document.items())
    if (key == "extends" || key == "children" || (key[0] >= 'A' && key[0] <= 'Z')) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Loads every template below a data folder's Resources/ and names each broken one."};
  std::filesystem::path data;
  std::vector<std::string> skipped;
  app.add_option("data", data, "The data folder")->required();
  app.add_option("--skip", skipped, "A folder below Resources/ whose JSON is no template");
  CLI11_PARSE(app, argc, argv);

  const std::filesystem::path resources = data / "Resources";
  if (!std::filesystem::is_directory(resources)) {
    fmt::print(stderr, "content_check: {} has no Resources folder, so no templates\n", data.string());
    // A data folder without templates counts as success, so the exit code stays 0.
    return 0;
  }
  // The engine comes first because Resources is installed into it, and components are registered
  // before a template that names them is loaded.
  Engine engine(Engine::Options{.clock = std::make_unique<SimulatedClock>(0)});
  Resources::SetDataFolder(data);
  Resources::Install(engine);
  RegisterComponents();

  std::vector<std::string> faults;
  // Collects fault lines for the template being loaded; lines of other levels are dropped here.
  Log::SetSink([&faults](Log::Level level, std::string_view line) {
    if (level == Log::Level::Fault) faults.emplace_back(line);
  });

  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Turns the file into the name that Load takes: Resources/Enemies/Boss.json becomes
    // "Enemies/Boss", with forward slashes on any platform.
    std::string path = entry.path().lexically_relative(resources).replace_extension().generic_string();
    // The added slash keeps the match to whole folder names: --skip UI drops "UI/Panel" but keeps
    // "UIExtra/Panel".
    const bool skip = std::any_of(skipped.begin(), skipped.end(),
                                  [&](const std::string& folder) { return path.starts_with(folder + "/"); });
    if (!skip && LooksLikeTemplate(entry.path())) paths.push_back(std::move(path));
  }
  // Directory iteration has no fixed order; sorting gives the same report on each run.
  std::sort(paths.begin(), paths.end());

  int broken = 0;
  for (const std::string& path : paths) {
    // Emptied before each load, so that the lines printed below a template come from its own load.
    faults.clear();
    const bool loaded = Resources::Load<Template>(path) != nullptr;
    // A template can load and still log a fault, so a non-null result alone does not pass it.
    if (loaded && faults.empty()) continue;
    ++broken;
    fmt::print(stderr, "broken template {}\n", path);
    for (const std::string& fault : faults) fmt::print(stderr, "  {}\n", fault);
  }
  // Drops the cached templates while the engine still exists; it is destroyed when main returns.
  Resources::ClearCache();
  if (broken > 0) {
    fmt::print(stderr, "content_check: {} of {} templates are broken\n", broken, paths.size());
    return 1;
  }
  return 0;
}
