/*
 * Boots the main scene through a headless host with sound output off, then feeds one click through
 * the input queue and watches the audio source on the button. The order matters: the user folder
 * is filled before the host starts, and the components are registered before the scene loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/components.h"
#include "app/scene_list.h"
#include "audio/audio_source.h"
#include "data/data_manager.h"
#include "framework/global_manager.h"
#include "host/host.h"
#include "input/input.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "support/test_folder.h"

namespace holdout {
namespace {

// The shipped main scene, headless, for a player who has been here before: the title shows once the
// boot is done, without a fault, and its play button clicks audibly.
TEST(MainScene, LoadsAndItsButtonPlaysASound) {
  const std::filesystem::path user = support::TestFolder("main_scene_user");
  std::filesystem::remove_all(user);
  std::filesystem::create_directories(user);
  // The folder was emptied just above, so this file is the only saved state the boot can find.
  std::ofstream(user / "UserData.json") << R"({"NeedStartBeginnerLevel": false})";
  DataManager::SetFolders({.readOnly = HOLDOUT_DATA_FOLDER, .perUser = user});
  Host host(Host::Options{.headless = true,
                          .dataFolder = HOLDOUT_DATA_FOLDER,
                          .userFolder = user,
                          .scenes = SceneList(),
                          .sound = false});
  RegisterComponents();
  // Counting starts afresh here, so the zero expected at the end covers the load and the click.
  Log::ResetFaultCount();
  Engine& engine = host.GetEngine();
  engine.LoadScene(0);
  host.RunFrames(12);
  ASSERT_NE(GlobalManager::GetInstance(), nullptr);
  Node* title = engine.FindRoot("Title");
  ASSERT_NE(title, nullptr);
  Node* button = title->Find("BtnPlay");
  ASSERT_NE(button, nullptr);
  auto* sound = button->GetComponent<AudioSource>();
  EXPECT_FALSE(sound->IsPlaying());

  const Vec2 centre = Input::ScreenSize() * 0.5f - Vec2(0, 110);
  // Press and release fall due in the same coming frame, within the three run next.
  host.GetInput().QueueAtFrame(host.GetEngine().FrameCount() + 1, InputEvent::Press(centre));
  host.GetInput().QueueAtFrame(host.GetEngine().FrameCount() + 1, InputEvent::Release(centre));
  host.RunFrames(3);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
