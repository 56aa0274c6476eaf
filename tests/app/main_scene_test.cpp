#include <gtest/gtest.h>

#include "support/test_folder.h"

#include <filesystem>

#include "app/components.h"
#include "app/scene_list.h"
#include "audio/audio_source.h"
#include "framework/global_manager.h"
#include "host/host.h"
#include "input/input.h"
#include "scene/engine.h"
#include "scene/log.h"

namespace holdout {
namespace {

// The shipped main scene, headless: it loads without a fault and its play button clicks audibly.
TEST(MainScene, LoadsAndItsButtonPlaysASound) {
  const std::filesystem::path user = support::TestFolder("main_scene_user");
  Host host(Host::Options{.headless = true,
                          .dataFolder = HOLDOUT_DATA_FOLDER,
                          .userFolder = user,
                          .scenes = SceneList(),
                          .sound = false});
  RegisterComponents();
  Log::ResetFaultCount();
  Engine& engine = host.GetEngine();
  engine.LoadScene(0);
  host.RunFrames(2);
  ASSERT_NE(GlobalManager::GetInstance(), nullptr);
  Node* button = engine.FindRoot("Title")->Find("BtnPlay");
  ASSERT_NE(button, nullptr);
  auto* sound = button->GetComponent<AudioSource>();
  EXPECT_FALSE(sound->IsPlaying());

  const Vec2 centre = Input::ScreenSize() * 0.5f - Vec2(0, 110);
  host.GetInput().QueueAtFrame(host.GetEngine().FrameCount() + 1, InputEvent::Press(centre));
  host.GetInput().QueueAtFrame(host.GetEngine().FrameCount() + 1, InputEvent::Release(centre));
  host.RunFrames(3);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
