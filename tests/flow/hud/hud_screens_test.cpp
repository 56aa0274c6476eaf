#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_data_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/hud/hud_run.h"
#include "ui/canvas.h"
#include "ui/graphic.h"
#include "ui/rect_transform.h"

namespace holdout::test {
namespace {

/// The shown pictures and texts of the HUD that leave the screen, by path.
std::vector<std::string> OffScreen(const Vec2& screen) {
  std::vector<Canvas::DrawnGraphic> drawn;
  Canvas::CollectGraphics(drawn);
  std::vector<std::string> out;
  for (const Canvas::DrawnGraphic& item : drawn) {
    const RectTransform* rect = item.graphic->GetRectTransform();
    if (!rect) continue;
    const Rect bounds = rect->ScreenBounds();
    const float slack = 2;
    if (bounds.x < -slack || bounds.y < -slack || bounds.Right() > screen.x + slack ||
        bounds.y + bounds.height > screen.y + slack)
      out.push_back(item.graphic->GetNode().Path());
  }
  return out;
}

// Every screen of the HUD stays whole on screens from 4:3 to 21:9: the play HUD with a banner and
// the boss warning, the pause menu, the settlement of a win and of a loss, the beginner's tips.
TEST(HudScreens, EveryScreenFitsFromFourByThreeToTwentyOneByNine) {
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape shape : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"21x9", 1680, 720}}) {
    HudRun run(std::string("hud_screens_") + shape.name, shape.width, shape.height);
    ASSERT_TRUE(run.ReachLevel());
    GameUIManager& hud = run.Hud();
    const Vec2 screen{static_cast<float>(shape.width), static_cast<float>(shape.height)};
    const auto check = [&](const std::string& screenName) {
      EXPECT_EQ(OffScreen(screen), std::vector<std::string>{}) << screenName << " at " << shape.name;
      run.Shot(std::string("hud_") + screenName + "_" + shape.name);
    };
    hud.SetGameWaveSlider(2, 0.4f);
    hud.NextWave(3);
    Node* head = run.GetEngine().CreateNode("Head");
    head->SetPosition({6, 2, 0});
    run.Frames(40);
    hud.PlayParticle("HeadShoot", head, 0, 0, false);
    run.Frames(10);
    check("play");
    hud.ShowBossWarning(EnemyType::TITAN_BOSS_ZOMBIE);
    run.Frames(40);
    check("boss");
    run.Frames(200);
    run.Key(Key::Escape);
    check("pause");
    run.Key(Key::Escape);
    GameManager* game = GameManager::GetInstance();
    game->isWin = true;
    game->shootCount = 40;
    game->hitCount = 30;
    game->SurvivorMinHP = 80;
    hud.OnSettlementEnter();
    run.Frames(3);
    check("win");
    game->isWin = false;
    game->SurvivorMinHP = 20;
    hud.OnSettlementEnter();
    run.Frames(3);
    check("loss");
    hud.View->SettlementUIRoot->SetActive(false);
    GameDataManager::GetInstance()->isChoosingSpecialLevel = true;
    hud.OnSettlementEnter();
    run.Frames(1);
    check("tips");
  }
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout::test
