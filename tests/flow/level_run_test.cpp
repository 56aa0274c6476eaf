#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "crypto.h"
#include "data/g_zip.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "data/user_level_manager.h"
#include "enemies/damage_type.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "flow/camera_view.h"
#include "flow/game_manager.h"
#include "flow/game_manager_states.h"
#include "flow/game_scene_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/level_view.h"
#include "graphics/camera.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "support/data_folder.h"
#include "support/game_run.h"
#include "world/prop_base.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"

namespace holdout {
namespace {

using support::DataFolder;
using support::FreshFolder;
using support::GameRun;

/// An enemy of the model alone that reports its death as it dies, so that a test can kill it when it
/// likes and the level sees it gone at once.
class DyingEnemy final : public EnemyBase {
 public:
  static void Describe(Schema<DyingEnemy>& schema) { schema.Inherit<EnemyBase>(); }
  void OnDeath() override { EnemyManager::Instance()->EnemyDeath(this, false); }
};

constexpr const char* kWalker = R"({"name": "NORMAL_WOMAN_ZOMBIE", "DyingEnemy": {"_bodyHitRate": 1}})";

// Lead-in 4 s; a wave of three that waits, a wave of two that the last, single item joins.
constexpr const char* kWaves = R"(
Enemys { type: 1 MaxHp: 30 }
Levels {
  SceneID: "1"
  Survivors { routeIndex: 1 type: 1 }
  Waves { needWait: true
          Items { type: 1 timeToNext: 1 } Items { type: 1 timeToNext: 1 } Items { type: 1 timeToNext: 1 } }
  Waves { Items { type: 1 timeToNext: 1 } Items { type: 1 timeToNext: 1 } }
  Waves { Items { type: 1 timeToNext: 1 } }
  TimeBeforeStart: 4
  TimeAfterEnd: 1.5
  LevelTotalEnemyCount: 6
})";

GameManager& Game() { return *GameManager::GetInstance(); }
EnemyManager& Enemies() { return *EnemyManager::Instance(); }

void KillAll() { Enemies().SendDamageToAllEnemy(1000, DamageType::buttle); }

/// A first launch of the game over a data folder of the test's own, up to the level's time line.
class LevelRun {
 public:
  LevelRun(const std::string& name, const std::string& levels,
           std::vector<std::pair<std::string, std::string>> resources = {}) {
    ComponentTypes::Register<DyingEnemy>("DyingEnemy");
    DataFolder data(name + "_data");
    data.Levels(levels).Resource("Enemy/NORMAL_WOMAN_ZOMBIE.json", kWalker);
    for (const auto& [path, text] : resources) data.Resource(path, text);
    built_ = data.Build();
    run_.emplace(FreshFolder(name + "_user"), data.Root());
  }
  bool Built() const { return built_; }
  GameRun& operator*() { return *run_; }
  GameRun* operator->() { return &*run_; }
  /// Runs until the state is reached, noting the game time of every spawn on the way.
  bool RunTo(StateID state, std::vector<float>* spawns = nullptr, int limit = 3000) {
    return run_->RunUntil(
        [&] {
          if (spawns && EnemyManager::Instance()) {
            const int spawned = EnemyManager::Instance()->LevelTotalEnemyCount;
            while (static_cast<int>(spawns->size()) < spawned) spawns->push_back(Game().GameTime());
          }
          return run_->State() == state;
        },
        limit);
  }
  bool RunToTime(float gameTime, std::vector<float>* spawns) {
    return run_->RunUntil(
        [&] {
          const int spawned = EnemyManager::Instance()->LevelTotalEnemyCount;
          while (static_cast<int>(spawns->size()) < spawned) spawns->push_back(Game().GameTime());
          return Game().GameTime() >= gameTime;
        },
        3000);
  }

 private:
  bool built_ = false;
  std::optional<GameRun> run_;
};

/// The last level report sent to the host, and the replay text inside its payload.
struct Report {
  int levelState = 0;
  std::string replay;
};
Report LastReport(GameRun& run) {
  for (auto sent = run.Sent().rbegin(); sent != run.Sent().rend(); ++sent) {
    const nlohmann::json message = nlohmann::json::parse(*sent);
    if (message["className"] != "VeyRecordLevelInfo") continue;
    const std::string base64 = GZip::Decompress(message["screenInfo"].get<std::string>()).value_or("");
    return {message["levelState"].get<int>(), Base64Decode(base64).value_or("")};
  }
  return {};
}

/// The settlement's pay of the first level, newest and never won: half the base of 100, the kill
/// share and the health share, times the assessment's coin factor.
int FirstLevelPay(int enemies, int killed, int healthPercent, bool win) {
  const int basePart = 100 / 2;
  const int enemyPart = enemies ? basePart / enemies * killed : 0;
  const int healthPart = healthPercent > 50 ? static_cast<int>(healthPercent * ((basePart / 2) / 100.0f)) : 0;
  const float gold = UserLevelManager::Instance()->GoldHighlyLevel();
  return static_cast<int>(std::floor(((win ? basePart : 0) + enemyPart + healthPart) * gold));
}

void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 0.05f) << "spawn " << i + 1;
}

// Items come at their nominal times; a waiting wave holds the next one until the field is clear and
// then gives it one interval; a joining wave comes in the frame after; the last kill wins, with the
// slow motion, and the settlement opens after the level's time after the end.
TEST(LevelRun, WavesSpawnAtNominalTimesWaitingAndJoining) {
  LevelRun run("run_waves", kWaves);
  ASSERT_TRUE(run.Built());
  std::vector<float> spawns;
  ASSERT_TRUE(run.RunTo(StateID::S_Gaming, &spawns));
  const int coins = GameDataManager::Instance()->GetCoins();
  ASSERT_TRUE(run.RunToTime(10, &spawns));
  ExpectTimes(spawns, {4, 5, 6});
  EXPECT_EQ(Enemies().EnemyCount(), 3) << "the waiting wave holds the time line";
  KillAll();
  ASSERT_TRUE(run.RunToTime(14.5f, &spawns));
  ExpectTimes(spawns, {4, 5, 6, 11, 12, 13 + 1 / 60.0f});
  const GameManager::GamingState& gaming = *Game().gamingState;
  EXPECT_EQ(gaming.currWaveCount, 3);
  EXPECT_EQ(gaming.comboTotalEnemyCount, 3) << "the joining wave grows the group";

  run->Frames(60);
  EXPECT_EQ(run->State(), StateID::S_Gaming) << "the last wave waits for its enemies";
  KillAll();
  run->Frames(1);
  EXPECT_EQ(run->State(), StateID::S_GameEnd);
  EXPECT_TRUE(Game().isWin);
  EXPECT_TRUE(Game().isSlowing);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.685f);
  run->Frames(30);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f);
  EXPECT_FALSE(Game().userFaultBefore);
  ASSERT_TRUE(run.RunTo(StateID::S_Settlement, nullptr, 400));
  run->Frames(120);
  EXPECT_FALSE(Game().isSlowing);
  EXPECT_TRUE(GameUIManager::Instance()->isPause);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0) << "the settlement holds the game; the slow motion left it so";
  EXPECT_FLOAT_EQ(Game().SurvivorMinHP, 100);
  EXPECT_EQ(GameDataManager::Instance()->GetCoins() - coins, FirstLevelPay(6, 6, 100, true));
  const Report report = LastReport(*run);
  EXPECT_EQ(report.levelState, 2);
  EXPECT_NE(report.replay.find(ReplayManager::Instance()->Record()), std::string::npos);
  EXPECT_TRUE(run->Logged("you got Win!"));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The survivor's death loses the level: no slow motion, two seconds, then the settlement.
TEST(LevelRun, ALossReachesTheSettlement) {
  LevelRun run("run_loss", kWaves);
  ASSERT_TRUE(run.Built());
  ASSERT_TRUE(run.RunTo(StateID::S_Gaming));
  const int coins = GameDataManager::Instance()->GetCoins();
  run->Frames(90);
  ASSERT_EQ(Enemies().EnemyCount(), 2);
  std::vector<EnemyBase*> enemies;
  Enemies().GetNode().GetComponentsInChildren(enemies);
  enemies[0]->GetHit(EnemyPart::HEAD, 1000, {}, {}, 1, DamageType::buttle);
  SurvivorMananger::Instance()->GetSurvivorByIndex(0)->GetHit(1000, DamageType::Scratch);
  run->Frames(1);
  EXPECT_EQ(run->State(), StateID::S_GameEnd);
  EXPECT_FALSE(Game().isWin);
  EXPECT_FALSE(Game().isSlowing);
  EXPECT_TRUE(run->Logged("you got death!"));
  int frames = 0;
  while (run->State() == StateID::S_GameEnd && frames < 300) {
    run->Frames(1);
    ++frames;
  }
  EXPECT_EQ(run->State(), StateID::S_Settlement);
  EXPECT_NEAR(frames, 120, 2);
  EXPECT_TRUE(Game().userFaultBefore);
  EXPECT_FLOAT_EQ(Game().SurvivorMinHP, 0);
  run->Frames(5);
  EXPECT_EQ(GameDataManager::Instance()->GetCoins() - coins, FirstLevelPay(6, 1, 0, false));
  const Report report = LastReport(*run);
  EXPECT_EQ(report.levelState, 3);
  EXPECT_NE(report.replay.find(ReplayManager::Instance()->Record()), std::string::npos);
  EXPECT_EQ(Log::FaultCount(), 0);
}

/// A survivor that remembers where it was sent.
class WalkingSurvivor final : public SurvivorBase {
 public:
  static void Describe(Schema<WalkingSurvivor>& schema) { schema.Inherit<SurvivorBase>(); }
  void MoveTo(int routeIndex) override { sentTo = routeIndex; }
  int sentTo = -1;
};

/// A prop that remembers being switched off.
class SwitchedProp final : public PropBase {
 public:
  void UnenableProp() override { off = true; }
  bool off = false;
};

// A stage with two scene triggers and a third that only hides, a prop marker without its prop yet
// and the camera's start point off the origin.
constexpr const char* kTriggerStage = R"({
  "position": [5, 5],
  "LevelVIew": {"SpawnArea": "Area"},
  "children": {
    "Area": {"scale": [35.6, 20], "SpwanPoint": {}},
    "EnemyRoutePoints": {"RoutePointManager": {}, "children": {
      "CameraStart1": {"position": [3, 2], "CircleCollider": {"radius": 0.6, "isTrigger": true},
                       "CameraStartPoint": {"RoutePointID": 1}},
      "Start1": {"position": [12, 0], "EnemyStartPoint": {"RoutePointID": 1}}}},
    "TriggerA": {"SceneTrigger": {"Showes": ["ShownA"], "Hides": ["HiddenA"]},
                 "children": {"ShownA": {"active": false}, "HiddenA": {}}},
    "TriggerB": {"SceneTrigger": {"Showes": ["ShownB"], "Hides": ["HiddenB"]},
                 "children": {"ShownB": {"active": false}, "HiddenB": {}}},
    "TriggerC": {"SceneTrigger": {"triggerValue": "2", "Hides": ["HiddenC"]}, "children": {"HiddenC": {}}},
    "Marker7": {"PropPointer": {"ID": 7}}
  }
})";

constexpr const char* kTriggerSurvivor =
    R"({"name": "DrovKastell", "WalkingSurvivor": {"_hp": 20, "_maxHP": 20}})";

constexpr const char* kEvents = R"(
Enemys { type: 1 }
Levels {
  SceneID: "1"
  Survivors { routeIndex: 1 type: 0 }
  Waves { needWait: true
          Items { type: 1 timeToNext: 1 } Items { type: 1 timeToNext: 1 } Items { type: 1 timeToNext: 1 } }
  LevelEvent: "3_1_1_0_-2_0.5"
  LevelEvent: "3_1_1_0_-3_0"
  LevelEvent: "1_1_1_5"
  LevelEvent: "1_2_1_6"
  LevelEvent: "2_1_1_0_2"
  LevelEvent: "3_2_0_0_0_0"
  LevelEvent: "3_4_7_0_1_0.2"
  LevelEvent: "abc_1"
  LevelEvent: "3_1_1_0_x_0"
  LevelEvent: ""
  TimeBeforeStart: 2
  LevelTotalEnemyCount: 3
})";

Node* Stage(const std::string& name) { return GameSceneManager::Instance()->GetNode().FindDeep(name); }

// Events fire by trigger time: 0 in the lead-in, below 0 by spawns, above 0 by deaths; every scene
// trigger hears each; a spent trigger stays spent; an event whose prop is not there yet waits for it;
// broken strings and a survivor move to nobody are logged and skipped.
TEST(LevelRun, LevelEventsDriveTheSceneTriggers) {
  ComponentTypes::Register<WalkingSurvivor>("WalkingSurvivor");
  LevelRun run("run_events", kEvents,
               {{"Level/1.json", kTriggerStage}, {"SurvivorSelf/DrovKastell.json", kTriggerSurvivor}});
  ASSERT_TRUE(run.Built());
  ASSERT_TRUE(run.RunTo(StateID::S_Gaming));
  EXPECT_TRUE(run->Logged("Undefined  LevelEvent"));
  EXPECT_TRUE(run->Logged("level event \"abc_1\" skipped"));
  EXPECT_TRUE(run->Logged("level event \"3_1_1_0_x_0\" skipped"));
  EXPECT_EQ(Game()._survivorMoveEvent.size(), 2u);
  EXPECT_EQ(Game()._cameraMoveEvent.size(), 1u);
  ASSERT_EQ(Game()._sceneTriggerEvent.size(), 3u) << "the prop event waits for its prop";
  EXPECT_EQ(Game()._sceneTriggerEvent.back().type, 4);
  const LevelVIew* stage = GameSceneManager::Instance()->GetNode().GetComponentInChildren<LevelVIew>();
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->GetNode().Position(), Vec3(0, 0, 0))
      << "mounted at the origin, wherever its template stood";
  EXPECT_EQ(GameSceneManager::Instance()->CameraArea(), stage->SpawnArea.Get());
  const Vec3 rig = Camera::Main()->GetNode().Parent()->Position();
  EXPECT_FLOAT_EQ(rig.x, 3);
  EXPECT_FLOAT_EQ(rig.y, 2);
  for (const char* hidden : {"HiddenA", "HiddenB", "HiddenC"}) {
    ASSERT_NE(Stage(hidden), nullptr) << hidden;
    EXPECT_FALSE(Stage(hidden)->ActiveSelf()) << hidden << " is hidden by the lead-in's hide event";
  }

  std::vector<float> spawns;
  ASSERT_TRUE(run.RunToTime(3.3f, &spawns));
  EXPECT_FALSE(Stage("ShownA")->ActiveSelf());
  ASSERT_TRUE(run.RunToTime(3.6f, &spawns));
  EXPECT_TRUE(Stage("ShownA")->ActiveSelf());
  EXPECT_TRUE(Stage("ShownB")->ActiveSelf());
  ASSERT_TRUE(run.RunToTime(4.1f, &spawns));
  EXPECT_EQ(Game()._sceneTriggerEvent.size(), 1u) << "the second show event finds both spent";

  Ref<Node> hiddenA(Stage("HiddenA"));
  Ref<Node> hiddenC(Stage("HiddenC"));
  ASSERT_EQ(Enemies().EnemyCount(), 3);
  std::vector<EnemyBase*> enemies;
  Enemies().GetNode().GetComponentsInChildren(enemies);
  enemies[0]->GetHit(EnemyPart::BODY, 1000, {}, {}, 1, DamageType::buttle);
  run->Frames(1);
  auto* survivor = dynamic_cast<WalkingSurvivor*>(SurvivorMananger::Instance()->GetSurvivorByIndex(0));
  ASSERT_NE(survivor, nullptr);
  EXPECT_EQ(survivor->sentTo, 5);
  EXPECT_TRUE(Game()._survivorMoveEvent.empty()) << "a move to nobody is dropped";
  EXPECT_EQ(Game()._cameraMoveEvent.size(), 1u);
  enemies[1]->GetHit(EnemyPart::BODY, 1000, {}, {}, 1, DamageType::buttle);
  run->Frames(1);
  EXPECT_TRUE(Game()._cameraMoveEvent.empty());
  EXPECT_FLOAT_EQ(Camera::Main()->GetNode().Parent()->Position().x, 3) << "a camera move moves nothing";

  ASSERT_TRUE(run.RunToTime(8, &spawns));
  EXPECT_FALSE(hiddenA) << "a fired show event removes what it hid";
  EXPECT_TRUE(hiddenC) << "a hide event only hides";

  auto* prop = Stage("Marker7")->AddComponent<SwitchedProp>();
  run->Frames(1);
  EXPECT_TRUE(Game()._sceneTriggerEvent.empty());
  EXPECT_FALSE(prop->off);
  run->Frames(15);
  EXPECT_TRUE(prop->off) << "after the event's delay";
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Level 1 has no waves; level 2 opens with an empty wave, then a special spawn and a walker whose
// kind the enemy table lacks; level 3's stage has no marker registry.
constexpr const char* kOddLevels = R"(
Enemys { type: 3 MaxHp: 55 }
Levels { SceneID: "1" Survivors { type: 0 } TimeBeforeStart: 1 TimeAfterEnd: 1 DistanceCount: 2 }
Levels {
  SceneID: "1"
  Survivors { type: 0 }
  Waves { needWait: true }
  Waves { Items { type: -2 timeToNext: 1 } Items { type: 1 timeToNext: 1 } }
  TimeBeforeStart: 1
  TimeAfterEnd: 1
}
Levels { SceneID: "2" Survivors { type: 0 } }
)";

constexpr const char* kStageWithoutMarkers = R"({"LevelVIew": {}, "children": {"Ground": {}}})";

/// Starts another level as the settlement's buttons do, time running again.
void Play(int level) {
  Time::SetTimeScale(1);
  GameDataManager::Instance()->currChooseLevel = level;
  Game().ChangeScene(SceneIndex::LoadingScene);
}

// A level without waves is won at once; an empty wave passes; a special spawn counts as a death; a
// kind without a record takes the table's first; a stage without markers goes back to the menus.
// The camera's bounds grow with the first level's camera size.
TEST(LevelRun, OddLevelsNeitherHangNorBreak) {
  LevelRun run("run_odd", kOddLevels, {{"Level/2.json", kStageWithoutMarkers}});
  ASSERT_TRUE(run.Built());
  ASSERT_TRUE(run.RunTo(StateID::S_Gaming));
  const CameraObsView* bounds = Camera::Main()->GetNode().GetComponentInChildren<CameraObsView>();
  ASSERT_NE(bounds, nullptr);
  const Vec3 eye = Camera::Main()->GetNode().Position();
  EXPECT_NEAR(bounds->Up->Position().y - eye.y, 20, 1e-4f);
  // At camera size 20 on a 16:9 screen: top left, top right, bottom left, bottom right, 20 ahead.
  const std::array<Vec3, 4> corners = CameraView::GetCorners();
  const Vec3 expected[] = {{-35.556f, 20, 20}, {35.556f, 20, 20}, {-35.556f, -20, 20}, {35.556f, -20, 20}};
  for (int i = 0; i < 4; ++i)
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(corners[i][axis] - eye[axis], expected[i][axis], 1e-3f)
          << "corner " << i << " axis " << axis;
  run->Frames(1);
  EXPECT_EQ(run->State(), StateID::S_GameEnd);
  EXPECT_TRUE(Game().isWin);

  Play(2);
  ASSERT_TRUE(run.RunTo(StateID::S_Gaming));
  ASSERT_TRUE(run->RunUntil([] { return Enemies().EnemyCount() == 1; }, 300));
  EXPECT_EQ(Game().gamingState->currWaveCount, 2);
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, 1) << "the special spawn";
  EXPECT_EQ(Game().gamingState->totalDeathCount, 1);
  std::vector<EnemyBase*> enemies;
  Enemies().GetNode().GetComponentsInChildren(enemies);
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_FLOAT_EQ(enemies[0]->HP(), 55) << "the table's first record";
  KillAll();
  EXPECT_TRUE(run.RunTo(StateID::S_Settlement, nullptr, 600));

  Play(3);
  ASSERT_TRUE(run.RunTo(StateID::S_MainScene));
  ASSERT_TRUE(run->RunUntil([&] { return run->SceneIndex() == 0; }, 10));
  EXPECT_TRUE(run->Logged("has no marker registry"));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The win's slow motion leaves a paused game's time scale alone, and stops with its scene.
TEST(LevelRun, SlowMotionSparesAPauseAndEndsWithItsScene) {
  LevelRun run("run_slow", kOddLevels);
  ASSERT_TRUE(run.Built());
  ASSERT_TRUE(run.RunTo(StateID::S_Gaming));
  GameUIManager* hud = GameUIManager::Instance();
  if (!hud) hud = GameSceneManager::Instance()->GetNode().AddComponent<GameUIManager>();
  hud->isPause = true;
  Time::SetTimeScale(0);
  run->Frames(1);
  ASSERT_EQ(run->State(), StateID::S_GameEnd);
  EXPECT_TRUE(Game().isSlowing);
  run->Frames(20);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
  hud->isPause = false;
  Time::SetTimeScale(1);  // as the HUD's resume does
  run->Frames(1);
  EXPECT_TRUE(Game().isSlowing) << "still holding";
  Game().ChangeScene(SceneIndex::MainScene);
  run->Frames(10);
  EXPECT_FALSE(Game().isSlowing);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  run->Frames(240);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The shipped levels with their real walkers: each one shot down as it comes, the waves and the
// spawner run out, and the win counts as many deaths as the level says and reaches the settlement.
TEST(LevelRun, ShippedLevelsAreWonAgainstTheirRealWalkers) {
  GameRun run(FreshFolder("run_real_user"));
  ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Gaming; }, 3000));
  for (int level = 1; level <= 3; ++level) {
    if (level > 1) Play(level);
    ASSERT_TRUE(run.RunUntil(
        [&] {
          if (run.State() == StateID::S_Gaming && Enemies().EnemyCount() > 0) KillAll();
          return run.State() == StateID::S_Settlement;
        },
        8000))
        << "level " << level;
    EXPECT_TRUE(Game().isWin) << "level " << level;
    const int total = GameDataManager::Instance()->CurrLevelData()->LevelTotalEnemyCount;
    EXPECT_EQ(Enemies().LevelTotalEnemyCount, total) << "level " << level;
    EXPECT_EQ(Enemies().TotalDeathEnemyCount, total) << "level " << level;
  }
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Nobody shoots: the walkers climb the pickup and strike the gunner down, and the lost level reaches
// the settlement and reports its loss.
TEST(LevelRun, LevelOneIsLostWhenNobodyShoots) {
  GameRun run(FreshFolder("run_real_loss"));
  ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Settlement; }, 9000));
  EXPECT_FALSE(Game().isWin);
  EXPECT_TRUE(Game().userFaultBefore);
  EXPECT_EQ(SurvivorMananger::Instance()->SurvivorsCount(), 0);
  EXPECT_EQ(LastReport(run).levelState, 3);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
