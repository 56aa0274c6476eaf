/*
 * Runs the game in a headless host, one frame per turn of a loop, and gathers what happened into a
 * PlaytestResult. After each host step the loop reads the state of the game's flow and acts on it:
 * in the main scene it starts the level or lets the menu player shop, during play it lets the bot
 * aim, and at the settlement it adds up the counters. A campaign goes round this path many times,
 * while a single level or a replay ends after its first settlement. Folders, bridge, components
 * and services are set up before the first scene loads.
 */
#include "playtest_run.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/components.h"
#include "app/scene_list.h"
#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/game_video_receiver.h"
#include "data/replay_manager.h"
#include "enemies/enemy_manager.h"
#include "files.h"
#include "flow/game_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/global_manager.h"
#include "graphics/display.h"
#include "host/host.h"
#include "physics/physics.h"
#include "playtest_bot.h"
#include "playtest_menus.h"
#include "resources/content_value.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "services/host_bridge.h"
#include "text.h"
#include "ui/text.h"

namespace holdout::playtest {
namespace {

// A fixed date, so that a run without --seed draws the same seed from the clock every time.
constexpr std::time_t kStartDate = 1767268800;  // 2026-01-01 12:00 UTC
// One second of game frames.
constexpr int kFramesPerScreenshot = Host::kFrameRate;
// The settlement reveals itself on real time; its picture waits until it has.
constexpr int kSettlementFrames = 3 * Host::kFrameRate;
// Compared with the settlement's title, so it has to follow the game's wording; if the two differ,
// a campaign that wins its last level ends without the outcome "won".
constexpr const char* kCampaignWon = "All Mission Completed";

/// A user folder of the run's own, removed with it.
class ScratchFolder {
 public:
  // mkdtemp replaces the six X's in the string's own buffer, which is why the pattern is not
  // const. On failure path_ stays empty and the destructor removes nothing.
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "holdout-playtest-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    // The overload with an error code does not throw on a file error, which suits a destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A fresh record would take the player straight into the first level; the run chooses its own.
void WriteReturningPlayer(const std::filesystem::path& userFolder) {
  const std::filesystem::path record = userFolder / GameDataManager::backupsPath;
  // A record already in the folder is kept, so a run with --user goes on with that player's data.
  if (std::filesystem::exists(record)) return;
  std::ofstream(record) << R"({"NeedStartBeginnerLevel": false})";
}

// NullStateId stands for both no game manager and no current state, so the loop can ask on its
// first frames too.
StateID FlowState() {
  GameManager* game = GameManager::GetInstance();
  if (!game || !game->FSM().CurrentState()) return StateID::NullStateId;
  return game->FSM().CurrentState()->ID();
}

// Sets the developer switches through their content fields, as the "Global" template would.
bool ApplySwitches(const PlaytestOptions& options) {
  GlobalManager* global = GlobalManager::Instance();
  const TypeInfo* type = ComponentTypes::Find(typeid(GlobalManager));
  if (!global || !type) return false;
  // A single level is played without the tutorial; a campaign plays it as a new player meets it.
  std::vector<std::pair<std::string, std::string>> switches;
  // Put before the user's switches, which are applied later and so win: --set ShowNG=true turns
  // the tutorial back on for a single level.
  if (!options.campaign) switches.emplace_back("ShowNG", "false");
  switches.insert(switches.end(), options.switches.begin(), options.switches.end());
  for (const auto& [name, text] : switches) {
    const FieldInfo* field = type->FindField(name);
    if (!field) {
      Log::Fault(fmt::format("playtest: GlobalManager has no switch {}", name));
      continue;
    }
    // The text is read as JSON first: true becomes a boolean and 3 a number. Text that is not
    // JSON, such as a bare word, is passed on as a string.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) value = text;
    ContentContext context("--set " + name);
    try {
      field->read(*global, ContentValue(&value), context);
    } catch (const ContentError& error) {
      Log::Fault(fmt::format("playtest: {}", error.what()));
    }
  }
  return true;
}

// What the level-select screen does when a level is chosen, with the run's weapon in hand.
void StartLevel(const PlaytestOptions& options) {
  GameDataManager& data = *GameDataManager::Instance();
  if (options.weapon) {
    data.SetPlayerWeaponList(*options.weapon);
    if (options.upgrades) {
      // A reference into the player's data, so the assignment changes the record itself. The
      // weapon is added first so that its list is there to be fetched.
      std::vector<int>& levels = data.GetPlayerWeaponListByID(*options.weapon);
      levels.assign(options.upgrades->begin(), options.upgrades->end());
    }
    data.SetPlayerChooseWeapon(*options.weapon);
  }
  data.isChoosingSpecialLevel = false;
  data.SetCurrChooseLevel(options.level);
  ReplayManager::Instance()->Init();
  // Comes last, since the level, the weapon and the replay manager have to be ready before the
  // loading scene runs.
  GameManager::Instance()->ChangeScene(SceneIndex::LoadingScene);
}

// What the local replay service makes the game do with a file it names.
bool StartReplay(const PlaytestOptions& options) {
  std::string error;
  const std::optional<std::string> text = ReadReplayFile(options.playReplay, error);
  if (!text) {
    Log::Fault(fmt::format("playtest: {}: {}", options.playReplay.string(), error));
    return false;
  }
  return ReplayManager::Instance()->SetReplayBuffer(*text);
}

/// The desktop bridge, keeping the last level report: its replay payload is what a replay file holds.
class ReportKeeper final : public HostBridge {
 public:
  explicit ReportKeeper(std::filesystem::path userFolder) : desktop_(std::move(userFolder)) {}

  std::string Call(std::string_view message) override {
    // Parses without exceptions: a message that is not JSON gives a discarded value, which is no
    // object and so is not kept.
    nlohmann::json parsed = nlohmann::json::parse(message, nullptr, false);
    if (parsed.is_object() && parsed.value("className", "") == "VeyRecordLevelInfo")
      last_ = std::move(parsed);
    // The desktop bridge gets each message unchanged, so keeping a report does not alter what the
    // game is answered.
    return desktop_.Call(message);
  }

  /// The replay file of the last report that carried a replay: false when none did or it cannot be written.
  bool SaveReplay(const std::filesystem::path& file) const {
    // last_ is null until a report arrives, and so fails the first test.
    if (!last_.is_object() || last_.value("screenInfo", "").empty()) return false;
    const nlohmann::ordered_json record = {{"group", last_.value("levelType", 0)},
                                           {"fps", last_.value("fps", 0)},
                                           {"version", 1},
                                           {"content", last_.value("screenInfo", "")}};
    // WriteFileAtomically's result tests true when it fails, hence the negation.
    return !WriteFileAtomically(file, record.dump());
  }

 private:
  DesktopHostBridge desktop_;
  nlohmann::json last_;
};

// The level just played, added to what came before it: one level's run starts from nothing.
void Fill(PlaytestResult& result, Host& host, const Bot& bot, bool first) {
  if (GameManager* game = GameManager::GetInstance()) {
    result.gameSeconds += game->GameTime();
    result.shots += game->shootCount;
    result.hits += game->hitCount;
    result.headShots += game->headShotCount;
    result.minHp = first ? game->SurvivorMinHP : std::min(result.minHp, game->SurvivorMinHP);
  }
  if (EnemyManager* enemies = EnemyManager::GetInstance()) result.kills += enemies->TotalDeathEnemyCount;
  // Assigned and not added: the bot's count already runs over the earlier levels, and the frame
  // and fault counts are running totals as well.
  result.spawned = bot.Spawned();
  result.frames = host.GetEngine().FrameCount();
  result.errors = Log::FaultCount();
  result.stateHash = host.GetPhysics().StateHash();
}

// The frame is asked for, drawn and then saved; in another order the file would not hold the
// current picture.
void SaveScreenshot(Host& host, const std::filesystem::path& file) {
  host.GetDisplay().DrawNextFrame();
  host.GetDisplay().Draw();
  host.GetDisplay().SaveScreenshot(file);
}

// What the campaign takes into a level, for whoever tunes prices and rewards.
void ReportArms() {
  GameDataManager& data = *GameDataManager::Instance();
  const int weapon = data.SelfData().ChooseWeapon;
  fmt::print(stderr, "playtest: level {} with weapon {} at {} and {} coins left\n", data.currChooseLevel,
             weapon, fmt::join(data.GetPlayerWeaponListByID(weapon), ","), data.GetCoins());
}

/// A campaign's progress over the levels it plays.
struct Campaign {
  int levelsWon = 0;
  int attempts = 0;
  int triesOfThisLevel = 0;
  bool done = false;
};

// After a level's settlement: on to the next level, a retry, or the end of the run.
void Settle(const PlaytestOptions& options, Campaign& campaign, PlaytestResult& result) {
  GameDataManager& data = *GameDataManager::Instance();
  const bool won = GameManager::Instance()->isWin;
  const int level = data.currChooseLevel;
  // Printed before a win sets the tries back to zero.
  fmt::print(stderr, "playtest: level {} {} on try {} in {:.0f} s\n", level, won ? "won" : "lost",
             campaign.triesOfThisLevel, GameManager::Instance()->GameTime());
  if (won) {
    ++campaign.levelsWon;
    campaign.triesOfThisLevel = 0;
    // Winning the last level ends the run whatever the title says; the title decides only whether
    // the outcome becomes "won".
    if (level == data.GetTotalLevelCount()) {
      // The campaign is over when the game says so.
      const GameUIManager* hud = GameUIManager::Instance();
      const Text* title = hud && hud->View ? hud->View->SettlementTitle.Get() : nullptr;
      if (title && Contains(title->GetText(), kCampaignWon)) result.outcome = "won";
      campaign.done = true;
    }
  } else if (campaign.triesOfThisLevel >= options.attemptsPerLevel) {
    result.outcome = "lost";
    campaign.done = true;
  }
}

}  // namespace

std::string PlaytestResult::ToJson() const {
  // The ordered type keeps the keys in the order written here, so that lines from different runs
  // can be compared as text.
  nlohmann::ordered_json json = {{"outcome", outcome},
                                 {"game_seconds", gameSeconds},
                                 {"wall_seconds", wallSeconds},
                                 {"frames", frames},
                                 {"spawned", spawned},
                                 {"kills", kills},
                                 {"shots", shots},
                                 {"hits", hits},
                                 {"head_shots", headShots},
                                 {"min_hp", minHp},
                                 {"errors", errors},
                                 {"state_hash", stateHash}};
  // Set for campaigns only, so the output of a single level lacks both keys.
  if (levelsWon) json["levels_won"] = *levelsWon;
  if (attempts) json["attempts"] = *attempts;
  return json.dump();
}

int PlaytestResult::ExitCode() const {
  // A lost level is a finished run and gives 0. Any other outcome, or a single logged fault, gives
  // 1.
  return (outcome == "won" || outcome == "lost") && errors == 0 ? 0 : 1;
}

PlaytestResult RunPlaytest(const PlaytestOptions& options) {
  // Taken before the host exists, so the wall time includes its start-up.
  const auto wallStart = std::chrono::steady_clock::now();
  PlaytestResult result;
  // Declared before the host, so it is destroyed after it and the folder is still there while the
  // host shuts down.
  ScratchFolder scratch;
  const std::filesystem::path userFolder = options.userFolder.empty() ? scratch.Path() : options.userFolder;
  std::error_code error;
  std::filesystem::create_directories(userFolder, error);
  // A campaign is meant to begin as a new player does, so it gets no prepared record.
  if (!options.campaign) WriteReturningPlayer(userFolder);
  if (!options.screenshotFolder.empty()) std::filesystem::create_directories(options.screenshotFolder, error);

  Host host(Host::Options{.headless = true,
                          .width = options.width,
                          .height = options.height,
                          .dataFolder = options.dataFolder,
                          .userFolder = userFolder,
                          .scenes = SceneList(),
                          .startDate = kStartDate,
                          .sound = false});
  auto keeper = std::make_unique<ReportKeeper>(userFolder);
  // Taken before the pointer is moved away. The object itself stays where it is, so the reference
  // holds for as long as the bridge stays installed, and the replay is saved through it at the
  // end.
  const ReportKeeper& reports = *keeper;
  HostBridge::Install(std::move(keeper));
  RegisterComponents();
  DataManager::SetFolders({.readOnly = options.dataFolder, .perUser = userFolder});
  ApplyServiceOptions(options.services, userFolder);
  // Faults logged during the set-up above are left out; the count starts with the loading of the
  // first scene.
  Log::ResetFaultCount();
  Engine& engine = host.GetEngine();
  engine.LoadScene(0);
  Bot bot(host, options.bot);

  MenuPlayer menus(host);
  Campaign campaign;
  // switched: the developer switches are in place. started: the run has begun its level, replay or
  // campaign. leftMenus: some state other than the main scene was seen after that.
  bool switched = false, started = false, leftMenus = false;
  // settledFrames is -1 while no settlement has been handled, then counts the frames since it
  // began.
  int playFrames = 0, settledFrames = -1;
  StateID previous = StateID::NullStateId;
  double lastPlayed = Time::RealtimeSinceStartup();
  while (true) {
    if (engine.QuitRequested()) {
      result.outcome = "error";
      Log::Error("playtest: the game ended before the run did");
      break;
    }
    // The host steps before the menu player, so a press pushed on the last turn is processed
    // before its release is queued.
    host.Step();
    menus.Step();
    // Tried on each turn until the global manager exists, then not again.
    if (!switched) switched = ApplySwitches(options);
    // Repeated until the run has started, as the data manager may be missing on the first frames.
    // Later levels of a campaign go on without a new seed.
    if (options.seed && !started)
      if (GameDataManager* data = GameDataManager::GetInstance()) data->SetRandomSeed(*options.seed);
    const StateID state = FlowState();
    // True only on the turn a state is first seen, so that work done once per entry is not
    // repeated on each frame of the state.
    const bool entered = state != previous;
    previous = state;
    if (state == StateID::S_Gaming) lastPlayed = Time::RealtimeSinceStartup();
    // A level that cannot load sends the game back to its menus, and a campaign would ask again.
    if (Time::RealtimeSinceStartup() - lastPlayed > options.maxSeconds) {
      result.outcome = "error";
      Log::Fault(fmt::format("playtest: no level was under way for {} s", options.maxSeconds));
      break;
    }
    // The flow can stay in the main scene for some frames after the start was asked for. Being
    // there counts as a failed start only once the game has left it and come back.
    leftMenus = leftMenus || (started && state != StateID::S_MainScene);
    if (state == StateID::S_MainScene && leftMenus && !options.campaign && settledFrames < 0) {
      result.outcome = "error";
      Log::Fault(fmt::format("playtest: level {} did not start", options.level));
      break;
    }
    if (state == StateID::S_MainScene) {
      if (options.campaign) {
        menus.PlayMainScene();
        started = true;
      } else if (!started) {
        if (options.playReplay.empty())
          StartLevel(options);
        else if (!StartReplay(options))
          break;
        started = true;
      }
    }
    // Runs once per play. Setting settledFrames back to -1 lets the next settlement be handled,
    // and NewLevel keeps the enemies counted so far before the IDs start again.
    if (state == StateID::S_BeforGaming && entered) {
      settledFrames = -1;
      ++campaign.attempts;
      ++campaign.triesOfThisLevel;
      bot.NewLevel();
      if (options.campaign) ReportArms();
    }
    if (state == StateID::S_Gaming) {
      // A replay needs no finger, so neither the menu player nor the bot acts.
      if (!options.playReplay.empty()) {
      } else if (menus.PlayTutorialTap()) {
        bot.Stop();
      } else {
        bot.Play();
      }
      // Counts frames of play alone, and only when a folder is given. The count runs on over a
      // campaign's levels, so a later level does not overwrite the pictures of an earlier one.
      if (!options.screenshotFolder.empty() && ++playFrames % kFramesPerScreenshot == 0)
        SaveScreenshot(host, options.screenshotFolder /
                                 fmt::format("play-{:04}.png", playFrames / kFramesPerScreenshot));
    }
    // The test on settledFrames lets this run on the settlement's first frame only; otherwise the
    // counters would be added again on each frame.
    if (state == StateID::S_Settlement && settledFrames < 0) {
      bot.Stop();
      settledFrames = 0;
      if (!options.campaign) result.outcome = GameManager::Instance()->isWin ? "won" : "lost";
      // attempts was raised on entry, so it is 1 for the first play, and that play's lowest health
      // is taken as it stands.
      Fill(result, host, bot, campaign.attempts <= 1);
      if (options.campaign) Settle(options, campaign, result);
    }
    // The count goes on past the limit, so the picture is tied to the exact frame while leaving is
    // tried again on each later turn until a new level resets the count.
    if (settledFrames >= 0 && ++settledFrames >= kSettlementFrames) {
      if (!options.screenshotFolder.empty() && settledFrames == kSettlementFrames)
        SaveScreenshot(host, options.screenshotFolder /
                                 (options.campaign ? fmt::format("settlement-{:03}.png", campaign.attempts)
                                                   : std::string("settlement.png")));
      if (!options.campaign || campaign.done) break;
      // The count also runs on in the menus between levels, so the state is checked before the
      // settlement's buttons are looked for.
      if (state == StateID::S_Settlement) menus.LeaveSettlement();
    }
    // Ends a play that lasts too long. The counters are still gathered, and the outcome is left as
    // it stands.
    if (GameManager* game = GameManager::GetInstance(); game && game->GameTime() > options.maxSeconds) {
      Fill(result, host, bot, campaign.attempts <= 1);
      break;
    }
  }
  if (options.campaign) {
    result.levelsWon = campaign.levelsWon;
    result.attempts = campaign.attempts;
  }
  // Done before the faults are counted for the last time, so a replay that could not be written
  // makes the exit code 1.
  if (!options.replayFile.empty() && !reports.SaveReplay(options.replayFile))
    Log::Fault(fmt::format("playtest: no replay to write to {}", options.replayFile.string()));
  result.errors = Log::FaultCount();
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return result;
}

}  // namespace holdout::playtest
