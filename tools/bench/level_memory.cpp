// Memory over repeated play: the first level played 50 times in one run, back to the menus after each
// settlement, with the MG42 held on the field. One iteration is one whole play; the counters give the
// resident memory after the first, the tenth and the last, which must not grow.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "flow/game_manager.h"
#include "flow/scene_index.h"
#include "game_bench.h"
#include "input/input.h"
#include "scene/log.h"

namespace holdout::bench {
namespace {

constexpr int kMg42 = 11;
constexpr int kPlays = 50;

/// The process's resident set in megabytes, from the kernel's status file.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  return 0;
}

void LevelFiftyTimes(benchmark::State& state) {
  GameSession game;
  Host& host = game.GetHost();
  double first = 0, tenth = 0;
  int plays = 0;
  for (auto _ : state) {
    if (!game.StartLevel(1, kMg42)) {
      state.SkipWithError("the first level did not start");
      return;
    }
    const Vec2 aim = Input::ScreenSize() * Vec2(0.7f, 0.45f);
    host.GetInput().Push(InputEvent::Press(aim));
    for (int frame = 0; frame < 180 * Host::kFrameRate && GameSession::Playing(); ++frame) {
      host.GetInput().Push(InputEvent::Move(aim));
      host.Step();
    }
    host.GetInput().Push(InputEvent::Release(aim));
    GameManager::Instance()->ChangeScene(SceneIndex::MainScene);
    if (++plays == 1) first = ResidentMegabytes();
    if (plays == 10) tenth = ResidentMegabytes();
  }
  state.counters["first_mb"] = first;
  state.counters["tenth_mb"] = tenth;
  state.counters["last_mb"] = ResidentMegabytes();
  if (Log::FaultCount() != 0) state.SkipWithError("play logged faults");
}

BENCHMARK(LevelFiftyTimes)->Iterations(kPlays)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout::bench
