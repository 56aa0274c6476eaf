/*
 * Registers the four drawing component types, the shader loader and the sprite loader, so that
 * content can name them.
 */
#include "graphics/graphics.h"

#include "graphics/camera.h"
#include "graphics/material.h"
#include "graphics/sprite.h"
#include "graphics/sprite_mask.h"
#include "graphics/sprite_renderer.h"
#include "graphics/sprite_sheet.h"
#include "graphics/text_renderer.h"

#include "resources/resources.h"
#include "scene/field_codecs.h"
#include "scene/schema.h"

namespace holdout {

void RegisterGraphicsComponents() {
  ComponentTypes::Register<Camera>("Camera");
  ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Register<SpriteMask>("SpriteMask");
  ComponentTypes::Register<TextRenderer>("TextRenderer");
  Shader::RegisterLoader();
  // A sprite is looked up as a member of a ".sheet" file, so the whole sheet goes through
  // SpriteSheets::Load.
  Resources::RegisterMemberLoader<Sprite>(
      {".sheet"}, [](const ResourceFile& file) { return SpriteSheets::Load(file.path); });
}

}  // namespace holdout
