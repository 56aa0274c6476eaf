/*
 * Gives a test an engine on a simulated clock, with a data folder of its own for Resources to
 * read. A test writes its files with Write, loads them, steps with Frames and looks in faults_ for
 * what went wrong. Log sink, data folder and cache are shared state, so the destructor puts back
 * the sink and clears up.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "resources/resources.h"
#include "scene/engine.h"
#include "scene/log.h"

namespace holdout {

/// An engine on a simulated clock over a data folder of its own, keeping the faults it logs.
class EngineFixture : public testing::Test {
 protected:
  explicit EngineFixture(std::vector<std::string> scenes = {}) {
    // The process id keeps test processes running side by side out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("holdout-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Resources");
    auto clock = std::make_unique<SimulatedClock>(0);
    clock_ = clock.get();
    engine_ =
        std::make_unique<Engine>(Engine::Options{.clock = std::move(clock), .scenes = std::move(scenes)});
    Resources::SetDataFolder(folder_);
    Resources::Install(*engine_);
    previousSink_ = Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Fault) faults_.emplace_back(line);
    });
    Log::ResetFaultCount();
  }

  // The engine goes while the sink is still in place, so faults from its teardown still reach
  // faults_. The sink captures `this` and must be replaced before the members go.
  ~EngineFixture() override {
    Resources::ClearCache();
    engine_.reset();
    Log::SetSink(previousSink_);
    std::filesystem::remove_all(folder_);
  }

  /// Writes a file below Resources/.
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = folder_ / "Resources" / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when Write
    // returns. Binary mode keeps line ends as given.
    std::ofstream(file, std::ios::binary) << text;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock_->Advance(1.0 / 60);
      engine_->Frame();
    }
  }

  std::string LastFault() const { return faults_.empty() ? "no fault" : faults_.back(); }

  std::filesystem::path folder_;
  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
  std::vector<std::string> faults_;
  Log::Sink previousSink_;
};

}  // namespace holdout
