/*
 * Boots a windowed or headless host on a throwaway user folder and steps it frame by frame until
 * the flow reaches a wanted state. The constructor writes the save, makes the host, registers
 * components and loads scene 0, while StartLevel waits for the main scene before it picks a level.
 * Progress is read from the global GameManager, not from the session.
 */
#include "game_bench.h"

#include <stdlib.h>

#include <fstream>
#include <string>

#include "app/components.h"
#include "app/scene_list.h"
#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "flow/game_manager.h"
#include "flow/scene_index.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/random.h"

namespace holdout::bench {
namespace {

// Gives NullStateId while there is no manager or state yet, so it can be polled from the first
// frame.
StateID FlowState() {
  GameManager* game = GameManager::GetInstance();
  if (!game || !game->FSM().CurrentState()) return StateID::NullStateId;
  return game->FSM().CurrentState()->ID();
}

template <class Condition>
bool RunUntil(Host& host, Condition condition) {
  // Up to 60 seconds' worth of frames; a condition that already holds costs no step.
  for (int i = 0; i < 60 * Host::kFrameRate && !condition(); ++i) host.Step();
  return condition();
}

}  // namespace

GameSession::GameSession(int width, int height, bool headless) {
  std::string pattern = (std::filesystem::temp_directory_path() / "holdout-bench-XXXXXX").string();
  // mkdtemp fills in the X's in place, so pattern then holds the real folder name.
  if (::mkdtemp(pattern.data())) user_ = pattern;
  // A returning player, so that the first boot does not go straight into the tutorial level.
  std::ofstream(user_ / GameDataManager::backupsPath) << R"({"NeedStartBeginnerLevel": false})";
  host_ = std::make_unique<Host>(Host::Options{.headless = headless,
                                               .width = width,
                                               .height = height,
                                               .dataFolder = HOLDOUT_DATA_FOLDER,
                                               .userFolder = user_,
                                               .scenes = SceneList(),
                                               .startDate = 1767268800,
                                               .sound = false});
  RegisterComponents();
  DataManager::SetFolders({.readOnly = HOLDOUT_DATA_FOLDER, .perUser = user_});
  Log::SetSink([](Log::Level, std::string_view) {});
  // Reset before the first scene loads, so faults logged while booting still count.
  Log::ResetFaultCount();
  host_->GetEngine().LoadScene(0);
}

GameSession::~GameSession() {
  // The host goes before the folder it was given; the error code keeps a failed removal from
  // throwing out of the destructor.
  host_.reset();
  std::error_code ignored;
  if (!user_.empty()) std::filesystem::remove_all(user_, ignored);
}

bool GameSession::Playing() { return FlowState() == StateID::S_Gaming; }

bool GameSession::StartLevel(int level, int weapon) {
  if (!RunUntil(*host_, [] { return FlowState() == StateID::S_MainScene; })) return false;
  GameDataManager& data = *GameDataManager::Instance();
  // The same seed at each start: the drawing benchmark plays a level twice and compares quad
  // counts.
  data.SetRandomSeed(1);
  data.SetPlayerWeaponList(weapon);
  data.SetPlayerChooseWeapon(weapon);
  data.isChoosingSpecialLevel = false;
  data.SetCurrChooseLevel(level);
  ReplayManager::Instance()->Init();
  GameManager::Instance()->ChangeScene(SceneIndex::LoadingScene);
  return RunUntil(*host_, [] { return FlowState() == StateID::S_Gaming; });
}

}  // namespace holdout::bench
