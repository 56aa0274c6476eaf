/*
 * Writes small interface definitions as JSON into a temporary data folder, loads them as templates
 * and checks the nodes and widgets that result. Both tests go the same way: write the file, load
 * it, instantiate it, then lay out the canvases for a screen size before reading positions. The
 * fixture owns the folder and the engine, while Resources and Log are shared through static calls
 * and have to be put in order around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "resources/resources.h"
#include "resources/template.h"
#include "scene/clock.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/grid_layout.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/slider.h"
#include "ui/ui_components.h"

namespace holdout {
namespace {

/// An interface written as content, loaded through the resources and cloned into a headless engine.
class UiContentTest : public testing::Test {
 protected:
  UiContentTest() {
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("holdout-ui-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "Resources" / "Ui");
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::make_unique<SimulatedClock>(0)});
    // The folder is set and the engine installed before a test loads anything, and the widgets are
    // registered before a template names them.
    Resources::SetDataFolder(folder_);
    Resources::Install(*engine_);
    RegisterUiComponents();
    Log::ResetFaultCount();
  }
  ~UiContentTest() override {
    // The cache is reached through static calls and would outlast the fixture, so it is emptied
    // for the next test. The folder goes last, after the engine that was using its content.
    Resources::ClearCache();
    engine_.reset();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(UiContentTest, ContentSetsEveryWidgetsFields) {
  // The stream is a temporary, closed at the end of the statement, so the file is complete when it
  // is loaded.
  std::ofstream(folder_ / "Resources" / "Ui" / "Panel.json") << R"({
    "Canvas": {"sortingOrder": 2, "scaleMode": "Height"},
    "children": {
      "StartBtn": {
        "RectTransform": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                          "anchoredPosition": [-10, 10], "sizeDelta": [120, 40]},
        "Image": {"color": "#ff000080", "type": "Filled", "fillMethod": "Radial360", "fillAmount": 0.5},
        "Button": {"pressedColor": "#808080", "fadeDuration": 0, "transition": "ColorTint"}
      },
      "Volume": {
        "RectTransform": {"sizeDelta": [200, 20]},
        "Slider": {"maxValue": 10, "value": 5, "fillRect": "Fill", "direction": "RightToLeft"},
        "children": {"Fill": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}}
      },
      "Grid": {
        "RectTransform": {"sizeDelta": [300, 300]},
        "GridLayout": {"cellSize": [50, 40], "spacing": [4, 4], "padding": {"left": 6},
                       "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "MiddleCenter"}
      }
    }
  })";
  auto panel = Resources::Load<Template>("Ui/Panel");
  ASSERT_TRUE(panel);
  Node* root = panel->Instantiate();
  ASSERT_TRUE(root);
  EXPECT_EQ(Log::FaultCount(), 0);
  Canvas::LayoutAll({1920, 1080});

  auto* canvas = root->GetComponent<Canvas>();
  EXPECT_EQ(canvas->SortingOrder(), 2);
  EXPECT_EQ(canvas->ScaleMode(), CanvasScaleMode::Height);
  // By height: 1080 / 720 = 1.5 pixels to a unit. The button's margin of 10 thus becomes 15 pixels
  // and its width of 120 becomes 180.
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);

  Node* start = root->Find("StartBtn");
  const Rect bounds = start->GetComponent<RectTransform>()->ScreenBounds();
  EXPECT_NEAR(bounds.Right(), 1920 - 15, 1e-3f);
  EXPECT_NEAR(bounds.y, 15, 1e-3f);
  EXPECT_NEAR(bounds.width, 180, 1e-3f);
  auto* image = start->GetComponent<Image>();
  EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(image->GetFillMethod(), FillMethod::Radial360);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
  auto* button = start->GetComponent<Button>();
  // The content names no target; the button takes the image on its own node.
  EXPECT_EQ(button->TargetGraphic(), image);
  EXPECT_FLOAT_EQ(button->Colors().pressed.r, 128 / 255.0f);

  auto* slider = root->Find("Volume")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
  EXPECT_EQ(slider->FillRect(), root->Find("Volume/Fill")->GetComponent<RectTransform>());
  // The content puts this anchor at 0. A value of 5 out of 10, filling from the right, moves it to
  // 1 - 0.5, which shows that the slider drives the rectangle.
  EXPECT_FLOAT_EQ(slider->FillRect()->AnchorMin().x, 0.5f);

  auto* grid = root->Find("Grid")->GetComponent<GridLayout>();
  EXPECT_EQ(grid->CellSize(), Vec2(50, 40));
  EXPECT_EQ(grid->Constraint(), GridConstraint::FixedColumnCount);
}

TEST_F(UiContentTest, HiddenScreensAndCopiesSitWhereTheirAnchorsPutThem) {
  std::ofstream(folder_ / "Resources" / "Ui" / "Menu.json") << R"({
    "Canvas": {},
    "children": {
      "Shop": {
        "active": false,
        "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": {
          "BackBtn": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                        "anchoredPosition": [10, -10], "sizeDelta": [80, 40]},
                      "Image": {}, "Button": {}}
        }
      }
    }
  })";
  Node* root = Resources::Load<Template>("Ui/Menu")->Instantiate();
  Canvas::LayoutAll({1280, 720});
  Node* back = root->Find("Shop/BackBtn");
  ASSERT_FALSE(back->ActiveInHierarchy());
  // Anchored to the top-left corner at scale 1: x = 0 + 10 and y = 720 - 10.
  EXPECT_EQ(Vec2(back->Position()), Vec2(10, 710)) << "its pivot, the top-left corner, read while hidden";

  root->Find("Shop")->SetActive(true);
  // Moving the node changes its offset from the anchor to 300 right and 420 down. The copy
  // inherits that, so at scale 2 it lands on 600 and 1440 - 840 = 600.
  back->SetPosition({300, 300, 0});
  Node* copy = engine_->Instantiate(*back, root->Find("Shop"));
  Canvas::LayoutAll({1280, 720});
  EXPECT_EQ(Vec2(copy->Position()), Vec2(300, 300));
  Canvas::LayoutAll({2560, 1440});
  EXPECT_EQ(Vec2(copy->Position()), Vec2(600, 600));
  // Made while the scale is 2: the position given is in screen pixels and is not multiplied.
  Node* placed = engine_->Instantiate(*back, {100, 200, 0}, Quat{1, 0, 0, 0}, root->Find("Shop"));
  EXPECT_EQ(Vec2(placed->Position()), Vec2(100, 200)) << "a copy made at a place stays there";
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
