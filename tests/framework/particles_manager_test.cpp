/*
 * Has the factory make nodes from small effect templates and checks what it settles beyond the
 * template: lifetime, parent, rotation and sorting order. The fixture writes three templates and
 * puts the factory on a node; tests that need another template write it before asking for it.
 * Lifetimes are followed through Ref handles across simulated time, because these turn false once
 * the node is gone, where a bare pointer would dangle.
 */
#include "framework/particles_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/framework_fixture.h"
#include "framework/particles_base.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "resources/template.h"
#include "world/scene_object_base.h"

namespace holdout {
namespace {

/// A game scene's effect factory over a folder of small effects.
class ParticlesTest : public FrameworkFixture {
 protected:
  ParticlesTest() {
    // Plain has no AutoDestoryPar and Timed has one set to 10 seconds, so the pair covers both
    // adding the component and overriding its value.
    Write("Particles/Plain.json", R"({"ParticleSystem": {"looping": false, "duration": 0.2}})");
    Write("Particles/Timed.json", R"({"AutoDestoryPar": {"Duration": 10}, "ParticleSystem": {}})");
    Write("Particles/Fan.json", R"({"ParticleSystem": {"shape": "Circle", "arc": 120},
                                    "children": {"Inner": {"ParticleSystem": {}}}})");
    factory_ = engine_->CreateNode("Particles")->AddComponent<ParticlesManager>();
  }

  ParticlesManager* factory_ = nullptr;
};

TEST_F(ParticlesTest, AnEffectLivesForTheCallersDurationWhateverItsTemplateSays) {
  for (const char* name : {"Plain", "Timed"}) {
    const Ref<Node> effect = factory_->CreateParticle(name, {1, 2, 0}, 0.5f);
    ASSERT_TRUE(effect) << name;
    EXPECT_EQ(effect->Parent(), &factory_->GetNode());
    EXPECT_EQ(effect->Position(), Vec3(1, 2, 0));
    auto* remover = effect->GetComponent<AutoDestoryPar>();
    ASSERT_NE(remover, nullptr) << name;
    EXPECT_FLOAT_EQ(remover->Duration, 0.5f);
    // Plain's own 0.2 s has passed by now, yet it must live; the next 0.1 s leads to 0.55 s, past
    // the caller's 0.5 s.
    Seconds(0.45f);
    EXPECT_TRUE(effect) << name;
    Seconds(0.1f);
    EXPECT_FALSE(effect) << name;
  }
  EXPECT_TRUE(faults_.empty()) << LastFault();
}

TEST_F(ParticlesTest, AnEffectIsTurnedToFaceTheOtherWayUnlessFlipped) {
  const struct {
    Vec3 euler;
    bool needFlip;
    Vec3 expected;
  } kCases[] = {
      {{0, 89.5f, 0}, false, {180, 89.5f, 0}},  // sideways: over about x
      {{0, 0.5f, 10}, false, {0, 0.5f, 70}},    // flat: about z by 180 minus the arc of 120
      {{0, 45, 0}, false, {0, 45, 0}},
      {{0, 89.5f, 0}, true, {0, 89.5f, 0}},
  };
  for (const auto& c : kCases) {
    Write("Particles/Turned.json",
          fmt::format(R"({{"rotation": [{}, {}, {}], "ParticleSystem": {{"arc": 120}}}})", c.euler.x,
                      c.euler.y, c.euler.z));
    // The cases share one file name, so the cache is dropped to have the text just written read
    // again.
    Resources::ClearCache();
    Node* effect =
        factory_->CreateParticleAtPosOffset("Turned", {3, 0, 0}, nullptr, 1, false, -0.5f, c.needFlip);
    ASSERT_NE(effect, nullptr);
    const Quat expected = FromEuler(c.expected);
    // A quaternion and its negative are the same rotation, so a dot product of -1 is a match as
    // well.
    EXPECT_NEAR(std::abs(glm::dot(effect->Rotation(), expected)), 1, 1e-4) << c.euler.y << " " << c.needFlip;
    EXPECT_FLOAT_EQ(effect->Position().z, -0.5f);
  }
}

TEST_F(ParticlesTest, AFollowingEffectMovesWithItsTargetFromWhereItWasPlaced) {
  Node* target = engine_->CreateNode("Zombie");
  target->SetPosition({10, 0, 0});
  // The position is in world space: 1 to the right of the target at x 10, an offset that is kept
  // when the target moves to 12, hence 13.
  Node* effect = factory_->CreateParticleAtPosOffset("Plain", {11, 1, 0}, target, 1, true, 0, true);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Parent(), target);
  target->Translate({2, 0, 0});
  EXPECT_EQ(effect->Position(), Vec3(13, 1, 0));

  Node* point = engine_->CreateNode("WeightPart", target);
  // The point, not the target, becomes the parent. The position is again a world one: taken as an
  // offset from the point at x 12, it would give 24.
  Node* fire = factory_->CreateParticleWithChangeOrder("Plain", {12, 0, 0}, target, 1, point, true);
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->Parent(), point);
  EXPECT_EQ(fire->Position(), Vec3(12, 0, 0));
}

TEST_F(ParticlesTest, AnEffectDrawsOneStepInFrontOfItsTarget) {
  Node* sprite = engine_->CreateNode("Sprite");
  sprite->AddComponent<SpriteRenderer>()->SetSortingOrder(250);
  Node* holder = engine_->CreateNode("Holder");
  holder->AddComponent<SceneObjectBase>()->sortingOrder = 40;
  const struct {
    Node* target;
    int order;
  } kCases[] = {{sprite, 251}, {holder, 41}, {nullptr, 1}};
  // The order comes from a sprite renderer, 250 + 1, or from a SceneObjectBase, 40 + 1, and is 1
  // without a target. Fan has a system on its root and one on Inner, and both must get it.
  for (const auto& c : kCases) {
    Node* effect = factory_->CreateParticleWithChangeOrder("Fan", {0, 0, 0}, c.target, 1, nullptr, false);
    ASSERT_NE(effect, nullptr);
    std::vector<ParticleSystem*> systems;
    effect->GetComponentsInChildren(systems);
    ASSERT_EQ(systems.size(), 2u);
    for (const ParticleSystem* system : systems) EXPECT_EQ(system->SortingOrder(), c.order);
  }
}

TEST_F(ParticlesTest, AMissingEffectIsAFaultAndGivesNothing) {
  EXPECT_EQ(factory_->CreateParticle("Nowhere", {0, 0, 0}, 1), nullptr);
  EXPECT_EQ(faults_.size(), 1u);
  // Plain does exist as a template, so the null comes from the name and not from a failed load.
  EXPECT_EQ(factory_->CreateParticleAtPos("Plain", {0, 0, 0}, nullptr, 0, 1, false), nullptr)
      << "only the three variant effects are made by index";
}

TEST_F(ParticlesTest, AStainShowsItsPictureForTheDurationAndGoesASecondLater) {
  Write("Particles/Stain.json", R"({"SpriteRenderer": {}, "BGBlood": {}})");
  factory_->BGBlood = Resources::Load<Template>("Particles/Stain");
  auto first = std::make_shared<Sprite>();
  auto second = std::make_shared<Sprite>();

  Node* bad = factory_->CreateParticleAtPos("BGBlood", {0, 0, 0}, nullptr, 2, 0.5f, false);
  ASSERT_NE(bad, nullptr);
  bad->GetComponent<BGBlood>()->BloodImage = {first, second};
  // Two pictures give the indices 0 and 1, so 2 is out of range.
  bad->GetComponent<BGBlood>()->PlayByIndex(2);
  const Ref<Node> kept(bad);

  Node* stain = factory_->CreateParticleAtPos("BGBlood", {0, 0, 0}, nullptr, 0, 0.5f, false);
  auto* blood = stain->GetComponent<BGBlood>();
  blood->BloodImage = {first, second};
  blood->PlayByIndex(1);
  EXPECT_EQ(stain->GetComponent<SpriteRenderer>()->GetSprite(), second);
  const Ref<Node> shown(stain);
  // 0.5 s of showing plus one second makes 1.5 s: still there at 1.4 s, gone at 1.6 s.
  Seconds(1.4f);
  EXPECT_TRUE(shown);
  Seconds(0.2f);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(kept) << "a stain told a picture it lacks stays";
}

TEST_F(ParticlesTest, TheFactoryIsThereOnlyWhileItsSceneIs) {
  EXPECT_EQ(ParticlesManager::Instance(), factory_);
  Destroy(&factory_->GetNode());
  Frames(1);
  EXPECT_EQ(ParticlesManager::Instance(), nullptr);
}

}  // namespace
}  // namespace holdout
