#pragma once

namespace holdout {

/// Makes the drawing components known to content (Camera, SpriteRenderer, SpriteMask, TextRenderer)
/// and sprites loadable as resources ("textures/<sheet>/<symbol>").
void RegisterGraphicsComponents();

}  // namespace holdout
