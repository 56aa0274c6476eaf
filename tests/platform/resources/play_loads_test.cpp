// Play never waits for the data folder: everything a level shows is loaded behind the loading bar,
// and only sound clips load on their first use.

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "audio/audio_clip.h"
#include "data/game_data_manager.h"
#include "enemies/damage_type.h"
#include "enemies/enemy_manager.h"
#include "flow/game_manager.h"
#include "flow/scene_index.h"
#include "input/input.h"
#include "resources/resources.h"
#include "scene/time.h"
#include "support/data_folder.h"
#include "support/game_run.h"

namespace holdout {
namespace {

using support::FreshFolder;
using support::GameRun;

constexpr int kMostFrames = 150 * 60;

// The shipped levels from a first launch, each fought with the finger held down and every enemy cut
// down now and then, so that shots, deaths, drops and props all happen.
TEST(PlayLoads, NoFrameOfPlayLoadsAFileButSoundClips) {
  GameRun run(FreshFolder("play_loads"));
  std::vector<std::string> loads;
  bool playing = false;
  const Resources::DiskWatcher previous =
      Resources::WatchDisk([&](std::type_index type, std::string_view path) {
        if (playing && type != typeid(AudioClip)) loads.emplace_back(path);
      });
  const Vec2 aim = Input::ScreenSize() * Vec2(0.75f, 0.5f);
  ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Gaming; }, 3000));
  const int levels = GameDataManager::Instance()->GetTotalLevelCount();
  for (int level = 1; level <= levels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    if (level > 1) {
      Time::SetTimeScale(1);
      GameDataManager::Instance()->currChooseLevel = level;
      GameManager::Instance()->ChangeScene(SceneIndex::LoadingScene);
    }
    ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Gaming; }, 3000));
    playing = true;
    run.GetInput().Push(InputEvent::Press(aim));
    int frame = 0;
    run.RunUntil(
        [&] {
          if (run.State() != StateID::S_Gaming) return true;
          run.GetInput().Push(InputEvent::Move(aim));
          if (++frame % 180 == 0) EnemyManager::Instance()->SendDamageToAllEnemy(1000, DamageType::buttle);
          return false;
        },
        kMostFrames);
    playing = false;
    run.GetInput().Push(InputEvent::Release(aim));
    EXPECT_EQ(loads, std::vector<std::string>{});
    loads.clear();
    ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Settlement; }, kMostFrames));
  }
  Resources::WatchDisk(previous);
}

}  // namespace
}  // namespace holdout
