#pragma once

#include <memory>
#include <string_view>

namespace holdout {

struct Sprite;

/// Sprites by resource path "textures/<sheet>/<symbol>". Each sheet's table and atlas are read once,
/// on the first sprite asked of it.
class SpriteSheets {
 public:
  /// The sprite, or null with a fault when the sheet or the symbol is missing.
  static std::shared_ptr<Sprite> Load(std::string_view path);
  /// Forgets every sheet read.
  static void Clear();
};

}  // namespace holdout
