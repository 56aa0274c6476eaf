/*
 * Plays one generated level per stage through the whole game and checks what is then heard and
 * seen. Each Stage row feeds both the generated level data and the expectations, so one test body
 * serves all the stages. The data folder must be built before the run starts on it, and the audio
 * players and particle systems are read only once play has begun.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "audio/audio_clip.h"
#include "audio/audio_source.h"
#include "flow/game_manager.h"
#include "framework/my_audio_manager.h"
#include "graphics/particle_system.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"
#include "support/data_folder.h"
#include "support/game_run.h"

namespace holdout {
namespace {

/// A stage takes a backdrop by one line, and its level names the ambience; the game scene then
/// shows that backdrop and plays the stage's music over the ambience's layers.
struct Stage {
  const char* backdrop;
  const char* sceneId;
  const char* ambient;
  // Three names at most, one for each player the test looks at; a stage with two leaves the third
  // player silent.
  std::vector<std::string> clips;  // music, then each ambience layer
};

class BackdropLevelTest : public ::testing::TestWithParam<Stage> {};

TEST_P(BackdropLevelTest, PlaysOverItsBackdropWithItsMusicAndAmbience) {
  const Stage& stage = GetParam();
  // A parameterised test's name ends in its parameter, such as "/Rain", so the stages do not share
  // a data or user folder.
  const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  support::DataFolder data(name + "_data");
  // The shipped enemy table goes in front of the level, whose own text does not say what the
  // wave's type 1 is.
  std::ifstream table(std::filesystem::path(HOLDOUT_LEVEL_SCHEMA).parent_path() / "enemies.txtpb");
  std::stringstream levels;
  levels << table.rdbuf() << "Levels { SceneID: \"" << stage.sceneId << "\" Ambient: \"" << stage.ambient
         << "\" Survivors { routeIndex: 1 type: 1 }"
         << " Waves { Items { type: 1 routeIndex: 1 timeToNext: 2 } }"
         << " TimeBeforeStart: 2 TimeAfterEnd: 1.5 LevelTotalEnemyCount: 1 }\n";
  // Only the Scenery child is overridden; the rest of the scene still comes from Level/1.
  data.Levels(levels.str())
      .Resource(std::string("Level/") + stage.sceneId + ".json",
                std::string(R"({"extends": "Level/1", "children": {"Scenery": {"extends": ")") +
                    stage.backdrop + R"("}}})");
  ASSERT_TRUE(data.Build());
  support::GameRun run(support::FreshFolder(name + "_user"), data.Root());
  ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Gaming; }, 1500));
  run.Frames(30);

  std::vector<AudioSource*> players;
  MyAudioManager::Instance()->GetNode().GetComponents(players);
  // Asserted rather than expected, because the loop below indexes three players.
  ASSERT_EQ(players.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    if (i < stage.clips.size()) {
      ASSERT_NE(players[i]->Clip(), nullptr);
      EXPECT_EQ(players[i]->Clip()->Name(), stage.clips[i]);
      EXPECT_TRUE(players[i]->IsPlaying());
    } else {
      EXPECT_FALSE(players[i]->IsPlaying());
    }
  }

  // The stage's scenery is the backdrop's, weather and all.
  std::vector<ParticleSystem*> weather;
  for (Node* root : run.GetEngine().ActiveScene().Roots()) root->GetComponentsInChildren(weather);
  int falling = 0;
  for (const ParticleSystem* system : weather) falling += system->GetNode().Parent()->Name() == "Rain";
  EXPECT_EQ(falling, std::string(stage.backdrop) == "Backdrops/Rain" ? 2 : 0);
  EXPECT_EQ(Log::FaultCount(), 0) << (run.Errors().empty() ? "" : run.Errors()[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, BackdropLevelTest,
    testing::Values(Stage{"Backdrops/Rain", "8", "Rain", {"music_scene8", "rain_loop", "rain_drops"}},
                    Stage{"Backdrops/Forest", "11", "Forest", {"music_scene11", "forest_loop"}},
                    Stage{"Backdrops/Dusk", "14", "Dusk", {"music_scene14", "dusk_loop"}}),
    [](const testing::TestParamInfo<Stage>& info) {
      // gtest takes only letters, digits and underscores in these names, so the folder and its
      // slash are cut: "Backdrops/Rain" becomes "Rain".
      return std::string(info.param.backdrop).substr(std::string("Backdrops/").size());
    });

}  // namespace
}  // namespace holdout
