/*
 * Gives compile-time names to the sorting layers and to the surface tags of world colliders, so
 * that code refers to a constant instead of repeating a literal. A misspelt constant fails to
 * compile, where a misspelt literal would merely never match. The layers appear twice, as single
 * constants and as an array in drawing order, and the two lists are kept in step by hand.
 */
#pragma once

#include <array>
#include <string_view>

namespace holdout {

/// The sixteen sorting layers from back to front, named as content and code write them.
struct SortingLayers {
  // Declared in the same order as kBackToFront; a layer added here has no depth until it is placed
  // there as well.
  static constexpr std::string_view BackgroundDistant = "BackgroundDistant";
  static constexpr std::string_view Background = "Background";
  static constexpr std::string_view WindowEnemies = "WindowEnemies";
  static constexpr std::string_view UnitBackSmoke = "UnitBackSmoke";
  static constexpr std::string_view UnitBackStaticProps = "UnitBackStaticProps";
  static constexpr std::string_view UnitBackMovingProps = "UnitBackMovingProps";
  // Index 6, with the prop and smoke layers mirrored around it: smoke, static, moving behind, then
  // moving, static, smoke in front.
  static constexpr std::string_view Unit = "Unit";
  static constexpr std::string_view FrontRoute6 = "FrontRoute6";
  static constexpr std::string_view UnitFrontMovingProps = "UnitFrontMovingProps";
  // Static props in front of units are split around Bullets: these sit at index 9, bullets at 10
  // and UnitFrontStaticProps at 11, so bullets cover the first kind and pass behind the second.
  static constexpr std::string_view UnitFrontStaticPropsBehindBullets = "UnitFrontStaticPropsBehindBullets";
  static constexpr std::string_view Bullets = "Bullets";
  static constexpr std::string_view UnitFrontStaticProps = "UnitFrontStaticProps";
  static constexpr std::string_view UnitFrontSmoke = "UnitFrontSmoke";
  static constexpr std::string_view Foreground = "Foreground";
  static constexpr std::string_view ForegroundClose = "ForegroundClose";
  static constexpr std::string_view UI = "UI";

  // The index is the depth: Background is 1 and Foreground 13, so the latter is drawn over the
  // former. Adding a layer means raising the size too, as an extra entry does not compile, while a
  // missing one would leave an empty name at the end.
  static constexpr std::array<std::string_view, 16> kBackToFront = {BackgroundDistant,
                                                                    Background,
                                                                    WindowEnemies,
                                                                    UnitBackSmoke,
                                                                    UnitBackStaticProps,
                                                                    UnitBackMovingProps,
                                                                    Unit,
                                                                    FrontRoute6,
                                                                    UnitFrontMovingProps,
                                                                    UnitFrontStaticPropsBehindBullets,
                                                                    Bullets,
                                                                    UnitFrontStaticProps,
                                                                    UnitFrontSmoke,
                                                                    Foreground,
                                                                    ForegroundClose,
                                                                    UI};
};

/// The surface tags of world colliders, which choose a bullet's impact effect and sound.
struct WorldTag {
  // The prefix belongs to the constant alone: the text to compare with is "Glass", and string_view
  // comparison is case-sensitive.
  static constexpr std::string_view Tag_Glass = "Glass";
  static constexpr std::string_view Tag_Plane = "Plane";
  static constexpr std::string_view Tag_Water = "Water";
  static constexpr std::string_view Tag_Metal = "Metal";
  static constexpr std::string_view Tag_Wood = "Wood";
  static constexpr std::string_view Tag_Meat = "Meat";
  static constexpr std::string_view Tag_Floor = "Floor";
  static constexpr std::string_view Tag_EE = "EE";
};

}  // namespace holdout
