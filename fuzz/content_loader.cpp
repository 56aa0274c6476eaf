// The content loader: any text, as a template beside the shipped ones, either builds or fails with a
// fault, and never crashes or leaks.

#include <fmt/format.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "app/components.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/clock.h"
#include "scene/engine.h"
#include "scene/log.h"

using namespace holdout;
namespace fs = std::filesystem;

namespace {

/// A data folder whose resources are the shipped ones, by link, plus the template under test.
struct Stage {
  fs::path resources;
  SimulatedClock* clock = nullptr;
  std::unique_ptr<Engine> engine;

  Stage() {
    const fs::path root = fs::temp_directory_path() / fmt::format("holdout-fuzz-content-{}", getpid());
    fs::remove_all(root);
    resources = root / "Resources";
    fs::create_directories(resources);
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(HOLDOUT_DATA_FOLDER) / "Resources"))
      fs::create_symlink(entry.path(), resources / entry.path().filename());
    auto simulated = std::make_unique<SimulatedClock>(0);
    clock = simulated.get();
    engine = std::make_unique<Engine>(Engine::Options{.clock = std::move(simulated)});
    Resources::SetDataFolder(root);
    Resources::Install(*engine);
    RegisterComponents();
    Log::SetSink([](Log::Level, std::string_view) {});
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Stage stage;
  std::ofstream(stage.resources / "FuzzInput.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Resources::ClearCache();
  Resources::TryLoad<Template>("FuzzInput");
  // A frame frees the prototypes that the cache let go.
  Resources::ClearCache();
  stage.clock->Advance(1.0 / 60);
  stage.engine->Frame();
  return 0;
}
