/*
 * Checks the trail of fading sprite copies that GhostSprite leaves along a dash. A dash is given
 * by its two end points and a density, and the frame rate held by the global manager decides how
 * many copies it gets. The copies are collected in the trail's objs list, which the tests read to
 * check their number, place, looks, fading and removal.
 */
#include "framework/ghost_sprite.h"

#include <gtest/gtest.h>

#include "framework/framework_fixture.h"
#include "framework/global_manager.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"

namespace holdout {
namespace {

/// A zombie with a body and a hidden arm under it, and a trail on its root.
class GhostSpriteTest : public FrameworkFixture {
 protected:
  GhostSpriteTest() {
    zombie_ = engine_->CreateNode("Zombie");
    zombie_->AddComponent<SpriteRenderer>()->SetSprite(sprite_);  // the root is not copied
    Node* body = engine_->CreateNode("Body", zombie_);
    body_ = body->AddComponent<SpriteRenderer>();
    body_->SetSprite(sprite_);
    body_->SetSortingOrder(300);
    body_->SetColor({1, 0.5f, 0.5f, 1});
    Node* arm = engine_->CreateNode("Arm", body);
    arm->AddComponent<SpriteRenderer>();  // no picture
    arm->SetActive(false);
    trail_ = zombie_->AddComponent<GhostSprite>();
    global_ = engine_->CreateNode("Global")->AddComponent<GlobalManager>();
    Frames(1);
    // Set after the frame and not before, since the manager measures the rate itself while frames
    // run.
    AtFps(60);
  }

  /// What the global switches measured last.
  void AtFps(float fps) { global_->f_FPS = fps; }

  std::shared_ptr<Sprite> sprite_ = std::make_shared<Sprite>();
  Node* zombie_ = nullptr;
  SpriteRenderer* body_ = nullptr;
  GhostSprite* trail_ = nullptr;
  GlobalManager* global_ = nullptr;
};

TEST_F(GhostSpriteTest, TheNumberOfCopiesFallsWithTheFrameRate) {
  // The body and the hidden arm: inactive parts are collected too, the root is not.
  ASSERT_EQ(trail_->spriteRenderers.size(), 2u);
  const struct {
    float fps;
    // Counts nodes, one for each sprite in a copy, so 4 means two copies of two sprites and 2
    // means one copy.
    size_t copies;
  } kCases[] = {{60, 4}, {35, 2}, {25, 0}};  // two sprites; a 5-unit dash at density 0.2
  for (const auto& c : kCases) {
    AtFps(c.fps);
    // GhostByPos adds to the list, so it is emptied for the size to count this dash alone.
    trail_->objs.clear();
    trail_->GhostByPos({0, 0, 0}, {5, 0, 0}, 0.2f);
    EXPECT_EQ(trail_->objs.size(), c.copies) << c.fps;
  }
  AtFps(35);
  trail_->objs.clear();
  trail_->GhostByPos({0, 0, 0}, {5, 0, 0}, 0.2f);
  EXPECT_EQ(trail_->objs[0]->Position(), body_->GetNode().Position()) << "a single copy stays where it was";

  AtFps(60);
  trail_->objs.clear();
  trail_->GhostByPos({0, 0, 0}, {5, 0, 0}, 0.2f);
  // With two sprites to a copy, index 2 is the first sprite of the second copy, which lies at the
  // far end of the dash.
  EXPECT_EQ(trail_->objs[2]->Position(), Vec3(5, 0, 0));
}

TEST_F(GhostSpriteTest, ACopyLooksLikeItsSourceBehindIt) {
  zombie_->SetLocalScale({-2, 2, 1});
  trail_->GhostByPos({0, 0, 0}, {1, 0, 0}, 0.5f);
  ASSERT_EQ(trail_->objs.size(), 2u);
  Node& body = *trail_->objs[0];
  Node& arm = *trail_->objs[1];
  EXPECT_EQ(body.Parent(), nullptr);
  // The copy has no parent to inherit from, so it carries the zombie's scale itself, including the
  // negative x that mirrors it.
  EXPECT_EQ(body.LocalScale(), Vec3(-2, 2, 1));
  auto* copy = body.GetComponent<SpriteRenderer>();
  EXPECT_EQ(copy->GetSprite(), sprite_);
  // 100 below the source's 300, so the copy is drawn behind it.
  EXPECT_EQ(copy->SortingOrder(), 200);
  EXPECT_TRUE(copy->Enabled());
  EXPECT_FALSE(arm.ActiveSelf()) << "a hidden part makes a hidden copy";
  EXPECT_FALSE(arm.GetComponent<SpriteRenderer>()->Enabled()) << "a part with no picture draws nothing";
}

TEST_F(GhostSpriteTest, CopiesFadeOverTheirLifeAndGo) {
  trail_->GhostByPos({0, 0, 0}, {1, 0, 0}, 0.5f);
  const Ref<Node> copy = trail_->objs[0];
  Frames(1);  // the copy's first frame
  Seconds(0.5f);
  // A copy lives for about a second: after 30 frames its alpha is down to half, and 33 frames
  // later it is gone. Green keeps the source's 0.5, so the fading touches alpha alone.
  EXPECT_NEAR(copy->GetComponent<SpriteRenderer>()->GetColor().a, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(copy->GetComponent<SpriteRenderer>()->GetColor().g, 0.5f);
  Seconds(0.55f);
  EXPECT_FALSE(copy);
}

TEST_F(GhostSpriteTest, TurningTheTrailOffRemovesItsCopiesAtOnce) {
  trail_->GhostByPos({0, 0, 0}, {5, 0, 0}, 0.4f);
  // Taken before the trail is turned off, because that empties objs. No frame runs in between, so
  // the copies must be destroyed within the call itself.
  std::vector<Ref<Node>> copies(trail_->objs.begin(), trail_->objs.end());
  ASSERT_FALSE(copies.empty());
  trail_->SetEnabled(false);
  for (const Ref<Node>& copy : copies) EXPECT_FALSE(copy);
  EXPECT_TRUE(trail_->objs.empty());
}

}  // namespace
}  // namespace holdout
