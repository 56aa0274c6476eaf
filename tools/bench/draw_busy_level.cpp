// Drawing at 1280x720 on the headless renderer: the busiest frame of the shipped levels, beside two
// full-screen layers alone. The busiest frame is found by playing each level with the MG42 held on the
// field and drawing one frame a second; the level is then played again to that frame, which the
// benchmark draws over and over.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "data/game_data_manager.h"
#include "game_bench.h"
#include "graphics/camera.h"
#include "graphics/display.h"
#include "graphics/graphics.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "input/input.h"
#include "resources/resources.h"
#include "scene/clock.h"
#include "scene/engine.h"
#include "scene/node.h"

namespace holdout::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kMg42 = 11;
constexpr int kPlayFrames = 90 * Host::kFrameRate;

struct Moment {
  int level = 0;
  int frame = 0;
  int quads = 0;
};

/// Plays the level with the finger held down, up to `until` frames or the end of play, and calls
/// `look` on each frame it draws (one a second, or only the last when `onlyLast`).
template <class Look>
void Play(GameSession& game, int level, int until, bool onlyLast, Look look) {
  if (!game.StartLevel(level, kMg42)) return;
  Host& host = game.GetHost();
  const Vec2 aim = Input::ScreenSize() * Vec2(0.7f, 0.45f);
  host.GetInput().Push(InputEvent::Press(aim));
  for (int frame = 1; frame <= until && GameSession::Playing(); ++frame) {
    host.GetInput().Push(InputEvent::Move(aim));
    const bool draw = onlyLast ? frame == until : frame % Host::kFrameRate == 0;
    if (draw) host.GetDisplay().DrawNextFrame();
    host.Step();
    if (draw) look(frame, host.GetDisplay());
  }
}

Moment Busiest() {
  Moment busiest;
  int levels = 0;
  {
    GameSession game(kWidth, kHeight);
    if (!game.StartLevel(1, kMg42)) return busiest;
    levels = GameDataManager::Instance()->GetTotalLevelCount();
  }
  for (int level = 1; level <= levels; ++level) {
    GameSession game(kWidth, kHeight);
    Play(game, level, kPlayFrames, false, [&](int frame, Display& display) {
      if (display.LastStats().quads > busiest.quads) busiest = {level, frame, display.LastStats().quads};
    });
  }
  return busiest;
}

// Arg 1 draws in a real window; played there on the real clock, the level comes to about the same frame.
void DrawBusyLevel(benchmark::State& state) {
  const bool window = state.range(0) == 1;
  if (window && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  static const Moment busiest = Busiest();
  GameSession game(kWidth, kHeight, !window);
  int quads = 0;
  Play(game, busiest.level, busiest.frame, true,
       [&](int, Display& display) { quads = display.LastStats().quads; });
  if (quads == 0 || (!window && quads != busiest.quads)) {
    state.SkipWithError("the busiest frame did not come again");
    return;
  }
  Display& display = game.GetHost().GetDisplay();
  for (auto _ : state) {
    display.DrawNextFrame();
    display.Draw();
  }
  state.counters["level"] = busiest.level;
  state.counters["second"] = static_cast<double>(busiest.frame) / Host::kFrameRate;
  state.counters["quads"] = quads;
  state.counters["batches"] = display.LastStats().batches;
}

void DrawTwoLayers(benchmark::State& state) {
  const bool window = state.range(0) == 1;
  if (window && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  Engine engine(Engine::Options{.clock = std::make_unique<SimulatedClock>(0)});
  Resources::SetDataFolder(HOLDOUT_DATA_FOLDER);
  Resources::Install(engine);
  RegisterGraphicsComponents();
  Display display(Display::Options{.width = kWidth, .height = kHeight, .headless = !window, .vsync = false});
  Node* eye = engine.CreateNode("Camera");
  eye->SetPosition({0, 0, -10});
  eye->AddComponent<Camera>()->SetOrthographicSize(14);
  // The sky and the far skyline, each stretched over the whole screen.
  int order = 0;
  for (const char* name : {"textures/backdrops/dusk/sky", "textures/backdrops/dusk/skylineFar"}) {
    const std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(name);
    if (!sprite) {
      state.SkipWithError("no backdrop sprite");
      return;
    }
    Node* layer = engine.CreateNode("Layer");
    layer->SetLocalScale({50 / sprite->bounds.width, 28 / sprite->bounds.height, 1});
    layer->SetPosition(
        {-25 - sprite->bounds.x * layer->LocalScale().x, -14 - sprite->bounds.y * layer->LocalScale().y, 0});
    auto* renderer = layer->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order++);
  }
  for (auto _ : state) display.Draw();
  state.counters["quads"] = display.LastStats().quads;
}

// The first level in a real window, the MG42 firing into it: one iteration is one frame, paced by the
// game at 60 a second, so a mean above 16.7 ms means frames were missed. Skipped without a display.
void WindowFrames(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  GameSession game(kWidth, kHeight, false);
  if (!game.StartLevel(1, kMg42)) {
    state.SkipWithError("the first level did not start");
    return;
  }
  Host& host = game.GetHost();
  const Vec2 aim = Input::ScreenSize() * Vec2(0.7f, 0.45f);
  host.GetInput().Push(InputEvent::Press(aim));
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    host.GetInput().Push(InputEvent::Move(aim));
    host.Step();
    slowest = std::max(
        slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["quads"] = host.GetDisplay().LastStats().quads;
}

BENCHMARK(DrawBusyLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawTwoLayers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowFrames)->Iterations(1200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout::bench
