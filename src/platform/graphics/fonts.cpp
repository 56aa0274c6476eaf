/*
 * Sets text as white glyphs on clear textures and caches them by face, size, alignment and string.
 * On a miss, Get has SetText split the text at newlines and SetLine split each line into runs by
 * the face that has the character; the pieces are then copied into one surface, which becomes the
 * texture. Font files are searched for once, on first need, and opened fonts are kept. Collect
 * ages the cached texts and Get makes them young again. The shared state has no lock, so calls
 * must not overlap between threads.
 */
#include "graphics/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/texture.h"
#include "scene/log.h"

namespace holdout {
namespace {

constexpr int kMaxPixelSize = 512;
constexpr int kKeptCollections = 120;  // a text not drawn for this many frames is set again when needed

struct FaceFile {
  const char* file;
  const char* package;
  std::array<const char*, 3> folders;
};

// Indexed by the value of FontFace, as are the paths found from it, so the order here must match
// the enum.
constexpr std::array<FaceFile, 2> kFaces{{
    {"BebasNeue-Regular.otf",
     "fonts-bebas-neue",
     {"/usr/share/fonts/opentype/bebas-neue", "/usr/share/fonts/truetype/bebas-neue",
      "/usr/local/share/fonts"}},
    {"wqy-microhei.ttc",
     "fonts-wqy-microhei",
     {"/usr/share/fonts/truetype/wqy", "/usr/share/fonts/wqy-microhei", "/usr/local/share/fonts"}},
}};

struct State {
  bool searched = false;
  std::array<std::filesystem::path, 2> paths;
  std::map<std::pair<FontFace, int>, TTF_Font*> fonts;
  struct Entry {
    TextImage image;
    int idle = 0;
  };
  // Map nodes stay put, so an image handed out by Get remains valid while other texts are added,
  // until Collect or Clear removes its own entry.
  std::map<std::tuple<FontFace, int, TextAlign, std::string>, Entry, std::less<>> texts;
};

// Never destroyed: fonts and textures must not outlive the libraries at exit.
State& Fonts_() {
  static State& state = *new State;
  return state;
}

std::filesystem::path Search(const FaceFile& face) {
  // With an error code, a folder that cannot be read counts as lacking the file instead of
  // throwing.
  std::error_code error;
  for (const char* folder : face.folders) {
    std::filesystem::path candidate = std::filesystem::path(folder) / face.file;
    if (std::filesystem::exists(candidate, error)) return candidate;
  }
  // Some systems file fonts elsewhere: look through the whole font tree once.
  for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->path().filename() == face.file) return it->path();
  return {};
}

TTF_Font* Font(FontFace face, int pixelSize) {
  State& state = Fonts_();
  // Both faces must have been found, even to open just one.
  if (!Fonts::Find()) return nullptr;
  auto& font = state.fonts[{face, pixelSize}];
  if (!font) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
      Log::Fault(fmt::format("cannot start the font library: {}", TTF_GetError()));
      return nullptr;
    }
    font = TTF_OpenFont(Fonts::FacePath(face).c_str(), pixelSize);
    if (!font) Log::Fault(fmt::format("cannot open {}: {}", Fonts::FacePath(face).string(), TTF_GetError()));
  }
  return font;
}

// The next code point of UTF-8 text; a broken sequence reads as one replacement character.
char32_t Decode(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // The lead byte's high bits give the length: 0xE4 >> 4 is 14, so three bytes. A stray
  // continuation byte gives 0.
  int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  if (length == 0 || at + length > text.size()) {
    // Skips a single byte, so a valid character right after the broken one is still read.
    ++at;
    return 0xFFFD;
  }
  // Keeps the lead byte's payload bits. E4 B8 AD starts as 4, becomes 0x138 and ends as 0x4E2D.
  char32_t point = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      ++at;
      return 0xFFFD;
    }
    point = (point << 6) | (byte(at + i) & 0x3F);
  }
  at += length;
  return point;
}

SDL_Surface* NewSurface(int width, int height) {
  // At least one pixel each way, so the surface always has something to make a texture from.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (surface) SDL_FillRect(surface, nullptr, 0);
  return surface;
}

// One line, each character in the requested face when it has it and in the other one otherwise.
SDL_Surface* SetLine(std::string_view line, FontFace face, int pixelSize) {
  TTF_Font* primary = Font(face, pixelSize);
  TTF_Font* other = Font(face == FontFace::Display ? FontFace::Fallback : FontFace::Display, pixelSize);
  if (!primary) return nullptr;
  struct Run {
    TTF_Font* font;
    std::string text;
  };
  std::vector<Run> runs;
  for (size_t at = 0; at < line.size();) {
    const size_t start = at;
    const char32_t point = Decode(line, at);
    TTF_Font* font = primary;
    // Points above 0xFFFF go straight to the other face. A character that neither face has stays
    // with the primary one.
    if (point > 0xFFFF || !TTF_GlyphIsProvided32(primary, point))
      if (other && TTF_GlyphIsProvided32(other, point)) font = other;
    // Neighbours in the same font share a run, so a line in one face is rendered in one call.
    if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
    runs.back().text.append(line.substr(start, at - start));
  }
  // SDL_ttf gives the descent as a negative number, hence the sign change.
  int ascent = TTF_FontAscent(primary), descent = -TTF_FontDescent(primary);
  for (const Run& run : runs) {
    ascent = std::max(ascent, TTF_FontAscent(run.font));
    descent = std::max(descent, -TTF_FontDescent(run.font));
  }
  std::vector<SDL_Surface*> pieces;
  int width = 0;
  for (const Run& run : runs) {
    // White, so that the vertex colour can tint it and one texture serves every colour.
    SDL_Surface* piece = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    pieces.push_back(piece);
    if (piece) width += piece->w;
  }
  SDL_Surface* surface = NewSurface(width, ascent + descent);
  int x = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (!pieces[i]) continue;
    // Runs sit side by side on one baseline; copying keeps their alpha as set.
    SDL_SetSurfaceBlendMode(pieces[i], SDL_BLENDMODE_NONE);
    // With ascents of 30 and 34, the line's ascent is 34 and the smaller run starts 4 pixels down,
    // which puts both on one baseline.
    SDL_Rect to{x, ascent - TTF_FontAscent(runs[i].font), pieces[i]->w, pieces[i]->h};
    SDL_BlitSurface(pieces[i], nullptr, surface, &to);
    x += pieces[i]->w;
    SDL_FreeSurface(pieces[i]);
  }
  return surface;
}

SDL_Surface* SetText(std::string_view text, FontFace face, int pixelSize, TextAlign align) {
  TTF_Font* primary = Font(face, pixelSize);
  if (!primary) return nullptr;
  const int skip = TTF_FontLineSkip(primary);
  std::vector<SDL_Surface*> lines;
  // A trailing newline yields a last empty line: "a\n" makes two.
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end == text.npos ? text.npos : end - start);
    lines.push_back(line.empty() ? nullptr : SetLine(line, face, pixelSize));
    if (end == text.npos) break;
    start = end + 1;
  }
  // Alignment matters only between lines, so a single one is returned as it is.
  if (lines.size() == 1 && lines[0]) return lines[0];
  int width = 0, height = 0;
  for (SDL_Surface* line : lines) {
    width = std::max(width, line ? line->w : 0);
    height += std::max(skip, line ? line->h : 0);
  }
  SDL_Surface* block = NewSurface(width, height);
  int y = 0;
  for (SDL_Surface* line : lines) {
    if (!line) {
      y += skip;
      continue;
    }
    const int x = align == TextAlign::Left    ? 0
                  : align == TextAlign::Right ? width - line->w
                                              : (width - line->w) / 2;
    // Blending onto the clear block would darken the soft edges of the glyphs; a plain copy keeps
    // them white.
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
    SDL_Rect to{x, y, line->w, line->h};
    SDL_BlitSurface(line, nullptr, block, &to);
    y += std::max(skip, line->h);
    SDL_FreeSurface(line);
  }
  return block;
}

}  // namespace

bool Fonts::Find() {
  State& state = Fonts_();
  if (!state.searched) {
    // Set before the search, so a missing font is looked for and logged once, not at every call.
    state.searched = true;
    for (size_t i = 0; i < kFaces.size(); ++i) {
      state.paths[i] = Search(kFaces[i]);
      if (state.paths[i].empty())
        Log::Fault(
            fmt::format("the font {} is missing: install the package {}", kFaces[i].file, kFaces[i].package));
    }
  }
  return !state.paths[0].empty() && !state.paths[1].empty();
}

const std::filesystem::path& Fonts::FacePath(FontFace face) {
  // Empty until Find has run, and afterwards if the file was not found.
  return Fonts_().paths[static_cast<size_t>(face)];
}

const TextImage* Fonts::Get(std::string_view text, FontFace face, int pixelSize, TextAlign align) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // Capped before the key is built, so all larger sizes share one entry.
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  State& state = Fonts_();
  const auto key = std::make_tuple(face, pixelSize, align, std::string(text));
  auto found = state.texts.find(key);
  if (found == state.texts.end()) {
    SDL_Surface* surface = SetText(text, face, pixelSize, align);
    // Failures are not cached; the next call tries again.
    if (!surface) return nullptr;
    State::Entry entry;
    entry.image.width = surface->w;
    entry.image.height = surface->h;
    entry.image.texture = std::make_shared<Texture>(surface, "text");
    found = state.texts.emplace(key, std::move(entry)).first;
  }
  found->second.idle = 0;
  return &found->second.image;
}

Vec2 Fonts::Measure(std::string_view text, FontFace face, int pixelSize) {
  // Measuring sets the text and caches it as left-aligned, so drawing it that way afterwards costs
  // no second setting.
  const TextImage* image = Get(text, face, pixelSize, TextAlign::Left);
  return image ? Vec2(image->width, image->height) : Vec2(0, 0);
}

void Fonts::Collect() {
  auto& texts = Fonts_().texts;
  for (auto it = texts.begin(); it != texts.end();) {
    // Counts up before comparing: an entry survives 120 collections after its last Get and goes at
    // the 121st.
    if (++it->second.idle > kKeptCollections)
      it = texts.erase(it);
    else
      ++it;
  }
}

// Drops the textures but keeps the open fonts and found paths. Images handed out by Get end here.
void Fonts::Clear() { Fonts_().texts.clear(); }

}  // namespace holdout
