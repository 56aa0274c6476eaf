#include <gtest/gtest.h>

#include "app/components.h"
#include "graphics/camera.h"
#include "graphics/display.h"
#include "graphics/material.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "menu_run.h"
#include "menus/screen_helpers.h"
#include "resources/resources.h"
#include "scene/time.h"
#include "support/sim_engine.h"

namespace holdout {
namespace {

// The linked node follows the component's own showing; without one, nothing happens.
TEST(ScreenHelpers, SetActiveWithFollowsItsNode) {
  support::SimEngine engine;
  Node* holder = engine->CreateNode("Holder");
  auto* link = holder->AddComponent<SetActiveWith>();
  holder->SetActive(false);
  holder->SetActive(true);  // no target yet: nothing to show
  Node* rope = engine->CreateNode("Rope");
  rope->SetActive(false);
  link->Action(rope);
  EXPECT_TRUE(rope->ActiveSelf());
  holder->SetActive(false);
  EXPECT_FALSE(rope->ActiveSelf());
  holder->SetActive(true);
  EXPECT_TRUE(rope->ActiveSelf());
}

// The node goes after its time of game time, and not while the game stands still.
TEST(ScreenHelpers, DeactiveSelfWaitsForGameTime) {
  RegisterComponents();
  support::SimEngine engine;
  Node* now = engine->CreateNode("Now");
  now->AddComponent<DeactiveSelf>();
  Node* later = engine->CreateNode("Later");
  later->AddComponent<DeactiveSelf>()->deactiveTime = 0.5f;
  const Ref<Node> nowRef(now), laterRef(later);
  engine.Frames(2);
  EXPECT_FALSE(nowRef);
  Time::SetTimeScale(0);
  engine.Frames(60);
  EXPECT_TRUE(laterRef);
  Time::SetTimeScale(1);
  engine.Frames(40);
  EXPECT_FALSE(laterRef);
}

// On the main camera the mask is blended over the picture by Lerp through the shipped shader's
// material, under the interface; without a shader there is no material and nothing is drawn.
TEST(ScreenHelpers, MaskTexBlendsTheCameraPicture) {
  support::MenuRun run("mask_tex");
  run.Frames(3);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto* mask = camera->GetNode().AddComponent<MaskTex>();
  mask->MaskTexture = Resources::Load<Sprite>("textures/ui/shop/cardBg");
  mask->Lerp = 0.25f;
  DrawList list(Display::ScreenSize());
  mask->DrawScreen(list);
  EXPECT_TRUE(list.Items().empty());
  EXPECT_EQ(mask->GetMaterial(), nullptr);
  mask->ScreanShader = Resources::Load<Shader>("Menus/ScreenMask");
  mask->DrawScreen(list);
  ASSERT_EQ(list.Items().size(), 1u);
  EXPECT_NEAR(list.Items()[0].corners[0].color.a, 0.25f, 1e-3f);
  Material* material = mask->GetMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetFloat("_Lerp"), 0.25f);
  EXPECT_EQ(material->GetTexture("_MaskTex"), mask->MaskTexture);

  const auto centre = [&] {
    run.GetHost().GetDisplay().DrawNextFrame();
    run.Frames(1);
    return run.GetHost().GetDisplay().ReadScreen().At(640, 360);
  };
  mask->Lerp = 0;
  const Color plain = centre();
  mask->Lerp = 1;
  const Color masked = centre();
  EXPECT_NE(plain.r, masked.r);
  mask->SetEnabled(false);
  EXPECT_EQ(centre().r, plain.r);
  EXPECT_EQ(mask->GetMaterial(), material) << "made once and kept";

  // A sprite's drawing queue goes to the log at its first frame.
  Node* sprite = run.GetEngine().CreateNode("Queue");
  sprite->AddComponent<SpriteRenderer>();
  sprite->AddComponent<OutputRendererQueue>();
  run.Frames(1);
  EXPECT_EQ(run.Logged(std::to_string(Material::kTransparentQueue)), 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
