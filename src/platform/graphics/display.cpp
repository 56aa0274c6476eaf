/*
 * Draws frames with SDL, into a window or into a surface in memory, and reads the picture back.
 * Draw clears the target, lets each enabled camera collect quads from the renderers it sees, and
 * then puts the screen drawers' overlay and the queued labels on top. Flush sends each quad down
 * one of three ways: an exact copy, a quad written straight into the surface, or batched
 * triangles. Screen coordinates run y up and SDL's run y down; Flush flips the points and ToDevice
 * the rectangles.
 */
#include "graphics/display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

#include "graphics/camera.h"
#include "graphics/draw_list.h"
#include "graphics/fonts.h"
#include "graphics/gui.h"
#include "graphics/renderer.h"
#include "graphics/soft_quad.h"
#include "graphics/sprite_mask.h"
#include "graphics/texture.h"
#include "scene/log.h"
#include "scene/node.h"

namespace holdout {
namespace {

Display* current = nullptr;
// Numbers renderers and is never reused: SDL may give a new renderer the address of a freed one,
// and the id still tells them apart.
uint64_t nextRendererId = 0;

SDL_Color ToBytes(Color color) {
  const auto byte = [](float value) {
    // Clamped before the cast, since 1.5 would give 383 and wrap in a byte. 0.5 becomes 127.5 and
    // rounds to 128.
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Screen rectangles y up to the device's, y down, in whole pixels.
SDL_Rect ToDevice(const Rect& rect, int height) {
  // Edges are rounded outwards so that partly covered pixels are kept. On a screen 720 high, y =
  // 10.5 with height 20 spans 10 to 31, which becomes device y 689 and height 21.
  const int left = static_cast<int>(std::floor(rect.x)), right = static_cast<int>(std::ceil(rect.Right()));
  const int bottom = static_cast<int>(std::floor(rect.y)), top = static_cast<int>(std::ceil(rect.Top()));
  return {left, height - top, right - left, top - bottom};
}

// The parts of `pieces` outside `hole`.
std::vector<Rect> Subtract(const std::vector<Rect>& pieces, const Rect& hole) {
  std::vector<Rect> out;
  for (const Rect& piece : pieces) {
    if (!piece.Overlaps(hole)) {
      out.push_back(piece);
      continue;
    }
    // The strips below and above take the piece's full width and the side strips only the hole's
    // height, so none overlap. Taking {2, 3, 4, 5} out of {0, 0, 10, 10} leaves areas of 30, 20,
    // 10 and 20, which is 100 less the hole's 20.
    const Rect inner = piece.Intersect(hole);
    const auto keep = [&](const Rect& rect) {
      if (rect.width > 0 && rect.height > 0) out.push_back(rect);
    };
    keep({piece.x, piece.y, piece.width, inner.y - piece.y});                     // below
    keep({piece.x, inner.Top(), piece.width, piece.Top() - inner.Top()});         // above
    keep({piece.x, inner.y, inner.x - piece.x, inner.height});                    // left
    keep({inner.Right(), inner.y, piece.Right() - inner.Right(), inner.height});  // right
  }
  return out;
}

}  // namespace

Color PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // Rows are stored from the top while y counts from the bottom: in a picture 720 high, y = 0
  // reads row 719.
  const size_t at = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
  return {rgba_[at] / 255.0f, rgba_[at + 1] / 255.0f, rgba_[at + 2] / 255.0f, rgba_[at + 3] / 255.0f};
}

namespace {

bool Save(const PixelImage& image, const std::filesystem::path& file,
          const std::function<int(SDL_Surface*, const char*)>& write) {
  if (image.Width() <= 0 || image.Height() <= 0) {
    Log::Error(fmt::format("no picture to save as {}", file.string()));
    return false;
  }
  // The surface borrows the image's pixels and does not copy them, so the image must outlive it,
  // and freeing the surface leaves the pixels alone.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Rgba().data()), image.Width(),
                                         image.Height(), 32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && write(surface, file.c_str()) == 0;
  if (!saved) Log::Error(fmt::format("cannot save {}: {}", file.string(), SDL_GetError()));
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace

bool PixelImage::SavePng(const std::filesystem::path& file) const { return Save(*this, file, IMG_SavePNG); }

bool PixelImage::SaveJpg(const std::filesystem::path& file, int quality) const {
  return Save(*this, file, [quality](SDL_Surface* surface, const char* path) {
    return IMG_SaveJPG(surface, path, std::clamp(quality, 0, 100));
  });
}

// Owns the SDL objects of one display. Headless, the software renderer draws into `surface` and
// neither `window` nor `target` is used; with a window, drawing goes to `target` and `surface`
// stays null.
struct Display::Impl {
  bool headless = false;
  bool drawOnRequest = false;
  bool requested = false;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // headless: the picture itself
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;  // a window draws here first, so that the frame can be read back
  int targetWidth = 0;
  int targetHeight = 0;
  uint64_t id = ++nextRendererId;
  bool videoStarted = false;
  Stats stats;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  ~Impl() { Close(); }

  // The texture goes before its renderer, and the renderer before the surface or window it draws
  // on. Clearing the pointers makes a second call harmless, which happens when OpenWindow closes
  // and throws and the destructor then runs.
  void Close() {
    if (target) SDL_DestroyTexture(target);
    if (renderer) SDL_DestroyRenderer(renderer);
    TextureRenderers::Closed(id);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    target = nullptr;
    renderer = nullptr;
    surface = nullptr;
    window = nullptr;
    videoStarted = false;
  }

  void OpenHeadless(int width, int height) {
    // A width or height of 0 or less is raised to 1, so there is a surface to draw on.
    surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                             SDL_PIXELFORMAT_RGBA32);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) throw DisplayError(fmt::format("cannot draw in memory: {}", SDL_GetError()));
    TextureRenderers::Opened(id);
  }

  void OpenWindow(const Options& options) {
    // Turning the "disabled" hint off keeps high-DPI drawing, so the drawing area can hold more
    // pixels than the window has points; PixelsPerPoint gives the ratio.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw DisplayError(fmt::format("cannot open a window: {}", SDL_GetError()));
    videoStarted = true;
    // With no screen SDL falls back to drivers that show nothing; a window there is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // A driver named in SDL_VIDEODRIVER is taken at its word: with "dummy" set there the window
    // opens, while ending up on "dummy" unasked throws.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
      Close();
      throw DisplayError("cannot open a window: no display was found (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, flags);
    if (!window) {
      // Copied before Close, whose SDL calls may replace the message.
      const std::string error = SDL_GetError();
      Close();
      throw DisplayError(fmt::format("cannot open a window: {}", error));
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    // Acceleration is tried first and software second. Both ask for drawing into textures, which
    // BindTarget needs.
    renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    if (!renderer)
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
      const std::string error = SDL_GetError();
      Close();
      throw DisplayError(fmt::format("cannot draw in the window: {}", error));
    }
    TextureRenderers::Opened(id);
  }

  Vec2 Size() const {
    int width = 0, height = 0;
    if (headless)
      width = surface->w, height = surface->h;
    else
      SDL_GetRendererOutputSize(renderer, &width, &height);
    return {width, height};
  }

  // Points drawing at the frame: the window's own target texture, sized to its drawing area.
  void BindTarget() {
    if (headless) return;
    const Vec2 size = Size();
    const int width = std::max(1, static_cast<int>(size.x)), height = std::max(1, static_cast<int>(size.y));
    // The size is compared at each binding, so a resized window gets a fitting target with the
    // next frame without handling any resize event.
    if (!target || width != targetWidth || height != targetHeight) {
      if (target) SDL_DestroyTexture(target);
      target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
      targetWidth = width;
      targetHeight = height;
    }
    SDL_SetRenderTarget(renderer, target);
  }

  void Fill(const Rect& rect, Color color, int height) {
    const SDL_Color bytes = ToBytes(color);
    const SDL_Rect device = ToDevice(rect, height);
    // An earlier Submit may have left a narrower clip. With blending off, the colour replaces what
    // was there, alpha included.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderFillRect(renderer, &device);
  }

  void Submit(SDL_Texture* texture, const SDL_Rect& clip) {
    // Returns before touching the texture, so Flush may call this while it has no batch yet and
    // batchTexture is still null.
    if (indices.empty()) return;
    SDL_RenderSetClipRect(renderer, &clip);
    // Flush tints the same texture when it draws a copy. That tint must be reset here, as the
    // vertices carry their own colours.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++stats.batches;
    vertices.clear();
    indices.clear();
  }

  // Draws the sorted list inside `area`, batching neighbours that share a texture and a clip.
  /// How to draw a quad as a copy of part of its texture.
  struct Copy {
    bool empty = false;  // nothing to draw at all
    SDL_Rect from{};
    SDL_FRect to{};
    double degrees = 0;
    bool mirrored = false;
    bool turned = false;
  };

  // A quad whose corners make a rectangle is drawn as a copy, turned and mirrored, when that is exact
  // and cheap: the software renderer maps the texture coordinates of free triangles a texel short,
  // which shows on small textures and on upright text. Turned copies are slow in software, and free
  // triangles are exact enough on a larger texture.
  static std::optional<Copy> PlanCopy(const Texture& source, const std::array<SDL_FPoint, 4>& p,
                                      const DrawList::Item& item) {
    constexpr int kExactSize = 64;
    // The corners run bottom left, bottom right, top right, top left, so `ex` follows the bottom
    // edge and `ey` the left edge, from bottom to top.
    const SDL_FPoint ex{p[1].x - p[0].x, p[1].y - p[0].y}, ey{p[3].x - p[0].x, p[3].y - p[0].y};
    const float width = std::hypot(ex.x, ex.y), height = std::hypot(ey.x, ey.y);
    if (width < 1e-4f || height < 1e-4f) return Copy{.empty = true};
    const float tolerance = 1e-3f * (width + height);
    // Checks for a right angle at the first corner, then that the third lies where both edges
    // lead. A dot product grows with both lengths, so its bound takes one more factor of length: a
    // 100 by 50 quad allows 0.15 pixels of distance and a dot product of 15.
    if (std::abs(ex.x * ey.x + ex.y * ey.y) > tolerance * std::max(width, height) ||
        std::abs(p[0].x + ex.x + ey.x - p[2].x) > tolerance ||
        std::abs(p[0].y + ex.y + ey.y - p[2].y) > tolerance)
      return std::nullopt;
    const Vec2 uvMin = item.corners[3].uv, uvMax = item.corners[1].uv;  // top-left and bottom-right
    Copy copy;
    copy.from = {static_cast<int>(std::lround(uvMin.x * source.Width())),
                 static_cast<int>(std::lround(uvMin.y * source.Height())),
                 static_cast<int>(std::lround((uvMax.x - uvMin.x) * source.Width())),
                 static_cast<int>(std::lround((uvMax.y - uvMin.y) * source.Height()))};
    // Texture coordinates that run backwards, or cover less than about half a texel, make no
    // source rectangle; the quad is then left to the other ways of drawing.
    if (copy.from.w <= 0 || copy.from.h <= 0) return std::nullopt;
    // The image's right runs along the bottom edge and its down from the top edge to the bottom.
    const Vec2 right{ex.x / width, ex.y / width};
    const Vec2 down{-ey.x / height, -ey.y / height};
    // With y down, an upright image has right (1, 0) and down (0, 1), and the cross product is 1.
    // Flipping right to (-1, 0) makes it -1.
    copy.mirrored = right.x * down.y - right.y * down.x < 0;
    // SDL flips the image first and turns it afterwards. A horizontal flip leaves the down
    // direction alone, so the angle of a mirrored quad is taken from it, and a plain mirror image
    // comes out at 0 degrees.
    copy.degrees = (copy.mirrored ? std::atan2(-down.x, down.y) : std::atan2(right.y, right.x)) * kRadToDeg;
    copy.turned = std::abs(std::remainder(copy.degrees, 360.0)) > 1e-3;
    if (copy.turned && source.Width() >= kExactSize && source.Height() >= kExactSize) return std::nullopt;
    // Placed by the midpoint of the diagonal, since SDL turns a copy about the centre of its
    // rectangle when given no other point.
    copy.to = {(p[0].x + p[2].x) / 2 - width / 2, (p[0].y + p[2].y) / 2 - height / 2, width, height};
    if (!copy.turned) {
      // The renderer cuts position and size to whole pixels apart, which opens a seam between the
      // cells of a sliced image: its edges are rounded instead, so that neighbours meet.
      const float left = std::round(copy.to.x), top = std::round(copy.to.y);
      // The width is the difference of two rounded edges and not a rounded width. A cell from 10.4
      // to 30.6 covers 10 to 31, and its neighbour starting at 30.6 begins at 31 too.
      copy.to = {left, top, std::round(copy.to.x + copy.to.w) - left,
                 std::round(copy.to.y + copy.to.h) - top};
      if (copy.to.w <= 0 || copy.to.h <= 0) copy.empty = true;
    }
    return copy;
  }

  // The software rasteriser works in fixed point and overflows on large triangles, the sooner the larger
  // the sheet: one 700 pixels across from a sheet of 2,800 already reads texels far outside its
  // picture, which garbles the picture or crashes. Tiles of 512 stay clear of that. So a large
  // quad goes down as a grid of tiles, bilinear in position, texture coordinate and colour (exact for
  // the parallelograms every sprite makes), and tiles outside the clip are left out.
  void AddTiles(const DrawList::Item& item, const std::array<SDL_FPoint, 4>& p, const SDL_Rect& clip) {
    constexpr float kTile = 512;
    const auto length = [](SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); };
    // The longer of two opposite edges sets the count: 1,300 pixels need 3 columns of about 433
    // each.
    const int columns =
        std::max(1, static_cast<int>(std::ceil(std::max(length(p[0], p[1]), length(p[3], p[2])) / kTile)));
    const int rows =
        std::max(1, static_cast<int>(std::ceil(std::max(length(p[0], p[3]), length(p[1], p[2])) / kTile)));
    const auto& c = item.corners;
    const auto at = [&](float u, float v) {
      const auto mix = [u, v](auto a, auto b, auto d, auto e) {
        // The four weights add up to 1: at a corner that corner alone counts, and in the middle
        // each counts a quarter.
        return a * ((1 - u) * (1 - v)) + b * (u * (1 - v)) + d * (u * v) + e * ((1 - u) * v);
      };
      const Vec2 position =
          mix(Vec2(p[0].x, p[0].y), Vec2(p[1].x, p[1].y), Vec2(p[2].x, p[2].y), Vec2(p[3].x, p[3].y));
      const Vec2 uv = mix(c[0].uv, c[1].uv, c[2].uv, c[3].uv);
      const auto rgba = [&](int i) { return Vec4(c[i].color.r, c[i].color.g, c[i].color.b, c[i].color.a); };
      const Vec4 color = mix(rgba(0), rgba(1), rgba(2), rgba(3));
      return SDL_Vertex{
          {position.x, position.y}, ToBytes({color.r, color.g, color.b, color.a}), {uv.x, uv.y}};
    };
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        // The end of one column is computed by the same division as the start of the next, so
        // neighbouring tiles share exact edges and show no seam.
        const float u0 = static_cast<float>(column) / columns, u1 = static_cast<float>(column + 1) / columns;
        const float v0 = static_cast<float>(row) / rows, v1 = static_cast<float>(row + 1) / rows;
        const std::array<SDL_Vertex, 4> tile{at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
        float left = tile[0].position.x, right = left, top = tile[0].position.y, bottom = top;
        for (const SDL_Vertex& corner : tile) {
          left = std::min(left, corner.position.x), right = std::max(right, corner.position.x);
          top = std::min(top, corner.position.y), bottom = std::max(bottom, corner.position.y);
        }
        // Compares only bounding boxes, so a turned tile just outside the clip may be kept; the
        // clip set in Submit cuts it off.
        if (right < clip.x || left > clip.x + clip.w || bottom < clip.y || top > clip.y + clip.h) continue;
        // Indices count from the start of the whole batch, so the offset is taken before the
        // tile's corners are added. The two triangles share the diagonal from corner 0 to corner
        // 2.
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), tile.begin(), tile.end());
        for (int index : {0, 1, 2, 0, 2, 3}) indices.push_back(first + index);
      }
  }

  // Headless, a quad that is not an upright copy is drawn straight into the picture, after what the
  // renderer has queued. False when the quad is not a parallelogram of one colour.
  bool DrawSoft(const DrawList::Item& item, const std::array<SDL_FPoint, 4>& points, const SDL_Rect& clip) {
    SDL_Surface* source = item.texture->Surface();
    if (!source) return false;
    // The first corner's colour stands for all four, because Flush comes here only with quads of
    // one colour.
    SoftQuad quad{.points = points, .color = ToBytes(item.corners[0].color)};
    for (size_t i = 0; i < 4; ++i) quad.uvs[i] = {item.corners[i].uv.x, item.corners[i].uv.y};
    // SDL queues its drawing commands. Without this flush, quads that belong underneath would be
    // painted later, over the pixels written here.
    SDL_RenderFlush(renderer);
    if (!DrawSoftQuad(*surface, clip, *source, quad)) return false;
    ++stats.batches;
    return true;
  }

  // Draws the sorted list inside `area`, batching neighbours that share a texture and a clip.
  void Flush(DrawList& list, const Rect& area) {
    list.Sort();
    const int height = static_cast<int>(Size().y);
    SDL_Texture* batchTexture = nullptr;
    SDL_Rect batchClip{};
    for (const DrawList::Item& item : list.Items()) {
      const Rect clip = item.clip ? item.clip->Intersect(area) : area;
      if (clip.width <= 0 || clip.height <= 0) continue;
      SDL_Texture* texture = item.texture->For(renderer, id);
      if (!texture) continue;
      const SDL_Rect deviceClip = ToDevice(clip, height);
      // Counted before the quad is planned, so one that turns out empty is still in the figure.
      ++stats.quads;
      std::array<SDL_FPoint, 4> points;
      for (size_t i = 0; i < 4; ++i)
        points[i] = {item.corners[i].position.x, height - item.corners[i].position.y};
      const Color color = item.corners[0].color;
      const bool uniform =
          item.corners[1].color == color && item.corners[2].color == color && item.corners[3].color == color;
      const auto copy = uniform ? PlanCopy(*item.texture, points, item) : std::nullopt;
      if (copy && copy->empty) continue;
      // Reached when there is no copy, or only a turned one. If DrawSoft declines, the quad goes
      // on to the copy or the tiles below.
      if (headless && uniform && !(copy && !copy->turned)) {
        // Whatever was batched lies below this quad in the sorted order, so it has to be drawn
        // first.
        Submit(batchTexture, batchClip);
        if (DrawSoft(item, points, deviceClip)) continue;
      }
      if (copy) {
        Submit(batchTexture, batchClip);
        const SDL_Color bytes = ToBytes(color);
        SDL_RenderSetClipRect(renderer, &deviceClip);
        SDL_SetTextureColorMod(texture, bytes.r, bytes.g, bytes.b);
        SDL_SetTextureAlphaMod(texture, bytes.a);
        SDL_RenderCopyExF(renderer, texture, &copy->from, &copy->to, copy->degrees, nullptr,
                          copy->mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        ++stats.batches;
        continue;
      }
      // Only neighbours in the sorted list are joined, since reordering would change what covers
      // what: textures A, A, B, A make three batches.
      if (!indices.empty() && (texture != batchTexture || !SDL_RectEquals(&deviceClip, &batchClip)))
        Submit(batchTexture, batchClip);
      batchTexture = texture;
      batchClip = deviceClip;
      AddTiles(item, points, deviceClip);
    }
    Submit(batchTexture, batchClip);
    // The label queue also passes through here, and without clearing it would show the same labels
    // again in the next frame.
    list.Clear();
  }

  void DrawCameras() {
    std::vector<Renderer*> renderers;
    std::vector<SpriteMask*> masks;
    if (Engine::Exists())
      for (Component* component : Engine::Get().LiveComponents()) {
        if (!component || !component->Alive() || component->DestroyPending() ||
            !component->IsActiveAndEnabled())
          continue;
        if (auto* renderer = dynamic_cast<Renderer*>(component))
          renderers.push_back(renderer);
        else if (auto* mask = dynamic_cast<SpriteMask*>(component))
          masks.push_back(mask);
      }
    const Vec2 size = Size();
    const Rect screen{0, 0, size.x, size.y};
    // Marks renderers so that one seen by two cameras counts once in stats.renderers, while
    // stats.culled counts per camera.
    std::vector<char> drawn(renderers.size(), 0);
    for (Camera* camera : Camera::AllEnabled()) {
      ++stats.cameras;
      const Rect area = camera->PixelRect().Intersect(screen);
      if (camera->ClearsBackground()) Fill(area, camera->BackgroundColor(), static_cast<int>(size.y));
      // Each camera has its own list, flushed before the next camera starts, so a later camera
      // draws over an earlier one whatever the sort keys say.
      DrawList list(size);
      RenderView view{camera->WorldToScreenMatrix(), camera->PixelsPerUnit(), camera->WorldRect(), &list, {}};
      std::vector<std::pair<const SpriteMask*, Rect>> maskRects;
      for (const SpriteMask* mask : masks)
        if (Rect world; mask->WorldBounds(world))
          maskRects.emplace_back(mask, TransformBounds(view.worldToScreen, world));
      for (size_t i = 0; i < renderers.size(); ++i) {
        const Renderer& renderer = *renderers[i];
        const int layer = renderer.GetNode().Layer();
        // A layer outside 0 to 31 has no bit in the mask and passes for every camera; shifting by
        // it would be undefined.
        if (layer >= 0 && layer < 32 && !(camera->CullingMask() & (1u << layer))) continue;
        Rect bounds;
        if (!renderer.WorldBounds(bounds)) continue;
        if (!bounds.Overlaps(view.worldRect)) {
          ++stats.culled;
          continue;
        }
        drawn[i] = 1;
        const MaskInteraction interaction = renderer.GetMaskInteraction();
        if (interaction == MaskInteraction::None) {
          view.clip.reset();
          renderer.Render(view);
          continue;
        }
        // Inside: each mask's rectangle less those already drawn through. Outside: the view less all.
        const SortKey key = renderer.Key();
        // With no mask affecting the renderer, an inside one keeps an empty list and draws
        // nothing, while an outside one keeps the whole area.
        std::vector<Rect> pieces;
        if (interaction == MaskInteraction::VisibleOutsideMask) pieces.push_back(area);
        for (const auto& [mask, rect] : maskRects) {
          if (!mask->Affects(key)) continue;
          if (interaction == MaskInteraction::VisibleOutsideMask) {
            pieces = Subtract(pieces, rect);
          } else {
            std::vector<Rect> fresh{rect};
            // Where two masks overlap, the second adds only what the first did not cover;
            // otherwise a translucent sprite would be blended twice there.
            for (const Rect& piece : pieces) fresh = Subtract(fresh, piece);
            pieces.insert(pieces.end(), fresh.begin(), fresh.end());
          }
        }
        // The renderer is asked once per piece, so one cut into four pieces adds its quads four
        // times under different clips.
        for (const Rect& piece : pieces) {
          view.clip = piece;
          renderer.Render(view);
        }
      }
      Flush(list, area);
    }
    for (char was : drawn) stats.renderers += was;
  }
};

Display::Display(const Options& options) : impl_(std::make_unique<Impl>()) {
  impl_->headless = options.headless;
  impl_->drawOnRequest = options.headless && options.drawOnRequest;
  if (options.headless)
    impl_->OpenHeadless(options.width, options.height);
  else
    impl_->OpenWindow(options);
  Fonts::Find();
  // Set last, so a constructor that throws leaves an earlier display in place.
  current = this;
}

Display::~Display() {
  // A display created later may have taken over, and it must stay current when this one goes.
  if (current == this) current = nullptr;
}

Display* Display::Current() { return current; }

// The fixed size lets cameras compute their views while no display exists.
Vec2 Display::ScreenSize() { return current ? current->Size() : Vec2(1280, 720); }

bool Display::Headless() const { return impl_->headless; }

Vec2 Display::Size() const { return impl_->Size(); }

float Display::PixelsPerPoint() const {
  if (impl_->headless) return 1;
  int points = 0, pointsHigh = 0;
  SDL_GetWindowSize(impl_->window, &points, &pointsHigh);
  // A drawing area 2,560 pixels wide in a window of 1,280 points gives 2.
  return points > 0 ? Size().x / static_cast<float>(points) : 1.0f;
}

void Display::SetSize(int width, int height) {
  if (impl_->headless) {
    // The device copies of textures belong to the old renderer and are made again on use.
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    TextureRenderers::Closed(impl_->id);
    SDL_FreeSurface(impl_->surface);
    impl_->surface = nullptr;
    impl_->renderer = nullptr;
    // The new id keeps texture copies made for the old renderer from being taken for copies of
    // this one.
    impl_->id = ++nextRendererId;
    impl_->OpenHeadless(width, height);
  } else {
    SDL_SetWindowSize(impl_->window, width, height);
  }
}

void Display::DrawNextFrame() { impl_->requested = true; }

void Display::Draw() {
  // The exchange uses up the request: several calls to DrawNextFrame before one Draw still give
  // one frame. A skipped frame keeps the stats of the last one drawn.
  if (impl_->drawOnRequest && !std::exchange(impl_->requested, false)) {
    Gui::Queue().Clear();  // labels belong to the frame that asked for them
    return;
  }
  impl_->stats = {};
  impl_->BindTarget();
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(impl_->renderer);
  impl_->DrawCameras();
  const Vec2 size = Size();
  const Rect screen{0, 0, size.x, size.y};
  DrawList overlay(size);
  // Loops over a copy of the list, so a drawer that registers another while drawing does not
  // invalidate the iteration.
  for (ScreenDrawer* drawer : std::vector<ScreenDrawer*>(ScreenDrawer::All())) drawer->DrawScreen(overlay);
  impl_->Flush(overlay, screen);
  impl_->Flush(Gui::Queue(), screen);
  if (!impl_->headless) {
    // The target has to be unbound first, as the copy below reads from it and must land in the
    // window.
    SDL_SetRenderTarget(impl_->renderer, nullptr);
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    SDL_RenderCopy(impl_->renderer, impl_->target, nullptr, nullptr);
    SDL_RenderPresent(impl_->renderer);
  }
  Fonts::Collect();
}

PixelImage Display::ReadScreen() const {
  // Reads the window's own target texture, because the window's back buffer is undefined once it
  // has been presented.
  impl_->BindTarget();
  const Vec2 size = Size();
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
    Log::Error(fmt::format("cannot read the screen: {}", SDL_GetError()));
    // The empty image has no width, so SaveScreenshot then fails in Save with a second message.
    return {};
  }
  if (!impl_->headless) SDL_SetRenderTarget(impl_->renderer, nullptr);
  return {width, height, std::move(rgba)};
}

bool Display::SaveScreenshot(const std::filesystem::path& file) const { return ReadScreen().SavePng(file); }

const Display::Stats& Display::LastStats() const { return impl_->stats; }

}  // namespace holdout
