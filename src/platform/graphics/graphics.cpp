#include "graphics/graphics.h"

#include "graphics/camera.h"
#include "graphics/sprite.h"
#include "graphics/sprite_mask.h"
#include "graphics/sprite_renderer.h"
#include "graphics/sprite_sheet.h"
#include "graphics/text_renderer.h"
#include <utility>  // before the resources header, which needs it

#include "resources/resources.h"
#if __has_include("scene/field_codecs.h")
#include "scene/field_codecs.h"
#include "scene/schema.h"
#endif

namespace holdout {

void RegisterGraphicsComponents() {
#if __has_include("scene/field_codecs.h")
  ComponentTypes::Register<Camera>("Camera");
  ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Register<SpriteMask>("SpriteMask");
  ComponentTypes::Register<TextRenderer>("TextRenderer");
#endif
  Resources::RegisterLoader<Sprite>({".sheet"},
                                    [](const ResourceFile& file) { return SpriteSheets::Load(file.path); });
}

}  // namespace holdout
