/*
 * Holds each image as an RGBA surface in memory and copies it to the device for one renderer at a
 * time. Load either decodes at once or, when decoding is put off, reads just the PNG header and
 * leaves the file to Surface, which For calls before it uploads. The surface stays after the
 * upload, so a later renderer can be given its own copy. The display must report each renderer as
 * opened and closed, because that shared set of ids decides whether an old device copy is still
 * there to destroy.
 */
#include "graphics/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <unordered_set>
#include <utility>

#include "scene/log.h"

namespace holdout {
namespace {

// Renderers still alive: a texture's device copy dies with its renderer and must not be freed twice.
std::unordered_set<uint64_t>& LiveRenderers() {
  static auto& ids = *new std::unordered_set<uint64_t>;  // outlives every texture at exit
  return ids;
}

// Shared by the whole program and read in Load alone, so a change affects later loads and no
// texture that already exists.
bool decodeOnFirstDraw = false;

/// The size in a PNG file's header, or nothing when the file does not start as a PNG file.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  // The PNG signature, then the length and name of the header chunk. Width and height follow
  // directly, at bytes 16 and 20.
  static constexpr std::array<unsigned char, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  if (!std::equal(kStart.begin(), kStart.end(), head.begin())) return std::nullopt;
  // PNG stores numbers with the high byte first: 0, 0, 5, 0 gives 5 << 8 = 1280. The top byte is
  // widened to 64 bits before its shift, so 0x80000000 stays positive and fails the range check
  // below.
  const auto word = [&](size_t at) {
    return static_cast<int64_t>(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
  };
  const int64_t width = word(16), height = word(20);
  if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return std::nullopt;
  return std::pair(static_cast<int>(width), static_cast<int>(height));
}

SDL_Surface* Decode(const std::filesystem::path& file) {
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) Log::Fault(fmt::format("cannot read the image {}: {}", file.string(), IMG_GetError()));
  return surface;
}

/// One layout for every image, so that tinting and reading back behave the same everywhere.
SDL_Surface* AsRgba(SDL_Surface* surface) {
  // Takes over the surface passed in: it comes back unchanged, or is freed once converted. A
  // failed conversion also frees it and returns null.
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return converted;
}

}  // namespace

void TextureRenderers::Opened(uint64_t id) { LiveRenderers().insert(id); }
void TextureRenderers::Closed(uint64_t id) { LiveRenderers().erase(id); }

Texture::Texture(SDL_Surface* surface, std::string name) : name_(std::move(name)), surface_(AsRgba(surface)) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

// Members are set in the order the class declares them, so the name is taken from the path before
// the path is moved away. A non-empty file_ marks the pixels as still to decode.
Texture::Texture(std::filesystem::path file, int width, int height)
    : name_(file.filename().string()), file_(std::move(file)), width_(width), height_(height) {}

Texture::~Texture() {
  if (texture_ && LiveRenderers().contains(rendererId_)) SDL_DestroyTexture(texture_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
  if (decodeOnFirstDraw) {
    // A file without a usable PNG header falls through to a full decode, which reports the fault
    // now. Damage past the header shows only at the first draw.
    if (const auto size = PngSize(file))
      return std::shared_ptr<Texture>(new Texture(file, size->first, size->second));
  }
  SDL_Surface* surface = Decode(file);
  return surface ? std::make_shared<Texture>(surface, file.filename().string()) : nullptr;
}

void Texture::SetDecodeOnFirstDraw(bool later) { decodeOnFirstDraw = later; }

SDL_Surface* Texture::Surface() {
  if (!surface_ && !file_.empty()) {
    surface_ = AsRgba(Decode(file_));
    // Cleared even when decoding failed, so a bad file is read and reported once, not at every
    // draw.
    file_.clear();
  }
  return surface_;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::vector<uint8_t>& rgba,
                                             std::string name) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  // Copied row by row, since a surface's pitch may be wider than the four bytes a pixel of the
  // packed input.
  for (int row = 0; row < height; ++row)
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch,
                rgba.data() + static_cast<size_t>(row) * width * 4, static_cast<size_t>(width) * 4);
  return std::make_shared<Texture>(surface, std::move(name));
}

const std::shared_ptr<Texture>& Texture::White() {
  // Not a single pixel: the software renderer cannot stretch one with filtering.
  static const std::shared_ptr<Texture> white =
      FromPixels(4, 4, std::vector<uint8_t>(size_t{4} * 4 * 4, 255), "white");
  return white;
}

SDL_Texture* Texture::For(SDL_Renderer* renderer, uint64_t rendererId) {
  if (texture_ && rendererId_ == rendererId) return texture_;
  if (texture_ && LiveRenderers().contains(rendererId_)) SDL_DestroyTexture(texture_);
  // Reset before anything can fail, so a failed call leaves no stale pointer and the next call
  // tries again.
  texture_ = nullptr;
  rendererId_ = rendererId;
  if (!Surface()) return nullptr;
  texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
  if (!texture_) {
    Log::Fault(fmt::format("cannot make a texture of {}: {}", name_, SDL_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  return texture_;
}

}  // namespace holdout
