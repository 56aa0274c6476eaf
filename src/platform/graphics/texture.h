#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace holdout {

/// An image ready to draw. It keeps its pixels in memory and makes the device copy on first use by a
/// display, so it can be loaded before any display exists and outlive one. Where frames are rarely
/// drawn (headless runs) a loaded file is only measured, and read whole when first drawn.
class Texture {
 public:
  /// Takes ownership of the surface.
  explicit Texture(SDL_Surface* surface, std::string name = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// A PNG file; a clear fault and null when it cannot be read.
  static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
  /// Whether Load leaves the pixels to the first draw; the host sets it for headless runs.
  static void SetDecodeOnFirstDraw(bool later);
  /// An image made in memory: `rgba` holds four bytes a pixel, rows from the top.
  static std::shared_ptr<Texture> FromPixels(int width, int height, const std::vector<uint8_t>& rgba,
                                             std::string name = {});
  /// Plain white, for untextured quads.
  static const std::shared_ptr<Texture>& White();

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }

  /// The device copy for `renderer`, made when first asked for; null when it cannot be made.
  SDL_Texture* For(SDL_Renderer* renderer, uint64_t rendererId);
  /// The pixels in 32-bit RGBA, decoded when first asked for; null when they cannot be read.
  SDL_Surface* Surface();

 private:
  /// Measures a PNG file by its header, for a texture decoded when first drawn.
  Texture(std::filesystem::path file, int width, int height);

  std::string name_;
  std::filesystem::path file_;  // still to decode
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  uint64_t rendererId_ = 0;
  int width_ = 0;
  int height_ = 0;
};

/// The display tells textures which renderers are alive, since a renderer frees its textures with it.
class TextureRenderers {
 public:
  static void Opened(uint64_t id);
  static void Closed(uint64_t id);
};

}  // namespace holdout
