#include "host/host.h"

#include <SDL.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "animation/animation_system.h"
#include "audio/audio_system.h"
#include "graphics/display.h"
#include "graphics/texture.h"
#include "input/input.h"
#include "physics/physics.h"
#include "resources/prefs.h"
#include "resources/resources.h"
#include "scene/clock.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/time.h"
#include "ui/event_system.h"

namespace holdout {
namespace {

constexpr double kFrameSeconds = 1.0 / Host::kFrameRate;

// Lock-free, so that a signal handler may set it.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnStopSignal(int /*signal*/) { Host::RequestStop(); }

}  // namespace

void Host::RequestStop() { stopRequested.store(true); }
bool Host::StopRequested() { return stopRequested.load(); }

Host::Host(Options options) : options_(std::move(options)) {
  stopRequested.store(false);
  // Asked for none, the video layer would try every kind of display and print its own complaints.
  if (!options_.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("SDL_VIDEODRIVER"))
    throw DisplayError("cannot open a window: no display was found (is DISPLAY or WAYLAND_DISPLAY set?)");
  // The loop itself hears the stop signals, so that it ends after a whole frame.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A finger is a touch already; the mouse is not made into a second one.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

  Engine::Options engineOptions{.scenes = options_.scenes};
  if (options_.headless) {
    auto clock =
        std::make_unique<SimulatedClock>(options_.startDate ? options_.startDate : std::time(nullptr));
    simulated_ = clock.get();
    engineOptions.clock = std::move(clock);
  }
  // The physics comes before any collider can wake, and outlives the engine, whose teardown removes them.
  physics_ = std::make_unique<Physics>();
  engine_ = std::make_unique<Engine>(std::move(engineOptions));
  if (!options_.dataFolder.empty()) Resources::SetDataFolder(options_.dataFolder);
  Resources::Install(*engine_);
  // A window draws every frame and must not wait to decode an image; a headless run draws few.
  Texture::SetDecodeOnFirstDraw(options_.headless);
  if (!options_.userFolder.empty()) Prefs::SetFolder(options_.userFolder);

  // Windowed, the loop paces itself: waiting for the display's refresh would tie the game to its rate.
  display_ = std::make_unique<Display>(Display::Options{.width = options_.width,
                                                        .height = options_.height,
                                                        .headless = options_.headless,
                                                        .fullscreen = options_.fullscreen,
                                                        .vsync = false,
                                                        .drawOnRequest = !options_.drawEveryFrame});
  const bool sound = options_.sound && !options_.headless;
  audio_ = std::make_unique<AudioSystem>(
      AudioSystem::Options{.output = sound ? AudioSystem::Output::Auto : AudioSystem::Output::Silent});
  input_ = std::make_unique<Input>(Input::Options{.readDevices = !options_.headless,
                                                  .screenSize = display_->Size(),
                                                  .pixelsPerPoint = display_->PixelsPerPoint()});
  input_->SetWindowHandler([this](Input::WindowEvent event) {
    switch (event) {
      case Input::WindowEvent::Close:
        engine_->Quit();
        break;
      case Input::WindowEvent::FocusLost:
        input_->ReleaseAll();
        engine_->SetApplicationPaused(true);
        break;
      case Input::WindowEvent::FocusGained:
        engine_->SetApplicationPaused(false);
        break;
      case Input::WindowEvent::Resized:
        input_->SetScreen(display_->Size(), display_->PixelsPerPoint());
        break;
    }
  });
  // Input first, so that every system sees this frame's devices; the interface hears the pointer next.
  engine_->AddSystem(*input_);
  events_ = std::make_unique<EventSystem>(*engine_);
  engine_->AddSystem(*audio_);
  engine_->AddSystem(*physics_);
  AnimationSystem::Install(*engine_);
  engine_->AddSystem(*display_);

  if (options_.headless && options_.screenshotEvery > 0) {
    std::error_code error;
    std::filesystem::create_directories(options_.screenshotFolder, error);
    if (error)
      Log::Error(fmt::format("cannot make {}: {}", options_.screenshotFolder.string(), error.message()));
  }
  nextFrame_ = engine_->Clock().Now();
}

Host::~Host() {
  // The systems go first: the scene's components may still call them as the engine clears it.
  adopted_.clear();
  events_.reset();
  input_.reset();
  audio_.reset();
  display_.reset();
  engine_.reset();
  physics_.reset();
}

EngineSystem& Host::Adopt(std::unique_ptr<EngineSystem> system) {
  adopted_.push_back(std::move(system));
  engine_->AddSystem(*adopted_.back());
  return *adopted_.back();
}

bool Host::ShouldStop() const { return StopRequested() || engine_->QuitRequested(); }

void Host::Step() {
  const uint64_t frame = engine_->FrameCount() + 1;
  const bool shoot = options_.headless && options_.screenshotEvery > 0 &&
                     frame % static_cast<uint64_t>(options_.screenshotEvery) == 0;
  if (simulated_) {
    simulated_->Advance(kFrameSeconds);
  } else {
    const double wait = nextFrame_ - engine_->Clock().Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    const double now = engine_->Clock().Now();
    // After a long stall the loop starts counting again rather than racing to catch up.
    nextFrame_ = now - nextFrame_ > kFrameSeconds ? now + kFrameSeconds : nextFrame_ + kFrameSeconds;
  }
  if (!options_.headless && Time::ScreenNeverSleeps() != screenSaverOff_) {
    screenSaverOff_ = Time::ScreenNeverSleeps();
    screenSaverOff_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
  input_->SetScreen(display_->Size(), display_->PixelsPerPoint());
  if (shoot) display_->DrawNextFrame();
  engine_->Frame();
  if (shoot) display_->SaveScreenshot(options_.screenshotFolder / fmt::format("{:06}.png", frame));
}

uint64_t Host::RunFrames(uint64_t count) {
  uint64_t ran = 0;
  for (; ran < count && !ShouldStop(); ++ran) Step();
  return ran;
}

uint64_t Host::Run() {
  const auto previousTerm = std::signal(SIGTERM, OnStopSignal);
  const auto previousInt = std::signal(SIGINT, OnStopSignal);
  uint64_t ran = 0;
  const bool budgeted = options_.headless && options_.frameBudget > 0;
  while (!ShouldStop() && (!budgeted || ran < options_.frameBudget)) {
    Step();
    ++ran;
  }
  std::signal(SIGTERM, previousTerm);
  std::signal(SIGINT, previousInt);
  return ran;
}

}  // namespace holdout
