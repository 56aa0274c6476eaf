#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "flow/camera_view.h"
#include "flow/game_manager.h"
#include "framework/vibration_demo.h"
#include "graphics/camera.h"
#include "graphics/display.h"
#include "graphics/rect.h"
#include "graphics/sprite_renderer.h"
#include "scene/log.h"
#include "scene/node.h"
#include "support/data_folder.h"
#include "support/game_run.h"

namespace holdout {
namespace {

/// A backdrop on a screen, at the farthest view a level has.
struct Screen {
  const char* backdrop;
  int width;
  int height;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.backdrop << " " << screen.width << "x" << screen.height;
}

/// The strongest shakes turn and move the camera rig; in every frame of them the backdrop must still
/// fill the view to its corners, or the clear colour shows there. `HOLDOUT_SCREENSHOTS=FOLDER` keeps
/// every frame for a look.
class BackdropShakeTest : public ::testing::TestWithParam<Screen> {};

TEST_P(BackdropShakeTest, TheStrongestShakesNeverBareACornerOfTheView) {
  const Screen& screen = GetParam();
  const std::string name = std::string(screen.backdrop + std::string_view("Backdrops/").size()) + "_" +
                           std::to_string(screen.width) + "x" + std::to_string(screen.height);
  support::DataFolder data(name + "_data");
  std::ifstream table(std::filesystem::path(HOLDOUT_LEVEL_SCHEMA).parent_path() / "enemies.txtpb");
  std::stringstream levels;
  levels << table.rdbuf() << "Levels { SceneID: \"9\" Survivors { routeIndex: 1 type: 1 }"
         << " Waves { Items { type: 1 routeIndex: 1 timeToNext: 2 } }"
         << " TimeBeforeStart: 2 TimeAfterEnd: 1.5 LevelTotalEnemyCount: 1 DistanceCount: 1.25 }\n";
  data.Levels(levels.str())
      .Resource("Level/9.json",
                std::string(R"({"extends": "Level/1", "children": {"Scenery": {"extends": ")") +
                    screen.backdrop + R"("}}})");
  ASSERT_TRUE(data.Build());
  support::GameRun run(support::FreshFolder(name + "_user"), data.Root(), screen.width, screen.height);
  ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Gaming; }, 1500));

  // The sky fills the view behind everything, and the road everything below its top edge.
  Node* scenery = run.GetEngine().FindRoot("GameSceneManager")->Find("9/Scenery");
  ASSERT_NE(scenery, nullptr);
  Rect sky, road;
  ASSERT_TRUE(scenery->Find("Sky")->GetComponent<SpriteRenderer>()->WorldBounds(sky));
  ASSERT_TRUE(scenery->Find("Road")->GetComponent<SpriteRenderer>()->WorldBounds(road));
  Display& display = run.GetHost().GetDisplay();
  const char* folder = std::getenv("HOLDOUT_SCREENSHOTS");
  // A charger's hit turns the rig the most (held here, or the gunner's shots would cut it short); the
  // biggest blast moves it the farthest.
  constexpr float kHit = 1.5f;
  const struct {
    const char* name;
    void (*start)(VibrationDemo&);
  } kShakes[] = {{"hit",
                  [](VibrationDemo& shake) {
                    shake.ShakeOneTime(Vec3(shake.xVibe, shake.yVibe, shake.zVibe) * kHit, shake.xRot * kHit,
                                       shake.yRot * kHit, shake.zRot * kHit, shake.speed, shake.diminish,
                                       shake.numberOfShakes, true, true);
                  }},
                 {"blast", [](VibrationDemo& shake) { shake.BomberShake(1.35f); }}};
  for (const auto& shake : kShakes) {
    SCOPED_TRACE(shake.name);
    shake.start(*VibrationDemo::Instance());
    float turned = 0;
    for (int frame = 0; frame < 60; ++frame) {
      if (folder) display.DrawNextFrame();
      run.Frames(1);
      turned = std::max(turned, std::abs(Camera::Main()->GetNode().Up().x));
      for (const Vec3& corner : CameraView::GetCorners()) {
        EXPECT_TRUE(sky.Contains(Vec2(corner)))
            << "frame " << frame << " at " << corner.x << ", " << corner.y;
        if (corner.y < road.Top()) {
          EXPECT_TRUE(road.Contains(Vec2(corner))) << "frame " << frame;
        }
      }
      if (folder)
        display.ReadScreen().SavePng(std::filesystem::path(folder) /
                                     fmt::format("{}_{}_{:02}.png", name, shake.name, frame));
    }
    EXPECT_GT(turned, 0.01f) << "the rig turned";
  }
  EXPECT_EQ(Log::FaultCount(), 0) << (run.Errors().empty() ? "" : run.Errors()[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, BackdropShakeTest,
    testing::Values(Screen{"Backdrops/Dusk", 1024, 768}, Screen{"Backdrops/Dusk", 2520, 1080},
                    Screen{"Backdrops/Rain", 1024, 768}, Screen{"Backdrops/Rain", 2520, 1080},
                    Screen{"Backdrops/Forest", 1024, 768}, Screen{"Backdrops/Forest", 2520, 1080}),
    [](const testing::TestParamInfo<Screen>& info) {
      return std::string(info.param.backdrop).substr(std::string("Backdrops/").size()) +
             (info.param.width * 3 == info.param.height * 4 ? "FourThirds" : "TwentyOneNinths");
    });

}  // namespace
}  // namespace holdout
