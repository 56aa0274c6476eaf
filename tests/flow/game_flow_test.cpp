#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/components.h"
#include "app/options.h"
#include "app/run_game.h"
#include "app/scene_list.h"
#include "audio/audio_source.h"
#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "enemies/enemy_manager.h"
#include "flow/game_manager.h"
#include "flow/game_scene_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/level_loading.h"
#include "framework/game_resources_manager.h"
#include "framework/global_manager.h"
#include "framework/my_audio_manager.h"
#include "framework/qeth_debug.h"
#include "host/host.h"
#include "menus/main_menu.h"
#include "menus/resource_loading.h"
#include "menus/ui_manager.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "support/game_run.h"
#include "world/survivor_mananger.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const std::string& name) {
  const fs::path folder = fs::path(::testing::TempDir()) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

using support::GameRun;

// The boot does one step a frame, each moving the bar on by a ninth; the last fills it, shows the
// timings and lets the game manager work.
TEST(GameFlow, BootRunsNineStepsOneAFrame) {
  GameRun run(FreshFolder("flow_boot"));
  ASSERT_TRUE(run.RunUntil([] { return GameManager::GetInstance() != nullptr; }, 5));
  ResourceLoading* screen = UIManager::Instance()->ResourceLoadingMenu.Get();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(run.RunUntil([&] { return screen->Target() > 0; }, 5));
  EXPECT_TRUE(screen->GetNode().ActiveInHierarchy());
  for (int step = 1; step <= 8; ++step) {
    EXPECT_FLOAT_EQ(screen->Target(), step / 9.0f) << "after step " << step;
    EXPECT_FALSE(GameManager::GetInstance()->readyToWork);
    run.Frames(1);
  }
  EXPECT_FLOAT_EQ(screen->Target(), 10 / 9.0f);
  EXPECT_TRUE(GameManager::GetInstance()->readyToWork);
  const std::string& timings = GameManager::GetInstance()->StartTimings();
  int entries = 0;
  for (size_t at = timings.find("/n"); at != timings.npos; at = timings.find("/n", at + 2)) ++entries;
  EXPECT_EQ(entries, 10);
  EXPECT_TRUE(timings.starts_with("MyAudioManager Init use : "));
  EXPECT_TRUE(timings.ends_with("/n"));
  EXPECT_EQ(run.State(), StateID::S_BeforeStart);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// A fresh record goes from the boot straight through the loading scene into level 1 with the first
// pistol; the next launch of the same player shows the title instead.
TEST(GameFlow, FirstLaunchPlaysLevelOneAndTheNextShowsTheTitle) {
  const fs::path user = FreshFolder("flow_first");
  {
    GameRun run(user);
    ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_LoadingScene; }));
    GameDataManager* data = GameDataManager::GetInstance();
    EXPECT_FALSE(data->GetNeedStartBeignnerLevel());
    EXPECT_EQ(data->currChooseLevel, 1);
    EXPECT_EQ(data->SelfData().ChooseWeapon, 1);
    EXPECT_TRUE(data->CheckWeaponListByID(1));
    // The saved record already says so, as the loading scene starts.
    std::ifstream file(user / "UserData.json");
    std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(saved.starts_with("\xEF\xBB\xBF"));
    const nlohmann::json record = nlohmann::json::parse(saved.substr(3));
    EXPECT_EQ(record["NeedStartBeginnerLevel"], false);
    EXPECT_EQ(record["ChooseWeapon"], 1);
    EXPECT_EQ(record["WeaponList"][0]["WeaponID"], 1);
    run.Frames(1);
    EXPECT_EQ(run.SceneIndex(), 1);

    ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_BeforGaming; }));
    ASSERT_TRUE(run.RunUntil([&] { return run.SceneIndex() == 2; }, 5));
    run.Frames(2);
    EXPECT_EQ(run.Entered(),
              (std::vector<std::string>{"BeforeStartState", "LoadingSceneState", "BeforGamingState"}));
    GameSceneManager* scene = GameSceneManager::Instance();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isInit);
    EXPECT_FALSE(scene->GetNode().Children().empty()) << "the level is mounted";
    EXPECT_TRUE(GameManager::GetInstance()->HasReturnFormGameScene);
    EXPECT_TRUE(ReplayManager::GetInstance()->IsStartPlay());

    // The level's lead-in counts from the game scene's activation.
    ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Gaming; }, 200));
    const float lead = data->CurrLevelData()->TimeBeforeStart;
    EXPECT_GE(GameManager::GetInstance()->GameTime(), lead);
    EXPECT_LT(GameManager::GetInstance()->GameTime(), lead + 0.05f);
    EXPECT_FLOAT_EQ(GameManager::GetInstance()->gameBaseTime, lead);
    EXPECT_EQ(run.Entered().back(), "GamingState");
    EXPECT_EQ(Log::FaultCount(), 0);
  }
  GameRun again(user);
  ASSERT_TRUE(again.RunUntil([&] { return again.State() == StateID::S_MainScene; }));
  EXPECT_EQ(again.Entered(), (std::vector<std::string>{"BeforeStartState", "MainSceneState"}));
  EXPECT_TRUE(UIManager::Instance()->MainMenu->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(UIManager::Instance()->ResourceLoadingMenu->GetNode().ActiveInHierarchy());
  again.Frames(30);
  EXPECT_EQ(again.SceneIndex(), 0);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The loading bar's base grows by each stage's share in turn, and the game scene comes in only once
// every stage is done and the bar has eased to its threshold.
TEST(GameFlow, LoadingBarGrowsByTheSharesOfItsStages) {
  GameRun run(FreshFolder("flow_loading"));
  ASSERT_TRUE(run.RunUntil([&] { return run.SceneIndex() == 1; }));
  std::vector<float> bases;
  LevelLoading* loading = run.GetEngine().FindComponent<LevelLoading>();
  ASSERT_NE(loading, nullptr);
  Ref<LevelLoading> alive(loading);
  float lastShown = 0;
  while (alive && bases.size() < 20) {
    if (bases.empty() || alive->BaseProcess() != bases.back()) bases.push_back(alive->BaseProcess());
    lastShown = alive->Process();
    const StateID before = run.State();
    run.Frames(1);
    if (before == StateID::S_LoadingScene && run.State() == StateID::S_BeforGaming) {
      EXPECT_GE(lastShown, LevelLoading::kActivateAt);
      EXPECT_FLOAT_EQ(bases.back(), 0.7f);
    }
  }
  ASSERT_EQ(bases.size(), 5u);
  const float expected[] = {0, 0.2f, 0.45f, 0.55f, 0.7f};
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(bases[i], expected[i], 1e-6f) << "stage " << i;
  EXPECT_EQ(run.State(), StateID::S_BeforGaming);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// A level whose survivor cannot load says so in the log and goes back to the title, with the flow in
// the main scene again, so that the shop can start a level later.
TEST(GameFlow, ALevelThatCannotLoadReturnsToTheTitle) {
  GameRun run(FreshFolder("flow_abandon"));
  const std::string survivor = GameResourcesManager::survivorName;
  GameResourcesManager::survivorName = "Nobody";
  ASSERT_TRUE(run.RunUntil([&] { return run.SceneIndex() == 1; }));
  const bool back =
      run.RunUntil([&] { return run.SceneIndex() == 0 && run.State() == StateID::S_MainScene; });
  GameResourcesManager::survivorName = survivor;
  ASSERT_TRUE(back);
  run.Frames(2);
  EXPECT_TRUE(UIManager::Instance()->MainMenu->GetNode().ActiveInHierarchy());
  ASSERT_FALSE(run.Errors().empty());
  EXPECT_NE(run.Errors().back().find("survivor"), std::string::npos) << run.Errors().back();
  GameManager::GetInstance()->ChangeScene(SceneIndex::LoadingScene);
  EXPECT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_BeforGaming; }));
}

// Round after round through the three scenes leaves one of each app-wide manager and one set of
// music players; a second visit of the loading scene finds its templates held.
TEST(GameFlow, GoingRoundTheScenesKeepsOneOfEachManager) {
  GameRun run(FreshFolder("flow_rounds"));
  const auto count = [&]<class T>(T*) {
    int n = 0;
    for (Component* component : run.GetEngine().LiveComponents())
      if (component && dynamic_cast<T*>(component)) ++n;
    return n;
  };
  std::vector<size_t> live;
  for (int round = 0; round < 6; ++round) {
    // The loads run on threads of their own: a busy machine takes more frames.
    ASSERT_TRUE(run.RunUntil([&] { return run.SceneIndex() == 2 && GameSceneManager::Instance(); }, 3000))
        << "round " << round;
    run.Frames(10);  // the level is mounted; its lead-in has not ended
    live.push_back(run.GetEngine().LiveComponents().size());
    EXPECT_EQ(count(static_cast<GameSceneManager*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<EnemyManager*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<SurvivorMananger*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<GameUIManager*>(nullptr)), 1);
    GameManager::GetInstance()->ChangeScene(round % 2 ? SceneIndex::MainScene : SceneIndex::LoadingScene);
    run.Frames(3);
    if (round % 2) {
      EXPECT_EQ(run.State(), StateID::S_MainScene);
      GameManager::GetInstance()->ChangeScene(SceneIndex::LoadingScene);
    }
    ASSERT_TRUE(run.RunUntil([&] { return run.SceneIndex() == 1; }));
    run.Frames(3);
    LevelLoading* loading = run.GetEngine().FindComponent<LevelLoading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_GE(loading->BaseProcess(), 0.2f) << "the held enemy counts at once";
  }
  for (size_t round = 1; round < live.size(); ++round)
    EXPECT_EQ(live[round], live[0]) << "round " << round << " left something behind";
  EXPECT_EQ(count(static_cast<GameManager*>(nullptr)), 1);
  EXPECT_EQ(count(static_cast<GameDataManager*>(nullptr)), 1);
  EXPECT_EQ(count(static_cast<GlobalManager*>(nullptr)), 1);
  EXPECT_EQ(count(static_cast<ClickManager*>(nullptr)), 1);
  EXPECT_EQ(count(static_cast<GameResourcesManager*>(nullptr)), 1);
  EXPECT_EQ(count(static_cast<ReplayManager*>(nullptr)), 1);
  EXPECT_EQ(count(static_cast<MyAudioManager*>(nullptr)), 1);
  std::vector<AudioSource*> players;
  GameManager::GetInstance()->GetNode().GetComponents(players);
  EXPECT_EQ(players.size(), 3u);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// A data folder without its level file ends the start with a line that names the file and exit 1.
TEST(GameFlow, MissingLevelFileEndsTheStart) {
  const fs::path data = FreshFolder("flow_nolevels_data");
  for (const fs::directory_entry& entry : fs::directory_iterator(HOLDOUT_DATA_FOLDER))
    if (entry.path().filename() != "levelDataB_QV")
      fs::create_symlink(entry.path(), data / entry.path().filename());
  std::vector<std::string> errors;
  const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  Options options;
  options.dataFolder = data;
  options.userFolder = FreshFolder("flow_nolevels_user");
  options.headless = true;
  options.frames = 120;
  const int code = RunGame(options);
  Log::SetSink(previous);
  EXPECT_EQ(code, 1);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("levelDataB_QV"), std::string::npos) << errors.back();
}

}  // namespace
}  // namespace holdout
