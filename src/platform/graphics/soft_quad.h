#pragma once

#include <SDL.h>

#include <array>

namespace holdout {

/// A textured parallelogram in device pixels (y down), sampled at the nearest texel.
struct SoftQuad {
  // The corners in order round the quad; the fourth is taken to close the parallelogram.
  std::array<SDL_FPoint, 4> points{};
  // The texture's coordinates (0 to 1) at the same corners.
  std::array<SDL_FPoint, 4> uvs{};
  SDL_Color color{255, 255, 255, 255};  // multiplies every texel
};

/// Blends `quad`, textured from `source`, over `target` inside `clip`, as the renderer's blend mode
/// does. Both pictures are 32-bit RGBA. The software renderer draws a turned quad as two free
/// triangles through its slowest general path, many times the cost of a copy; drawn here a turned
/// backdrop costs about what an upright one does. Returns false, drawing nothing, when the quad is
/// not a parallelogram or a picture is in another layout.
bool DrawSoftQuad(SDL_Surface& target, const SDL_Rect& clip, SDL_Surface& source, const SoftQuad& quad);

}  // namespace holdout
