#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/components.h"
#include "app/scene_list.h"
#include "data/data_manager.h"
#include "flow/game_manager.h"
#include "framework/qeth_debug.h"
#include "host/host.h"
#include "scene/engine.h"
#include "scene/log.h"

namespace holdout::support {

/// The shipped game, headless over a data folder, keeping the flow's own log lines.
class GameRun {
 public:
  explicit GameRun(const std::filesystem::path& user, const std::filesystem::path& data = HOLDOUT_DATA_FOLDER)
      : host_(Host::Options{.headless = true,
                            .dataFolder = data,
                            .userFolder = user,
                            .scenes = SceneList(),
                            .sound = false}) {
    RegisterComponents();
    DataManager::SetFolders({.readOnly = data, .perUser = user});
    Qeth_Debug::SetEnableLog(true);
    Log::ResetFaultCount();
    previous_ = Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors_.emplace_back(line);
      lines_.emplace_back(line);
      if (line.find("enter to state ") != line.npos)
        entered_.emplace_back(line.substr(line.find("enter to state ") + 15));
    });
    host_.GetEngine().LoadScene(0);
  }
  ~GameRun() {
    Qeth_Debug::SetEnableLog(false);
    Log::SetSink(previous_);
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  Host& GetHost() { return host_; }
  Engine& GetEngine() { return host_.GetEngine(); }
  void Frames(int count) { host_.RunFrames(count); }
  /// Runs frames until the condition holds; false when it never did.
  template <class Condition>
  bool RunUntil(Condition condition, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      host_.RunFrames(1);
    }
    return condition();
  }
  StateID State() {
    GameManager* game = GameManager::GetInstance();
    FSMState* state = game ? game->FSM().CurrentState() : nullptr;
    return state ? state->ID() : StateID::NullStateId;
  }
  int SceneIndex() { return GetEngine().ActiveScene().Index(); }
  const std::vector<std::string>& Entered() const { return entered_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  bool Logged(std::string_view text) const {
    for (const std::string& line : lines_)
      if (line.find(text) != line.npos) return true;
    return false;
  }

 private:
  Host host_;
  Log::Sink previous_;
  std::vector<std::string> entered_;
  std::vector<std::string> errors_;
  std::vector<std::string> lines_;
};

/// A fresh, empty folder of the test's own.
inline std::filesystem::path FreshFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

/// The shipped data folder with some files of the test's own: a level file encoded from text, and
/// resources put in place of the shipped ones (a path below "Resources/" and its text).
class DataFolder {
 public:
  explicit DataFolder(const std::string& name) : root_(FreshFolder(name)) {}

  DataFolder& Levels(const std::string& text) {
    levels_ = text;
    return *this;
  }
  DataFolder& Resource(const std::string& path, const std::string& text) {
    resources_.emplace_back(path, text);
    return *this;
  }
  /// Builds the folder; false when the level text does not encode.
  bool Build() {
    namespace fs = std::filesystem;
    const fs::path shipped = HOLDOUT_DATA_FOLDER;
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
      if (entry.path().filename() != "levelDataB_QV" && entry.path().filename() != "Resources")
        fs::create_symlink(entry.path(), root_ / entry.path().filename());
    Mirror(shipped / "Resources", root_ / "Resources");
    for (const auto& [path, text] : resources_) {
      const fs::path target = root_ / "Resources" / path;
      fs::remove(target);
      fs::create_directories(target.parent_path());
      std::ofstream(target) << text;
    }
    const fs::path source = root_ / "levels.txtpb";
    std::ofstream(source) << levels_;
    const fs::path schema = HOLDOUT_LEVEL_SCHEMA;
    const std::string command = std::string(HOLDOUT_PROTOC) +
                                " --proto_path=" + schema.parent_path().string() +
                                " --encode=holdout.levels.AllLevelData " + schema.string() + " < " +
                                source.string() + " > " + (root_ / "levelDataB_QV").string();
    return std::system(command.c_str()) == 0;
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  // Real folders down to the files the test replaces, links to everything else.
  void Mirror(const std::filesystem::path& from, const std::filesystem::path& to,
              const std::filesystem::path& relative = {}) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
      const fs::path inner = relative / entry.path().filename();
      bool above = false;
      for (const auto& [path, text] : resources_)
        for (fs::path folder = fs::path(path).parent_path(); !folder.empty(); folder = folder.parent_path())
          above = above || folder == inner;
      if (entry.is_directory() && above)
        Mirror(entry.path(), to / entry.path().filename(), inner);
      else
        fs::create_symlink(entry.path(), to / entry.path().filename());
    }
  }

  std::filesystem::path root_;
  std::string levels_;
  std::vector<std::pair<std::string, std::string>> resources_;
};

}  // namespace holdout::support
