/*
 * Loads JSON templates from a temporary data folder and checks that their fields reach the
 * cameras, sprites and texts made from them. The fixture copies one built sprite sheet, points the
 * resource loader at the folder and defines two sorting layers, all before a test writes and loads
 * its template. One test follows good content as far as a drawn pixel; the other checks that bad
 * content is refused with a message that tells where it went wrong.
 */
#include <gtest/gtest.h>

#include "support/test_folder.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "graphics/camera.h"
#include "graphics/display.h"
#include "graphics/graphics.h"
#include "graphics/sorting_layer.h"
#include "graphics/sprite_renderer.h"
#include "graphics/text_renderer.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/log.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

/// A data folder of the built common sheet and one scene template written by the test.
class GraphicsContentTest : public ::testing::Test {
 protected:
  GraphicsContentTest() {
    const fs::path built = fs::canonical("/proc/self/exe").parent_path() / "data" / "Resources" / "textures";
    // Leftovers of an interrupted run must go first, because copy_file without options fails when
    // its target exists.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "Resources" / "textures");
    fs::create_directories(folder_ / "Resources" / "Test");
    for (const char* file : {"common.png", "common.sheet"})
      fs::copy_file(built / file, folder_ / "Resources" / "textures" / file);
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::make_unique<SimulatedClock>(0)});
    Resources::SetDataFolder(folder_);
    Resources::Install(*engine_);
    RegisterGraphicsComponents();
    // A layer's place in this list is its rank in a sort key, so Back is 0 and Front is 1.
    constexpr std::array<std::string_view, 2> kLayers{"Back", "Front"};
    SortingLayer::Define(kLayers);
    Log::ResetFaultCount();
  }
  ~GraphicsContentTest() override {
    // The engine and its nodes go before the cached resources that their components may still use.
    engine_.reset();
    Resources::ClearCache();
    fs::remove_all(folder_);
  }

  // The path has no extension, as in a load call, and its folder must exist already, since a file
  // stream creates none. The file is closed on return, ready to be loaded.
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(folder_ / "Resources" / (path + ".json")) << text;
  }

  fs::path folder_ = support::TestFolder("holdout_graphics_content");
  std::unique_ptr<Engine> engine_;
};

TEST_F(GraphicsContentTest, ContentSetsEveryDrawingField) {
  Write("Test/Stage", R"({
    "children": {
      "Eye": {"position": [0, 0, -10], "tag": "MainCamera",
              "Camera": {"orthographicSize": 5, "backgroundColor": "#000000"}},
      "Wall": {"scale": 4, "SpriteRenderer": {"sprite": "textures/common/square", "color": "#00ff00",
                                              "sortingLayerName": "Back", "sortingOrder": 9}},
      "Lamp": {"SpriteRenderer": {"sprite": "textures/common/square", "color": "#ff000080", "flipX": true,
                                  "sortingLayerName": "Front", "sortingOrder": -3,
                                  "maskInteraction": "VisibleOutsideMask"}},
      "Sign": {"TextRenderer": {"text": "HOLD", "size": 2, "color": "#ffffff", "alignment": "Center",
                                "anchor": "MiddleCenter", "sortingLayerName": "Front"}}
    }
  })");
  const auto stage = Resources::Load<Template>("Test/Stage");
  ASSERT_TRUE(stage) << Log::FaultCount();
  Node* root = stage->Instantiate();
  ASSERT_TRUE(root);
  const auto* lamp = root->Find("Lamp")->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(lamp && lamp->GetSprite());
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_EQ(lamp->GetColor(), (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_TRUE(lamp->FlipX());
  EXPECT_EQ(lamp->Key(), (SortKey{1, -3}));
  EXPECT_EQ(lamp->GetMaskInteraction(), MaskInteraction::VisibleOutsideMask);
  const auto* sign = root->Find("Sign")->GetComponent<TextRenderer>();
  ASSERT_TRUE(sign);
  EXPECT_EQ(sign->Anchor(), TextAnchor::MiddleCenter);
  EXPECT_EQ(sign->Alignment(), TextAlign::Center);
  ASSERT_TRUE(Camera::Main());
  EXPECT_EQ(Camera::Main()->OrthographicSize(), 5);
  // The parsed template is never drawn: only the copy's three renderers are.
  Display display(Display::Options{.width = 160, .height = 90, .headless = true});
  display.Draw();
  // The template holds the same three renderers as its copy, so drawing both would count six.
  EXPECT_EQ(display.LastStats().renderers, 3);
  // The point lies on the wall but away from the centre, where the half-transparent red lamp and
  // the sign are, so the wall's plain green must show.
  const Vec3 wall = Camera::Main()->WorldToScreenPoint({1.6f, -1.6f, 0});
  EXPECT_EQ(display.ReadScreen().At(static_cast<int>(wall.x), static_cast<int>(wall.y)), (Color{0, 1, 0, 1}));
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(GraphicsContentTest, AnUnknownSortingLayerIsAnErrorAtItsPlace) {
  Write("Test/Stray", R"({"children": {"Sprite": {"SpriteRenderer": {"sortingLayerName": "Nowhere"}}}})");
  std::string logged;
  // The sink refers to a local string, so the previous one has to be back in place before this
  // function returns.
  const auto previous = Log::SetSink([&](Log::Level, std::string_view line) { logged += line; });
  EXPECT_FALSE(Resources::Load<Template>("Test/Stray"));
  Log::SetSink(previous);
  // The message must name the template, the field and the bad value, so that an author can find
  // the mistake from the log alone.
  EXPECT_NE(logged.find("Test/Stray"), std::string::npos) << logged;
  EXPECT_NE(logged.find("sortingLayerName"), std::string::npos) << logged;
  EXPECT_NE(logged.find("Nowhere"), std::string::npos) << logged;
}

}  // namespace
}  // namespace holdout
