/*
 * Plays the game's particle effects through ParticlesManager on simulated time and checks that
 * they show something and then remove themselves. The fixture builds an engine around a clock that
 * moves when Frames is called, so lifetimes are counted in frames of a sixtieth of a second. One
 * test draws the named effects together on a headless display; the other goes through the numbered
 * looks of blood, dust and background stains.
 */
#include <gtest/gtest.h>

#include "animation/animation_components.h"
#include "animation/animation_system.h"

#include <filesystem>
#include <string>
#include <vector>

#include "framework/framework_components.h"
#include "framework/particles_manager.h"
#include "framework/sorting_layers.h"
#include "graphics/camera.h"
#include "graphics/display.h"
#include "graphics/graphics.h"
#include "graphics/particle_system.h"
#include "graphics/sorting_layer.h"
#include "graphics/sprite_renderer.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/random.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

/// The game's own effects from the built data folder, made by the factory on a headless screen.
class EffectsContentTest : public ::testing::Test {
 protected:
  EffectsContentTest() {
    auto clock = std::make_unique<SimulatedClock>(0);
    // The raw pointer is taken before the move, since the engine owns the clock from the next line
    // on. It may be used as long as engine_ lives.
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::move(clock)});
    Resources::SetDataFolder(fs::canonical("/proc/self/exe").parent_path() / "data");
    Resources::Install(*engine_);
    RegisterGraphicsComponents();
    RegisterParticleComponents();
    RegisterFrameworkComponents();
    SortingLayer::Define({SortingLayers::kBackToFront.begin(), SortingLayers::kBackToFront.end()});
    // A fixed seed makes the random parts of the effects repeat from run to run.
    Random::InitState(5);
    Log::ResetFaultCount();
    factory_ = engine_->CreateNode("Particles")->AddComponent<ParticlesManager>();
  }
  ~EffectsContentTest() override {
    // The engine goes first, so its nodes are destroyed while the resources they were made from
    // are still cached.
    engine_.reset();
    Resources::ClearCache();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Time moves before the frame runs, so the frame sees the new time; 60 calls make one
      // second.
      clock_->Advance(1.0 / 60);
      engine_->Frame();
    }
  }

  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
  ParticlesManager* factory_ = nullptr;
};

TEST_F(EffectsContentTest, EveryNamedEffectShowsAndGoesAfterItsDuration) {
  constexpr int kColumns = 7;
  constexpr float kSpacing = 4;
  Display display(Display::Options{.width = 1120, .height = 640, .headless = true});
  Node* eye = engine_->CreateNode("Camera");
  // Centres the view on the grid: seven columns 4 apart have their middle at x = 12, and four rows
  // have theirs at y = -6.
  eye->SetPosition({kSpacing * (kColumns - 1) / 2, -kSpacing * 1.5f, -10});
  auto* camera = eye->AddComponent<Camera>();
  camera->SetOrthographicSize(8);
  camera->SetBackgroundColor({0.11f, 0.1f, 0.23f, 1});

  // A Ref turns false once its node is destroyed, which the end of the test relies on; a plain
  // pointer would dangle.
  std::vector<Ref<Node>> effects;
  int index = 0;
  for (const std::string_view name : ParticlesManager::kNamedEffects) {
    // The effects fill the grid row by row: index 9 falls in column 2 of row 1, at (8, -4).
    const Vec3 at{kSpacing * static_cast<float>(index % kColumns),
                  -kSpacing * static_cast<float>(index / kColumns), 0};
    effects.emplace_back(factory_->CreateParticle(name, at, 1.5f));
    ASSERT_TRUE(effects.back()) << name;
    ++index;
  }
  Frames(6);
  index = 0;
  for (const std::string_view name : ParticlesManager::kNamedEffects) {
    // Particles are summed over the whole subtree, since an effect may spread them over several
    // systems.
    std::vector<ParticleSystem*> systems;
    effects[index++]->GetComponentsInChildren(systems);
    int particles = 0;
    for (const ParticleSystem* system : systems) particles += system->ParticleCount();
    EXPECT_GT(particles, 0) << name;
  }
  display.Draw();
  // Pictures are saved only when the variable names a folder; the checks do not depend on them.
  if (const char* folder = std::getenv("HOLDOUT_SCREENSHOTS"))
    display.ReadScreen().SavePng(fs::path(folder) / "effects.png");
  EXPECT_GT(display.LastStats().quads, 200);

  Frames(24);
  display.Draw();
  if (const char* folder = std::getenv("HOLDOUT_SCREENSHOTS"))
    display.ReadScreen().SavePng(fs::path(folder) / "effects_later.png");
  // With the 6 and 24 frames before, this makes 96 frames or 1.6 seconds, just past the 1.5 the
  // effects were given.
  Frames(66);
  for (const Ref<Node>& effect : effects) EXPECT_FALSE(effect);
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(EffectsContentTest, TheVariantEffectsPlayTheLookTheyAreToldAndGo) {
  RegisterAnimationComponents();
  AnimationSystem::Install(*engine_);
  factory_->BloodPar = Resources::Load<Template>("Particles/BloodPar");
  factory_->DustPar = Resources::Load<Template>("Particles/DustPar");
  factory_->BGBlood = Resources::Load<Template>("Particles/BGBlood");
  for (const std::string_view name : {ParticlesManager::BloodParName, ParticlesManager::DustParName}) {
    // Blood and dust looks are numbered from 1, so look 1 is child 0. Exactly one child may be
    // active, and it must be the one asked for.
    for (int index = 1; index <= ParticlesManager::BloodParTotalIndex; ++index) {
      const Ref<Node> effect = factory_->CreateParticleAtPos(name, {0, 0, 0}, nullptr, index, 1, false);
      ASSERT_TRUE(effect) << name;
      Frames(3);
      int shown = 0;
      for (const Node* look : effect->Children()) shown += look->ActiveSelf() ? 1 : 0;
      EXPECT_EQ(shown, 1) << name << index;
      EXPECT_TRUE(effect->Child(index - 1)->ActiveSelf()) << name << index;
      // Together with the 3 frames above this is 1.05 seconds, a little over the duration of 1.
      Frames(60);
      EXPECT_FALSE(effect) << name << index;
    }
  }
  // Stains are numbered from 0, unlike blood and dust, and the index selects a sprite instead of a
  // child.
  for (int index = 0; index < ParticlesManager::BGBloodTotalIndex; ++index) {
    const Ref<Node> stain =
        factory_->CreateParticleAtPos(ParticlesManager::BGBloodName, {0, 0, 0}, nullptr, index, 0.5f, false);
    ASSERT_TRUE(stain);
    const auto* picture = stain->GetComponent<SpriteRenderer>();
    ASSERT_NE(picture->GetSprite(), nullptr) << index;
    // A stain given 0.5 seconds then fades for one more. After 60 frames it is halfway through the
    // fade, with an alpha near 0.5; after 91 it has passed 1.5 seconds and is gone.
    Frames(60);
    EXPECT_LT(picture->GetColor().a, 0.6f) << "it fades over its last second";
    Frames(31);
    EXPECT_FALSE(stain);
  }
  // Made by name, they play their first look and go after the caller's duration too.
  for (const std::string_view name :
       {ParticlesManager::BloodParName, ParticlesManager::DustParName, ParticlesManager::BGBloodName}) {
    const Ref<Node> effect = factory_->CreateParticle(name, {0, 0, 0}, 0.5f);
    ASSERT_TRUE(effect) << name;
    // 95 frames are about 1.58 seconds, enough for the stain's half second and its fade.
    Frames(95);
    EXPECT_FALSE(effect) << name;
  }
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
