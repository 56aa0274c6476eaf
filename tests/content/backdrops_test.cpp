#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/sorting_layers.h"
#include "graphics/graphics.h"
#include "graphics/particle_system.h"
#include "graphics/rect.h"
#include "graphics/sorting_layer.h"
#include "graphics/sprite_renderer.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/random.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

/// A stage swaps one backdrop for another by one line, so each must fill every view a level can have
/// and keep the road where dusk has it.
constexpr const char* kBackdrops[] = {"Backdrops/Dusk", "Backdrops/Rain", "Backdrops/Forest"};
// Dusk's road: its top edge, under the walkers' feet at -6.3.
constexpr float kRoadTop = -5.0f;

/// The view of a level's camera at the stage's origin: 20 units high at distance 1 and 16:9; a
/// narrower screen keeps the 16:9 width and shows more above and below.
Rect View(float aspect, float distance) {
  constexpr float kWide = 16.0f / 9;
  const float half = 10 * distance * std::max(1.0f, kWide / aspect);
  return {-half * aspect, -half, 2 * half * aspect, 2 * half};
}

bool Covers(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() &&
         outer.Top() >= inner.Top();
}

class BackdropsTest : public ::testing::TestWithParam<const char*> {
 protected:
  BackdropsTest() {
    auto clock = std::make_unique<SimulatedClock>(0);
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::move(clock)});
    Resources::SetDataFolder(fs::canonical("/proc/self/exe").parent_path() / "data");
    Resources::Install(*engine_);
    RegisterGraphicsComponents();
    RegisterParticleComponents();
    SortingLayer::Define({SortingLayers::kBackToFront.begin(), SortingLayers::kBackToFront.end()});
    Random::InitState(3);
    Log::ResetFaultCount();
    backdrop_ = Resources::Load<Template>(GetParam())->Instantiate();
  }
  ~BackdropsTest() override {
    engine_.reset();
    Resources::ClearCache();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock_->Advance(1.0 / 60);
      engine_->Frame();
    }
  }

  Rect Bounds(const char* child) const {
    Rect bounds;
    const Node* node = backdrop_->Find(child);
    EXPECT_TRUE(node && node->GetComponent<SpriteRenderer>()->WorldBounds(bounds)) << child;
    return bounds;
  }

  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
  Node* backdrop_ = nullptr;
};

TEST_P(BackdropsTest, FillsEveryViewFromFourThirdsToTwentyOneNinthsWithDusksRoad) {
  ASSERT_NE(backdrop_, nullptr);
  const Rect sky = Bounds("Sky");
  const Rect road = Bounds("Road");
  EXPECT_NEAR(road.Top(), kRoadTop, 0.05f);
  for (const float distance : {1.0f, 1.25f})
    for (const float aspect : {4.0f / 3, 16.0f / 9, 21.0f / 9}) {
      SCOPED_TRACE(testing::Message() << "distance " << distance << ", aspect " << aspect);
      const Rect view = View(aspect, distance);
      EXPECT_TRUE(Covers(sky, view));
      EXPECT_TRUE(Covers(road, {view.x, view.y, view.width, kRoadTop - view.y}));
    }
}

TEST_P(BackdropsTest, WeatherIsUnderWayFromTheFirstFrameAndMovesAsItShould) {
  Frames(3);
  std::vector<ParticleSystem*> systems;
  backdrop_->GetComponentsInChildren(systems);
  const Rect view = View(16.0f / 9, 1);
  for (const ParticleSystem* system : systems) {
    const Node& node = system->GetNode();
    SCOPED_TRACE(node.Name());
    const Mat4& toWorld = node.LocalToWorld();
    int inView = 0;
    Vec2 drift{0, 0};
    for (const ParticleSystem::Particle& particle : system->Particles()) {
      inView += view.Contains(Vec2(toWorld * Vec4(particle.position, 1)));
      drift += Vec2(toWorld * Vec4(particle.velocity, 0));
    }
    // Prewarmed: a screen that opens on it is already full.
    EXPECT_GT(inView, 0);
    // Rain falls, slanted no more than a streak is; fog drifts to the left, level.
    if (node.Name() == "Far" || node.Name() == "Near") {
      EXPECT_LT(drift.y, 0);
      EXPECT_LT(std::abs(drift.x), 0.3f * std::abs(drift.y));
    } else if (node.Name().starts_with("Fog")) {
      EXPECT_LT(drift.x, 0);
      EXPECT_LT(std::abs(drift.y), 0.01f * std::abs(drift.x));
    }
  }
  EXPECT_EQ(Log::FaultCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, BackdropsTest, testing::ValuesIn(kBackdrops),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(std::string("Backdrops/").size());
                         });

}  // namespace
}  // namespace holdout
