#include "graphics/soft_quad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace holdout {
namespace {

// Pixels are read as one word each; RGBA32 keeps its bytes in that order in memory, whatever the
// machine's byte order, so the channels are found by the byte they sit in.
constexpr bool kLittle = SDL_BYTEORDER == SDL_LIL_ENDIAN;
constexpr int Shift(int channel) { return 8 * (kLittle ? channel : 3 - channel); }
constexpr uint32_t Channel(uint32_t pixel, int channel) { return pixel >> Shift(channel) & 0xFF; }

// x / 255 for x up to 255 * 255.
constexpr uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// The quad's colour applied to each channel of a texel, looked up.
struct Tint {
  std::array<std::array<uint8_t, 256>, 4> channels{};

  explicit Tint(SDL_Color color) {
    const std::array<uint32_t, 4> factors{color.r, color.g, color.b, color.a};
    for (size_t channel = 0; channel < 4; ++channel)
      for (uint32_t value = 0; value < 256; ++value)
        channels[channel][value] = static_cast<uint8_t>(Div255(value * factors[channel]));
  }

  uint32_t Apply(uint32_t texel) const {
    uint32_t tinted = 0;
    for (int channel = 0; channel < 4; ++channel)
      tinted |= uint32_t{channels[channel][Channel(texel, channel)]} << Shift(channel);
    return tinted;
  }
};

// `texel` laid over `under` with its own `alpha`: the source-over blend, two channels to a multiply.
// The alpha lane blends 255 over the picture's own, which keeps an opaque picture opaque.
uint32_t Over(uint32_t texel, uint32_t alpha, uint32_t under) {
  constexpr uint32_t kLanes = 0x00FF00FF;
  const uint32_t keep = 255 - alpha;
  const auto blend = [&](uint32_t top, uint32_t bottom) {
    const uint32_t sum = top * alpha + bottom * keep;  // each lane at most 255 * 255
    return (sum + 0x00010001 + (sum >> 8 & kLanes)) >> 8 & kLanes;
  };
  const uint32_t top = texel | 0xFFu << Shift(3);
  return blend(top & kLanes, under & kLanes) | blend(top >> 8 & kLanes, under >> 8 & kLanes) << 8;
}

bool Closes(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, float tolerance) {
  return std::abs(a.x + (b.x - a.x) + (d.x - a.x) - c.x) <= tolerance &&
         std::abs(a.y + (b.y - a.y) + (d.y - a.y) - c.y) <= tolerance;
}

/// The open range of x where `start + slope * x` lies in [0, 1).
void Narrow(double start, double slope, double& low, double& high) {
  if (slope == 0) {
    if (start < 0 || start >= 1) high = low;
    return;
  }
  double a = -start / slope, b = (1 - start) / slope;
  if (slope < 0) std::swap(a, b);
  low = std::max(low, a);
  high = std::min(high, b);
}

/// One row's run of pixels, with its texel position and step in 16.16 fixed point.
struct Span {
  uint32_t* out;
  int count;
  int64_t u, v, uStep, vStep;
};

/// Where the quad may read on its sheet: texels outside its own rectangle belong to its neighbours.
struct Sheet {
  const uint8_t* pixels;
  ptrdiff_t pitch;
  int uFirst, uLast, vFirst, vLast;

  /// Whether every texel from (u, v) on for `count` steps lies on the quad's rectangle.
  bool Holds(const Span& span) const {
    const auto inside = [](int64_t at, int first, int last) { return at >> 16 >= first && at >> 16 <= last; };
    const int64_t steps = span.count - 1;
    return inside(span.u, uFirst, uLast) && inside(span.v, vFirst, vLast) &&
           inside(span.u + span.uStep * steps, uFirst, uLast) &&
           inside(span.v + span.vStep * steps, vFirst, vLast);
  }

  template <bool kClamped>
  uint32_t At(int64_t u, int64_t v) const {
    int column = static_cast<int>(u >> 16), row = static_cast<int>(v >> 16);
    if constexpr (kClamped) column = std::clamp(column, uFirst, uLast), row = std::clamp(row, vFirst, vLast);
    uint32_t texel = 0;
    std::memcpy(&texel, pixels + row * pitch + ptrdiff_t{column} * 4, 4);
    return texel;
  }
};

template <bool kTinted, bool kClamped>
void DrawSpan(Span span, const Sheet& sheet, const Tint* tint) {
  for (int i = 0; i < span.count; ++i, span.u += span.uStep, span.v += span.vStep) {
    uint32_t texel = sheet.At<kClamped>(span.u, span.v);
    if constexpr (kTinted) texel = tint->Apply(texel);
    const uint32_t alpha = Channel(texel, 3);
    if (alpha == 0) continue;
    if (alpha != 255) {
      uint32_t under = 0;
      std::memcpy(&under, span.out + i, 4);
      texel = Over(texel, alpha, under);
    }
    std::memcpy(span.out + i, &texel, 4);
  }
}

}  // namespace

bool DrawSoftQuad(SDL_Surface& target, const SDL_Rect& clip, SDL_Surface& source, const SoftQuad& quad) {
  if (target.format->format != SDL_PIXELFORMAT_RGBA32 || source.format->format != SDL_PIXELFORMAT_RGBA32)
    return false;
  const auto& p = quad.points;
  const auto& uv = quad.uvs;
  const float size = std::abs(p[1].x - p[0].x) + std::abs(p[1].y - p[0].y) + std::abs(p[3].x - p[0].x) +
                     std::abs(p[3].y - p[0].y);
  if (!Closes(p[0], p[1], p[2], p[3], 1e-3f * size + 1e-3f) || !Closes(uv[0], uv[1], uv[2], uv[3], 1e-4f))
    return false;

  // The quad's own coordinates (s along the first edge, t along the last), as affine maps of the pixel.
  const double ex = p[1].x - p[0].x, ey = p[1].y - p[0].y, fx = p[3].x - p[0].x, fy = p[3].y - p[0].y;
  const double det = ex * fy - ey * fx;
  if (std::abs(det) < 1e-6) return true;
  const double dsdx = fy / det, dsdy = -fx / det, dtdx = -ey / det, dtdy = ex / det;
  const double width = source.w, height = source.h;
  const double du = (uv[1].x - uv[0].x) * width, dv = (uv[1].y - uv[0].y) * height;  // per unit of s
  const double eu = (uv[3].x - uv[0].x) * width, ev = (uv[3].y - uv[0].y) * height;  // per unit of t

  const auto texels = [](float a, float b, float c, float d, int extent, int& first, int& last) {
    const double low = std::min({a, b, c, d}) * extent, high = std::max({a, b, c, d}) * extent;
    first = std::clamp(static_cast<int>(std::floor(low + 1e-3)), 0, extent - 1);
    last = std::clamp(static_cast<int>(std::ceil(high - 1e-3)) - 1, first, extent - 1);
  };
  Sheet sheet{static_cast<const uint8_t*>(source.pixels), source.pitch, 0, 0, 0, 0};
  texels(uv[0].x, uv[1].x, uv[2].x, uv[3].x, source.w, sheet.uFirst, sheet.uLast);
  texels(uv[0].y, uv[1].y, uv[2].y, uv[3].y, source.h, sheet.vFirst, sheet.vLast);

  SDL_Rect area{0, 0, target.w, target.h};
  if (!SDL_IntersectRect(&area, &clip, &area)) return true;
  const float top = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
  const float bottom = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
  const int rowFirst = std::max(area.y, static_cast<int>(std::floor(top)));
  const int rowEnd = std::min(area.y + area.h, static_cast<int>(std::ceil(bottom)));

  const SDL_Color& color = quad.color;
  const std::optional<Tint> tint = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255
                                       ? std::nullopt
                                       : std::optional(Tint(color));
  auto* pixelsAt = static_cast<uint8_t*>(target.pixels);
  constexpr double kFixed = 65536;

  for (int row = rowFirst; row < rowEnd; ++row) {
    // s and t at the centre of this row's pixel 0; pixel x adds x + 0.5 steps.
    const double y = row + 0.5 - p[0].y, x = -p[0].x;
    const double s0 = dsdx * x + dsdy * y, t0 = dtdx * x + dtdy * y;
    double low = -1e9, high = 1e9;
    Narrow(s0, dsdx, low, high);
    Narrow(t0, dtdx, low, high);
    const int first = std::max(area.x, static_cast<int>(std::ceil(low - 0.5)));
    const int end = std::min(area.x + area.w, static_cast<int>(std::ceil(high - 0.5)));
    if (first >= end) continue;

    const double centre = first + 0.5, s = s0 + dsdx * centre, t = t0 + dtdx * centre;
    auto u = static_cast<int64_t>((uv[0].x * width + s * du + t * eu) * kFixed);
    auto v = static_cast<int64_t>((uv[0].y * height + s * dv + t * ev) * kFixed);
    const auto uStep = static_cast<int64_t>((dsdx * du + dtdx * eu) * kFixed);
    const auto vStep = static_cast<int64_t>((dsdx * dv + dtdx * ev) * kFixed);
    const Span span{reinterpret_cast<uint32_t*>(pixelsAt + ptrdiff_t{row} * target.pitch) + first,
                    end - first,
                    u,
                    v,
                    uStep,
                    vStep};
    // Most rows stay on the quad's texels throughout, and skip the clamping.
    const bool holds = sheet.Holds(span);
    if (tint)
      holds ? DrawSpan<true, false>(span, sheet, &*tint) : DrawSpan<true, true>(span, sheet, &*tint);
    else
      holds ? DrawSpan<false, false>(span, sheet, nullptr) : DrawSpan<false, true>(span, sheet, nullptr);
  }
  return true;
}

}  // namespace holdout
