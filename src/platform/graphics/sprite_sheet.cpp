/*
 * Finds sprites by path, reading a sheet's JSON table and the atlas image beside it when one of
 * its sprites is first asked for. Load() splits the path, locates the sheet's file and looks in a
 * process-wide cache, which ReadSheet() fills with the whole sheet at once. Failed reads are
 * cached too, and stay so until Clear().
 */
#include "graphics/sprite_sheet.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "graphics/sprite.h"
#include "graphics/texture.h"

#include "resources/resources.h"
#include "scene/log.h"

namespace holdout {
namespace {

using Sheet = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;

std::map<std::string, Sheet, std::less<>>& Sheets() {
  static std::map<std::string, Sheet, std::less<>> sheets;
  return sheets;
}

// An empty sheet stands for one that could not be read, so that it is not read again every frame.
Sheet ReadSheet(const ResourceFile& file) {
  Sheet sheet;
  nlohmann::json table;
  try {
    std::ifstream stream(file.location);
    table = nlohmann::json::parse(stream);
  } catch (const std::exception& error) {
    Log::Fault(fmt::format("{}: {}", file.location.string(), error.what()));
    return sheet;
  }
  auto atlasFile = file.location;
  // The atlas is the .png of the same name in the same folder as the table.
  atlasFile.replace_extension(".png");
  const std::shared_ptr<Texture> atlas = Texture::Load(atlasFile);
  if (!atlas) return sheet;
  try {
    for (const auto& [name, entry] : table.at("sprites").items()) {
      auto sprite = std::make_shared<Sprite>();
      sprite->name = name;
      sprite->texture = atlas;
      const auto& pixels = entry.at("pixels");
      sprite->pixels = {pixels.at(0).get<int>(), pixels.at(1).get<int>(), pixels.at(2).get<int>(),
                        pixels.at(3).get<int>()};
      const auto& bounds = entry.at("bounds");
      sprite->bounds = {bounds.at(0).get<float>(), bounds.at(1).get<float>(), bounds.at(2).get<float>(),
                        bounds.at(3).get<float>()};
      // The border is optional; a missing "pixels" or "bounds" throws instead, and fails the whole
      // sheet.
      if (const auto border = entry.find("border"); border != entry.end())
        sprite->border = {border->at(0).get<float>(), border->at(1).get<float>(), border->at(2).get<float>(),
                          border->at(3).get<float>()};
      sheet.emplace(name, std::move(sprite));
    }
  } catch (const std::exception& error) {
    Log::Fault(fmt::format("{}: {}", file.location.string(), error.what()));
    // Sprites read before the error are dropped, so a sheet is either complete or empty.
    sheet.clear();
  }
  return sheet;
}

}  // namespace

std::shared_ptr<Sprite> SpriteSheets::Load(std::string_view path) {
  // The last slash divides the path, so "textures/ui/button" gives the sheet "textures/ui" and the
  // symbol "button"; a symbol cannot hold a slash itself.
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) {
    Log::Fault(fmt::format("\"{}\" names no sprite: write textures/<sheet>/<symbol>", path));
    return nullptr;
  }
  const std::string_view sheetPath = path.substr(0, slash);
  const std::string_view symbol = path.substr(slash + 1);
  const auto file = Resources::Locate(sheetPath, {".sheet"});
  if (!file) {
    Log::Fault(fmt::format("no sprite sheet {}", sheetPath));
    return nullptr;
  }
  // Kept by the file's place, so that another data folder reads its own sheets.
  auto& sheets = Sheets();
  const std::string key = file->location.string();
  auto found = sheets.find(key);
  if (found == sheets.end()) found = sheets.emplace(key, ReadSheet(*file)).first;
  const auto sprite = found->second.find(symbol);
  if (sprite == found->second.end()) {
    // An empty sheet gives null without this message, so a table that failed to parse is reported
    // once, when read, and not again for each sprite asked of it.
    if (!found->second.empty())
      Log::Fault(fmt::format("the sheet {} has no sprite \"{}\"", sheetPath, symbol));
    return nullptr;
  }
  return sprite->second;
}

// Sprites still held elsewhere live on through their shared pointers, but a later Load() reads the
// sheet anew and returns different objects.
void SpriteSheets::Clear() { Sheets().clear(); }

}  // namespace holdout
