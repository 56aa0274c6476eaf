#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace holdout {

class AudioSystem;
class Display;
class Engine;
class EngineSystem;
class EventSystem;
class Input;
class Physics;
class SimulatedClock;

/// The program around the game: it owns the engine and its systems and runs the frame loop, in a
/// window on the real clock or headless on simulated time as fast as it can.
class Host {
 public:
  /// The frames a second the game steps at, whatever the display's rate.
  static constexpr int kFrameRate = 60;

  struct Options {
    bool headless = false;
    int width = 1280;  // a window's size in points, or a headless picture's in pixels
    int height = 720;
    bool fullscreen = false;
    std::filesystem::path dataFolder;  // the read-only data; left alone when empty
    std::filesystem::path userFolder;  // the player's settings; left alone when empty
    std::vector<std::string> scenes;   // resource path of each scene, by index

    // Headless only.
    std::time_t startDate = 0;  // the simulated clock's date; 0: now
    uint64_t frameBudget = 0;   // Run stops after this many frames; 0: only when the game quits
    int screenshotEvery = 0;    // saves every N-th frame to screenshotFolder; 0: none
    std::filesystem::path screenshotFolder;
    bool drawEveryFrame = false;  // else only the frames that are saved are drawn
    bool sound = true;            // false: no sound device even when there is one
  };

  /// Throws DisplayError when a window cannot be opened.
  explicit Host(Options options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  Engine& GetEngine() { return *engine_; }
  Input& GetInput() { return *input_; }
  EventSystem& GetEvents() { return *events_; }
  Display& GetDisplay() { return *display_; }
  AudioSystem& GetAudio() { return *audio_; }
  Physics& GetPhysics() { return *physics_; }
  const Options& GetOptions() const { return options_; }

  /// Takes another system into the frame loop, after those already there, until the host goes.
  EngineSystem& Adopt(std::unique_ptr<EngineSystem> system);

  /// Runs frames until the game quits, the window is closed, a stop signal comes or the budget is
  /// spent. Returns the frames run.
  uint64_t Run();
  /// Runs at most `count` frames, fewer when the game quits or a stop is asked for.
  uint64_t RunFrames(uint64_t count);
  /// One frame: time advances, the engine steps, a due screenshot is saved. Headless, time advances by
  /// exactly one frame; windowed, it waits for the frame's turn first.
  void Step();

  /// Asks the loop to stop after the frame; safe to call from a signal handler.
  static void RequestStop();
  static bool StopRequested();

 private:
  bool ShouldStop() const;

  Options options_;
  SimulatedClock* simulated_ = nullptr;  // owned by the engine; null on the real clock
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<EventSystem> events_;
  std::vector<std::unique_ptr<EngineSystem>> adopted_;
  double nextFrame_ = 0;         // windowed: real seconds at which the next frame is due
  bool screenSaverOff_ = false;  // as the game last asked with Time::SetScreenNeverSleeps
};

}  // namespace holdout
