#include "app/run_game.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/components.h"
#include "app/options.h"
#include "app/scene_list.h"
#include "graphics/display.h"
#include "host/host.h"
#include "scene/engine.h"

namespace holdout {

int RunGame(const Options& options) {
  std::error_code error;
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
    RegisterComponents();
    Engine& engine = host.GetEngine();
    if (engine.SceneCount() > 0) engine.LoadScene(0);
    host.Run();
  } catch (const DisplayError& failure) {
    std::cerr << "holdout: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace holdout
