#include "services/host_bridge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_folder.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAskId = R"({"className":"GetUUID"})";

// The desktop makes the identifier once and keeps it, so that the player's group holds from run to
// run; a damaged file is replaced, and every other message is taken without an answer.
TEST(DesktopHostBridge, KeepsOneIdentifierAcrossRuns) {
  const fs::path folder = support::TestFolder("holdout-host");
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::string first;
  {
    DesktopHostBridge bridge(folder);
    first = bridge.Call(kAskId);
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(bridge.Call(kAskId), first);
    EXPECT_EQ(bridge.Call(R"({"behavior":1,"value":2,"className":"UserBehaviorRecorder"})"), "");
    EXPECT_EQ(bridge.Call("not json"), "");
  }
  EXPECT_EQ(DesktopHostBridge(folder).Call(kAskId), first);
  std::ofstream(folder / DesktopHostBridge::kIdentifierFile) << "\n";
  const std::string fresh = DesktopHostBridge(folder).Call(kAskId);
  EXPECT_EQ(fresh.size(), 36u);
  EXPECT_NE(fresh, first);
  EXPECT_EQ(DesktopHostBridge(folder).Call(kAskId), fresh);
  fs::remove_all(folder);
}

TEST(HostBridge, WithoutOneInstalledNothingAnswers) {
  HostBridge::Install(nullptr);
  EXPECT_EQ(HostBridge::Current().Call(kAskId), "");
}

}  // namespace
}  // namespace holdout
