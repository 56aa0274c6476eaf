#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "scene/engine.h"
#include "scene/math.h"

namespace holdout {

/// Pixels read back from the screen, RGBA, in rows from the top as images store them.
class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, std::vector<uint8_t> rgba)
      : width_(width), height_(height), rgba_(std::move(rgba)) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Rgba() const { return rgba_; }
  /// The colour at (x, y) counted as the screen does, from the bottom left; clear black outside.
  Color At(int x, int y) const;
  /// Writes a PNG file; false with a logged error when it cannot.
  bool SavePng(const std::filesystem::path& file) const;
  /// Writes a JPEG file of that quality (0 to 100), without alpha.
  bool SaveJpg(const std::filesystem::path& file, int quality = 90) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgba_;
};

/// Opening a window failed; the message is one line that the caller can print as it is.
class DisplayError : public std::runtime_error {
 public:
  explicit DisplayError(const std::string& what) : std::runtime_error(what) {}
};

/// The screen: draws every shown camera's view of the world, then what draws over it (the interface
/// and labels), into a window or, headless, into an image in memory with no video device at all.
/// Both draw the same picture, and either can be saved as a screenshot.
class Display final : public EngineSystem {
 public:
  struct Options {
    int width = 1280;  // in pixels of the window's drawing; a high-density screen gives more
    int height = 720;
    bool headless = false;
    bool fullscreen = false;
    bool vsync = true;
    /// Headless only: draw no frame but those asked for with DrawNextFrame. Drawing in software is
    /// slow, and a run that only keeps a few screenshots need not pay for the rest.
    bool drawOnRequest = false;
    std::string title = "Holdout";
  };

  /// Counts of the last frame drawn, to see that culling works.
  struct Stats {
    int cameras = 0;
    int renderers = 0;  // drawn by some camera
    int culled = 0;     // skipped by a camera as off its view
    int quads = 0;
    int batches = 0;  // draw calls to the device
  };

  /// Throws DisplayError when there is no display to open a window on.
  explicit Display(const Options& options);
  ~Display() override;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  /// The display that draws, or null.
  static Display* Current();
  /// The current display's size in pixels, or 1280 by 720 when there is none.
  static Vec2 ScreenSize();

  bool Headless() const;
  /// The size drawn, in pixels (of the window's drawing area, not its points).
  Vec2 Size() const;
  /// Pixels drawn for each point of window coordinates (pointer events come in points): 2 on a
  /// high-density screen, 1 headless.
  float PixelsPerPoint() const;
  /// Headless: a new image of that size. A window: asks for that size.
  void SetSize(int width, int height);

  /// The frame, after the late steps and the labels: every camera's view, then the screen drawers,
  /// then the labels; then it is shown. It can also be called outside the engine's loop.
  void Draw() override;

  /// With drawOnRequest: the next frame is drawn.
  void DrawNextFrame();

  /// The last frame drawn.
  PixelImage ReadScreen() const;
  bool SaveScreenshot(const std::filesystem::path& file) const;
  const Stats& LastStats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace holdout
