// Drawing at 1280x720 on the headless renderer: the busiest frame of the shipped levels, beside two
// full-screen layers alone. The busiest frame is found by playing each level with the MG42 held on the
// field and drawing one frame a second; the level is then played again to that frame, which the
// benchmark draws over and over.
#include <benchmark/benchmark.h>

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

void DrawBusyLevel(benchmark::State& state) {
  static const Moment busiest = Busiest();
  GameSession game(kWidth, kHeight);
  int quads = 0;
  Play(game, busiest.level, busiest.frame, true,
       [&](int, Display& display) { quads = display.LastStats().quads; });
  if (quads == 0 || quads != busiest.quads) {
    state.SkipWithError("the busiest frame did not come again");
    return;
  }
  Display& display = game.GetHost().GetDisplay();
  for (auto _ : state) {
    display.DrawNextFrame();
    display.Draw();
  }
  state.counters["level"] = busiest.level;
  state.counters["second"] = busiest.frame / Host::kFrameRate;
  state.counters["quads"] = quads;
  state.counters["batches"] = display.LastStats().batches;
}

void DrawTwoLayers(benchmark::State& state) {
  Engine engine(Engine::Options{.clock = std::make_unique<SimulatedClock>(0)});
  Resources::SetDataFolder(HOLDOUT_DATA_FOLDER);
  Resources::Install(engine);
  RegisterGraphicsComponents();
  Display display(Display::Options{.width = kWidth, .height = kHeight, .headless = true});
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

BENCHMARK(DrawBusyLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawTwoLayers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout::bench
