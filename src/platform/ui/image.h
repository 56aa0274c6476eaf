#pragma once

#include <memory>

#include "scene/enum_names.h"
#include "ui/graphic.h"

namespace holdout {

struct Sprite;

enum class ImageType { Simple, Sliced, Filled };

template <>
struct EnumNames<ImageType> {
  static constexpr EnumName<ImageType> kNames[] = {
      {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
};

/// The part of a filled image that shows: a bar along x or y, or a sector swept around the centre.
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<FillMethod> {
  static constexpr EnumName<FillMethod> kNames[] = {{"Horizontal", FillMethod::Horizontal},
                                                    {"Vertical", FillMethod::Vertical},
                                                    {"Radial360", FillMethod::Radial360}};
};

/// A sprite (or plain colour) over a node's rectangle: stretched, sliced in nine by the sprite's border,
/// or filled in part.
class Image : public Graphic {
 public:
  static void Describe(Schema<Image>& schema);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  ImageType Type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  /// 0 (nothing) to 1 (all); clamped.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  /// Where the fill starts: 0 left or 1 right for a horizontal bar, 0 bottom or 1 top for a vertical
  /// one, and the bottom (0), right (1), top (2) or left (3) edge for a sector.
  int GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  /// Sizes the rectangle to the sprite's own size, one interface unit to one sprite unit.
  void SetNativeSize();

  void BuildQuads(std::vector<UiQuad>& out) const override;

 protected:
  Texture* QuadTexture() const override;

 private:
  void BuildSliced(const Rect& rect, std::vector<UiQuad>& out) const;
  void BuildFilled(const Rect& rect, std::vector<UiQuad>& out) const;
  void BuildRadial(const Rect& rect, std::vector<UiQuad>& out) const;

  std::shared_ptr<Sprite> sprite_{};
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
};

}  // namespace holdout
