#include "app/run_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/options.h"
#include "support/test_folder.h"

namespace holdout {
namespace {

// An input script that cannot be played stops the start with one line naming it, rather than running
// the game without the input it was asked for.
TEST(RunGameTest, AnUnreadableOrGarbledInputScriptIsOneLineAndAFailure) {
  const std::filesystem::path folder = support::TestFolder("run-game");
  std::filesystem::create_directories(folder);
  const std::filesystem::path garbled = folder / "garbled.txt";
  std::ofstream(garbled) << "60 press 640\n";
  for (const std::filesystem::path& script : {folder / "missing.txt", garbled}) {
    SCOPED_TRACE(script.string());
    Options options;
    options.headless = true;
    options.frames = 1;
    options.userFolder = folder / "user";
    options.inputScript = script;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(options), 1);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message.rfind("holdout: ", 0), 0u) << message;
    EXPECT_NE(message.find(script.string()), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "user"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace holdout
