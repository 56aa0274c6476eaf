#pragma once

namespace holdout {

/// Makes the drawing components known to content (Camera, SpriteRenderer, SpriteMask, TextRenderer)
/// and sprites loadable as resources ("textures/<sheet>/<symbol>"). Name the sorting layers with
/// SortingLayer::Define before any content is read: content naming another layer is an error.
void RegisterGraphicsComponents();

}  // namespace holdout
