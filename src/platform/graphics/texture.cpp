#include "graphics/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <unordered_set>

#include "scene/log.h"

namespace holdout {
namespace {

// Renderers still alive: a texture's device copy dies with its renderer and must not be freed twice.
std::unordered_set<uint64_t>& LiveRenderers() {
  static auto& ids = *new std::unordered_set<uint64_t>;  // outlives every texture at exit
  return ids;
}

}  // namespace

void TextureRenderers::Opened(uint64_t id) { LiveRenderers().insert(id); }
void TextureRenderers::Closed(uint64_t id) { LiveRenderers().erase(id); }

Texture::Texture(SDL_Surface* surface, std::string name) : name_(std::move(name)) {
  // One layout for every image, so that tinting and reading back behave the same everywhere.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  surface_ = surface;
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

Texture::~Texture() {
  if (texture_ && LiveRenderers().contains(rendererId_)) SDL_DestroyTexture(texture_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) {
    Log::Fault(fmt::format("cannot read the image {}: {}", file.string(), IMG_GetError()));
    return nullptr;
  }
  return std::make_shared<Texture>(surface, file.filename().string());
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::vector<uint8_t>& rgba,
                                             std::string name) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int row = 0; row < height; ++row)
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + row * surface->pitch, rgba.data() + row * width * 4,
                static_cast<size_t>(width) * 4);
  return std::make_shared<Texture>(surface, std::move(name));
}

const std::shared_ptr<Texture>& Texture::White() {
  // Not a single pixel: the software renderer cannot stretch one with filtering.
  static const std::shared_ptr<Texture> white =
      FromPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255), "white");
  return white;
}

SDL_Texture* Texture::For(SDL_Renderer* renderer, uint64_t rendererId) {
  if (texture_ && rendererId_ == rendererId) return texture_;
  if (texture_ && LiveRenderers().contains(rendererId_)) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  rendererId_ = rendererId;
  if (!surface_) return nullptr;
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
