/*
 * Checks helpers for angles, hex colours, random draws, text, digests and ciphers on fixed inputs.
 * The last test also needs an engine with a tagged camera and a HUD, since it maps world points to
 * HUD space.
 */
#include "framework/tools.h"

#include <gtest/gtest.h>

#include <set>

#include "flow/hud/game_ui_manager.h"
#include "graphics/camera.h"
#include "support/sim_engine.h"

namespace holdout {
namespace {

TEST(Tools, AnglesCoverEveryQuadrant) {
  struct Case {
    Vec3 direction;
    float angle;
    float angle360;
  };
  // Straight down is -90 for the signed Angle_360 and -90 + 360 = 270 for Angle_360_2. The last
  // row must snap to 180: a plain arctangent gives about 179.997, outside the 0.001 tolerance.
  for (const Case& c : {Case{{-1, 0, 0}, 180, 180}, Case{{0, -1, 0}, -90, 270}, Case{{0, 1, 0}, 90, 90},
                        Case{{1, 1, 0}, 45, 45}, Case{{-1, 0.00005f, 0}, 180, 180}}) {
    EXPECT_NEAR(Tools::Angle_360(c.direction), c.angle, 1e-3) << c.direction.x << "," << c.direction.y;
    EXPECT_NEAR(Tools::Angle_360_2(c.direction, Vec3(0)), c.angle360, 1e-3)
        << c.direction.x << "," << c.direction.y;
  }
}

TEST(Tools, ColoursRoundTripAsHex) {
  const Color red = Tools::HexToColor("FF000080");
  // Alpha comes last: 0x80 is 128, and 128 / 255 is about 0.502, not 0.5.
  EXPECT_EQ(red, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(Tools::ColorToHex(red), "FF000080");
}

TEST(Tools, RandomNumDrawsDistinctValuesAndNeverHangs) {
  const std::vector<int> two = Tools::RandomNum(2, 3);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);
  for (int value : two) EXPECT_TRUE(value >= 0 && value <= 3);
  const std::vector<int> all = Tools::RandomNum(9, 3);  // more than exist: all four, not a hang
  EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{0, 1, 2, 3}));
}

TEST(Tools, TextHelpers) {
  EXPECT_EQ(Tools::StringToConvertIntList("{1,x,3}"), (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(Tools::StringToConvertVector2("{1203}"), (std::vector<Vec2>{{12, 3}}));
  EXPECT_EQ(Tools().Md5Sum("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // The emoji turns into two question marks, one for each of its UTF-16 units.
  EXPECT_EQ(Tools().Md5Sum("na\u00efve \U0001F600"), Tools().Md5Sum("na?ve ??")) << "ASCII bytes only";
  const std::string secret = Tools::EncryptDES("replay", "12345678", "87654321");
  EXPECT_NE(secret, "replay");
  EXPECT_EQ(Tools::DecryptDES(secret, "12345678", "87654321"), "replay");
  // Failures come back as strings: this message for a key of 5 bytes instead of 8, the unchanged
  // input for text that is not Base64.
  EXPECT_EQ(Tools::EncryptDES("replay", "short", "87654321"), "DES加密出错");
  EXPECT_EQ(Tools::DecryptDES("not base64!", "12345678", "87654321"), "not base64!");
  EXPECT_EQ(Tools::OBFS(Tools::OBFS("Level 7")), "Level 7");
  EXPECT_EQ(Tools::GetVerticalDir({0, 0, 1}), Vec3(1, 0, 0));
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(Tools, TheScreenMiddleIsTheHudOrigin) {
  support::SimEngine engine;
  Node* eye = engine->CreateNode("Eye");
  eye->SetTag("MainCamera");
  eye->SetPosition({3, 1, -10});
  eye->AddComponent<Camera>();
  engine->CreateNode("Hud")->AddComponent<GameUIManager>()->GetNode().SetLocalScale({2, 2, 1});
  // The point lies straight ahead of the camera, so neither the camera's offset nor the HUD's
  // scale of 2 may shift it.
  EXPECT_EQ(Tools::ChangeWorldSpaceToUGUISpace({3, 1, 0}), Vec3(0));
  const Vec3 right = Tools::ChangeWorldSpaceToUGUISpace({4, 1, 0});
  EXPECT_GT(right.x, 0);
  EXPECT_EQ(right.y, 0);
}

}  // namespace
}  // namespace holdout
