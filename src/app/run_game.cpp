/*
 * Runs one session of the game, from checked options to an exit code. The input script and the
 * user folder are dealt with first, so a fault in either ends the run before a window opens. The
 * host is then built, component types, folders and services are put in place, and only after that
 * is the first scene loaded, since loading it may need all of them. The host lives inside the try
 * block and is gone before the function returns.
 */
#include "app/run_game.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/components.h"
#include "app/options.h"
#include "app/scene_list.h"
#include "data/data_manager.h"
#include "graphics/display.h"
#include "host/host.h"
#include "input/input_script.h"
#include "scene/engine.h"
#include "services/host_bridge.h"

namespace holdout {
namespace {

// Writes the reason itself on both failures, so the caller only has to return.
std::optional<InputScript> ReadScript(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "holdout: cannot read " << file.string() << '\n';
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  std::optional<InputScript> script = InputScript::Parse(text, error);
  if (!script) std::cerr << "holdout: " << file.string() << ": " << error << '\n';
  return script;
}

}  // namespace

int RunGame(const Options& options) {
  std::optional<InputScript> script;
  // An empty path means no script was asked for, which is no failure.
  if (!options.inputScript.empty() && !(script = ReadScript(options.inputScript))) return 1;
  std::error_code error;
  // A folder that already exists leaves the error clear.
  std::filesystem::create_directories(options.userFolder, error);
  if (error) {
    std::cerr << "holdout: cannot make the user folder " << options.userFolder.string() << ": "
              << error.message() << '\n';
    return 1;
  }
  try {
    Host host(Host::Options{.headless = options.headless,
                            .width = options.width,
                            .height = options.height,
                            .fullscreen = options.fullscreen,
                            .dataFolder = options.dataFolder,
                            .userFolder = options.userFolder,
                            .scenes = SceneList(),
                            .frameBudget = options.frames,
                            .screenshotEvery = options.screenshotEvery,
                            .screenshotFolder = options.screenshotFolder});
    // Queued before the first frame, so input meant for the earliest frames is not missed.
    if (script) script->QueueOn(host.GetInput());
    RegisterComponents();
    DataManager::SetFolders({.readOnly = options.dataFolder, .perUser = options.userFolder});
    HostBridge::Install(std::make_unique<DesktopHostBridge>(options.userFolder));
    ApplyServiceOptions(options.services, options.userFolder);
    Engine& engine = host.GetEngine();
    // Index 0 is the first entry of SceneList.
    if (engine.SceneCount() > 0) engine.LoadScene(0);
    host.Run();
    // A start that could not read its data ends with the reason already written and a failure code.
    if (engine.ExitCode() != 0) return engine.ExitCode();
  } catch (const DisplayError& failure) {
    std::cerr << "holdout: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace holdout
