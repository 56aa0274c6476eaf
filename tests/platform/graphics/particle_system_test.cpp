/*
 * Runs particle systems on a simulated clock and checks how many particles live, where they are,
 * how they look and how their settings are read from JSON. Most tests build a system through the
 * fixture, which applies the settings while the node is inactive and then activates it, and they
 * step time in frames of a sixtieth of a second. Results are read from the particle list, from a
 * draw list filled without a display, or from the pixels of a headless display. The log's fault
 * count is shared state: the fixture clears it at the start and expects zero at the end.
 */
#include "graphics/particle_system.h"

#include <gtest/gtest.h>

#include "support/test_folder.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "graphics/camera.h"
#include "graphics/display.h"
#include "graphics/draw_list.h"
#include "graphics/graphics.h"
#include "graphics/sorting_layer.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/random.h"

namespace holdout {
namespace {

/// An engine on simulated time with one particle system that emits nothing until told.
class ParticleSystemTest : public testing::Test {
 protected:
  // The raw clock pointer is taken before the move, because the engine then owns the clock and the
  // local pointer is empty. The fixed seed makes the random draws repeat from run to run.
  ParticleSystemTest() {
    auto clock = std::make_unique<SimulatedClock>(0);
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::move(clock)});
    RegisterParticleComponents();
    Random::InitState(7);
    Log::ResetFaultCount();
  }
  // Fails a test that leaves a fault behind, so a test that causes one on purpose must reset the
  // count before it ends.
  ~ParticleSystemTest() override { EXPECT_EQ(Log::FaultCount(), 0); }

  // The defaults here, no steady rate and a life of exactly one second, are written before the
  // callback runs, so a test overrides just what it needs. The node keeps the component, and the
  // returned pointer is valid no longer than that node.
  ParticleSystem* System(std::function<void(ParticleSystem&)> set) {
    Node* node = engine_->CreateNode("Effect");
    node->SetActive(false);  // so that the settings are in place when it starts to play
    auto* system = node->AddComponent<ParticleSystem>();
    system->rateOverTime = 0;
    system->startLifetime = {1, 1};
    set(*system);
    node->SetActive(true);
    return system;
  }

  // Rounds to whole frames, since truncating a product such as 0.45f * 60 could lose one to float
  // error. The clock moves before each frame, so the frame sees the new time.
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
      clock_->Advance(1.0 / 60);
      engine_->Frame();
    }
  }

  // Borrowed from the engine, so it must not be used after engine_ is gone.
  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
};

// Lives of ten seconds outlast the test, so the live count equals the number emitted until the cap
// applies.
TEST_F(ParticleSystemTest, BurstsAndTheRateEmitTheirCounts) {
  ParticleSystem* bursts = System([](ParticleSystem& s) {
    s.startLifetime = {10, 10};
    // The second burst fires at 0.5, 0.6 and 0.7 seconds, so the totals run 30, then 40 once 0.5
    // has passed, then 30 + 3 * 10 = 60.
    s.bursts = {{.time = 0, .count = 30}, {.time = 0.5f, .count = 10, .cycles = 3, .interval = 0.1f}};
  });
  ParticleSystem* rate = System([](ParticleSystem& s) {
    s.startLifetime = {10, 10};
    s.rateOverTime = 24;
  });
  // One extra frame puts the later checks a sixtieth past the half second and the full second,
  // clear of the exact moment of a burst.
  Seconds(1.0f / 60);
  EXPECT_EQ(bursts->ParticleCount(), 30);
  Seconds(0.5f);
  EXPECT_EQ(bursts->ParticleCount(), 40);
  Seconds(0.5f);
  EXPECT_EQ(bursts->ParticleCount(), 60);
  EXPECT_NEAR(rate->ParticleCount(), 24, 1);
  // A loop bursts again each cycle; no more than the most particles live at once.
  ParticleSystem* capped = System([](ParticleSystem& s) {
    s.duration = 0.5f;
    s.startLifetime = {10, 10};
    s.maxParticles = 25;
    s.bursts = {{.time = 0, .count = 10}};
  });
  // The checks fall at 0.25, 0.75 and 1.25 seconds, between the bursts at 0, 0.5 and 1. The third
  // burst would make 30 and is cut to 25.
  Seconds(0.25f);
  EXPECT_EQ(capped->ParticleCount(), 10);
  Seconds(0.5f);
  EXPECT_EQ(capped->ParticleCount(), 20);
  Seconds(0.5f);
  EXPECT_EQ(capped->ParticleCount(), 25);
  // Prewarmed, a loop starts as if it had run a whole cycle.
  ParticleSystem* warm = System([](ParticleSystem& s) {
    s.duration = 2;
    s.startLifetime = {10, 10};
    s.rateOverTime = 15;
    s.prewarm = true;
  });
  // No frame has run yet: 15 a second over a cycle of 2 seconds gives the 30 as soon as the node
  // is activated.
  EXPECT_NEAR(warm->ParticleCount(), 30, 1);
}

// The checks fall at 0.45, 1.05 and 1.55 seconds: before the shortest life of 0.5 ends, just past
// the duration of 1, and after the longest life of 1.5.
TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifeAndAOnceOnlySystemEnds) {
  ParticleSystem* once = System([](ParticleSystem& s) {
    s.looping = false;
    s.duration = 1;
    s.startLifetime = {0.5f, 1.5f};
    s.bursts = {{.time = 0, .count = 50}};
  });
  ParticleSystem* loop = System([](ParticleSystem& s) {
    s.duration = 1;
    s.startLifetime = {0.3f, 0.3f};
    s.bursts = {{.time = 0.5f, .count = 5}};
  });
  Seconds(0.45f);
  EXPECT_EQ(once->ParticleCount(), 50);
  for (const auto& p : once->Particles()) {
    EXPECT_GE(p.lifetime, 0.5f);
    EXPECT_LE(p.lifetime, 1.5f);
  }
  Seconds(0.6f);
  // Playing ends with the duration, but the system counts as alive while particles born earlier
  // still have life left.
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_TRUE(once->IsAlive());
  EXPECT_GT(once->ParticleCount(), 0);
  EXPECT_LT(once->ParticleCount(), 50);
  Seconds(0.5f);
  EXPECT_EQ(once->ParticleCount(), 0);
  EXPECT_FALSE(once->IsAlive());
  EXPECT_TRUE(loop->IsAlive());
  // The loop's bursts come at 0.5 and 1.5 seconds and last 0.3, so at 1.55 the first five have
  // been dead since 0.8.
  EXPECT_EQ(loop->ParticleCount(), 5);  // the second cycle's burst, the first's gone

  // Stopping lets the living particles finish: those born at 1.5 are gone by 1.8, before the check
  // at 1.95. Play makes the system alive again at once, without a frame.
  loop->Stop();
  Seconds(0.4f);
  EXPECT_FALSE(loop->IsAlive());
  loop->Play();
  EXPECT_TRUE(loop->IsAlive());
}

TEST_F(ParticleSystemTest, ShapesBearParticlesWhereAndWhichWayTheySay) {
  struct Case {
    const char* name;
    ParticleShape shape;
    // Judges one particle as it was born, against the settings shared by the cases in the loop
    // below.
    std::function<bool(const ParticleSystem::Particle&)> holds;
  };
  const Case cases[] = {
      {"point in a quarter", ParticleShape::Point,
       [](const auto& p) {
         return glm::length(p.position) == 0 && p.velocity.x >= 0 && p.velocity.y >= -1e-5f &&
                p.velocity.z == 0;
       }},
      {"ring of a quarter", ParticleShape::Circle,
       [](const auto& p) {
         // A radius of 2 with a thickness of 0.5 leaves the band from 1 to 2, and the velocity
         // must point straight out from the centre.
         const float r = glm::length(p.position);
         return r >= 1.0f - 1e-4f && r <= 2.0f + 1e-4f && p.position.x >= -1e-5f && p.position.y >= -1e-5f &&
                std::abs(glm::dot(Normalized(p.position), Normalized(p.velocity)) - 1) < 1e-4f;
       }},
      {"box", ParticleShape::Box,
       [](const auto& p) {
         // Half of the box size {2, 4, 1} on each side of the centre, with the whole speed of 2
         // along z.
         return std::abs(p.position.x) <= 1 && std::abs(p.position.y) <= 2 &&
                std::abs(p.position.z) <= 0.5f && p.velocity == Vec3(0, 0, 2);
       }},
      {"cone of 30 degrees", ParticleShape::Cone,
       [](const auto& p) {
         // Particles start on the base disc at z = 0. Dividing by the speed of 2 gives the cosine
         // of the angle from the axis, and the min keeps rounding above 1 from turning acos into
         // NaN, which would fail the comparison.
         return glm::length(Vec2(p.position)) <= 2 + 1e-4f && p.position.z == 0 &&
                std::acos(std::min(1.0f, p.velocity.z / 2)) <= 30 * kDegToRad + 1e-3f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* system = System([&](ParticleSystem& s) {
      s.shape = c.shape;
      s.radius = 2;
      s.radiusThickness = 0.5f;
      s.arc = 90;
      s.angle = 30;
      s.boxSize = {2, 4, 1};
      s.startSpeed = {2, 2};
      // Keeps the system from emitting by itself. No frame follows Emit either, so positions and
      // velocities are still those at birth.
      s.playOnAwake = false;
    });
    system->Emit(200);
    int fails = 0;
    for (const auto& p : system->Particles()) fails += c.holds(p) ? 0 : 1;
    EXPECT_EQ(fails, 0);
    // Spread out, not heaped in one place.
    const Vec3 first = system->Particles().front().velocity + system->Particles().front().position;
    // The first particle matches itself, so the count is at least 1, and the limit allows one
    // chance duplicate.
    int same = 0;
    for (const auto& p : system->Particles()) same += p.velocity + p.position == first ? 1 : 0;
    EXPECT_LT(same, 3);
  }
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndLocalOnesFollow) {
  const auto make = [&](ParticleSpace space) {
    return System([&](ParticleSystem& s) {
      s.simulationSpace = space;
      s.shape = ParticleShape::Point;
      s.startSpeed = {0, 0};
      s.bursts = {{.time = 0, .count = 1}};
      s.gravityModifier = 1;
    });
  };
  ParticleSystem* world = make(ParticleSpace::World);
  ParticleSystem* local = make(ParticleSpace::Local);
  // Moved before the first frame, in which the burst is emitted, so both particles are born at x =
  // 5. The second move, after that frame, is what tells the two spaces apart.
  for (ParticleSystem* system : {world, local}) system->GetNode().SetPosition({5, 0, 0});
  Seconds(1.0f / 60);
  for (ParticleSystem* system : {world, local}) system->GetNode().SetPosition({-5, 0, 0});
  Seconds(0.5f);
  Rect worldBounds, localBounds;
  ASSERT_TRUE(world->WorldBounds(worldBounds));
  ASSERT_TRUE(local->WorldBounds(localBounds));
  EXPECT_NEAR(worldBounds.Center().x, 5, 1e-4f);
  EXPECT_NEAR(localBounds.Center().x, -5, 1e-4f);
  // Half a second of falling from rest, in either space.
  for (const Rect& bounds : {worldBounds, localBounds})
    EXPECT_NEAR(bounds.Center().y, -0.5f * 9.81f * 0.25f, 0.1f);
}

// The life is one second, so the age in seconds is also the place on the key curves.
TEST_F(ParticleSystemTest, SizeAndColourFollowTheirKeysOverLife) {
  ParticleSystem* system = System([](ParticleSystem& s) {
    s.startSpeed = {0, 0};
    s.startSize = {2, 2};
    s.startColor = {1, 0.5f, 0, 1};
    s.bursts = {{.time = 0, .count = 1}};
    s.sizeOverLifetime = {{.time = 0, .size = 1}, {.time = 1, .size = 0}};
    s.colorOverLifetime = {{.time = 0.5f, .color = {1, 1, 1, 1}}, {.time = 1, .color = {1, 1, 1, 0}}};
    s.SetSortingOrder(7);
  });
  // Renders into a fresh list at each call, so every draw is inspected alone and no display is
  // needed.
  const auto drawn = [&] {
    DrawList list({100, 100});
    // One pixel to a unit, the origin at the middle of the screen.
    RenderView view{.worldToScreen = glm::translate(Mat4(1.0f), Vec3(50, 50, 0)), .list = &list};
    system->Render(view);
    return list;
  };
  Seconds(0.25f);
  DrawList early = drawn();
  ASSERT_EQ(early.Items().size(), 1u);
  EXPECT_EQ(early.Items()[0].key.order, 7);
  const auto& corners = early.Items()[0].corners;
  // At age 0.25 the size key gives 0.75 of the start size 2, or 1.5 units and as many pixels. The
  // tolerance leaves room for one frame of age, which changes the width by 2 / 60, about 0.033.
  EXPECT_NEAR(corners[2].position.x - corners[0].position.x, 2 * 0.75f, 0.05f);
  // Age 0.25 lies before the first colour key at 0.5, so that key's value holds, and the start
  // colour is multiplied by it: green stays 0.5 * 1.
  EXPECT_FLOAT_EQ(corners[0].color.a, 1);
  EXPECT_FLOAT_EQ(corners[0].color.g, 0.5f);
  Seconds(0.5f);
  DrawList late = drawn();
  ASSERT_EQ(late.Items().size(), 1u);
  // Age 0.75 is halfway between the keys at 0.5 and 1, so alpha is halfway from 1 to 0.
  EXPECT_NEAR(late.Items()[0].corners[0].color.a, 0.5f, 0.05f);
  EXPECT_NEAR(late.Items()[0].corners[2].position.x - late.Items()[0].corners[0].position.x, 2 * 0.25f,
              0.05f);
}

TEST_F(ParticleSystemTest, ABurstShowsOnAHeadlessScreen) {
  // The fixture registers just the particle components, and this test also needs a camera.
  RegisterGraphicsComponents();
  Display display(Display::Options{.width = 320, .height = 180, .headless = true});
  Node* eye = engine_->CreateNode("Camera");
  eye->SetPosition({0, 0, -10});
  auto* camera = eye->AddComponent<Camera>();
  camera->SetOrthographicSize(5);
  camera->SetBackgroundColor({0, 0, 0.3f, 1});
  System([](ParticleSystem& s) {
    s.shape = ParticleShape::Circle;
    s.radius = 0.5f;
    s.startSpeed = {2, 6};
    s.startSize = {0.2f, 0.5f};
    s.startRotation = {0, 90};
    s.startColor = {0.89f, 0.45f, 0.29f, 1};
    s.gravityModifier = 0.5f;
    s.bursts = {{.time = 0, .count = 60}};
    s.colorOverLifetime = {{.time = 0, .color = {1, 1, 1, 1}}, {.time = 1, .color = {1, 1, 0.5f, 0}}};
  });
  Seconds(0.3f);
  display.Draw();
  const PixelImage screen = display.ReadScreen();
  // Saves the picture for a person to look at when the variable names a folder; the checks do not
  // depend on it.
  if (const char* folder = std::getenv("HOLDOUT_SCREENSHOTS"))
    screen.SavePng(std::filesystem::path(folder) / "particle_burst.png");
  int lit = 0;
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x) lit += screen.At(x, y).r > 0.4f ? 1 : 0;
  // The background has no red, while a particle's 0.89, faded to an alpha of about 0.7 at this
  // age, gives about 0.62, above the threshold of 0.4.
  EXPECT_GT(lit, 300);
  // One quad for each particle, with none culled: the fastest travel about 0.5 + 6 * 0.3 = 2.3
  // units, well inside the 5 units above and below the centre.
  EXPECT_EQ(display.LastStats().quads, 60);
}

TEST_F(ParticleSystemTest, ContentSetsTheSettings) {
  namespace fs = std::filesystem;
  const fs::path folder = support::TestFolder("holdout_particle_content");
  fs::create_directories(folder / "Resources/Particles");
  // Covers both forms of a range: a pair gives the minimum and maximum, and a single number such
  // as the speed 3 fills both. Colours are written with or without alpha, which comes last, so
  // #ff000000 is red with an alpha of 0.
  std::ofstream(folder / "Resources/Particles/Sparks.json") << R"({"ParticleSystem": {
    "duration": 2, "looping": false, "startLifetime": [0.5, 1], "startSpeed": 3, "shape": "Circle",
    "arc": 180, "simulationSpace": "World", "startColor": "#f6b35c", "sortingOrder": 4,
    "bursts": [{"time": 0.1, "count": 12, "cycles": 2, "interval": 0.2}],
    "sizeOverLifetime": [{"time": 0, "size": 1}, {"time": 1, "size": 0}],
    "colorOverLifetime": [{"time": 1, "color": "#ff000000"}]}})";
  // A range with one number in its list is malformed, so loading this template must fail.
  std::ofstream(folder / "Resources/Particles/Broken.json") << R"({"ParticleSystem": {"startSpeed": [1]}})";
  // The data folder is a static setting that outlives the test, so it is remembered here and put
  // back at the end.
  const fs::path previous = Resources::DataFolder();
  Resources::SetDataFolder(folder);
  Resources::Install(*engine_);

  const auto sparks = Resources::Load<Template>("Particles/Sparks");
  ASSERT_TRUE(sparks);
  const auto* system = sparks->Instantiate()->GetComponent<ParticleSystem>();
  ASSERT_TRUE(system);
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_FALSE(system->looping);
  EXPECT_EQ(system->startLifetime.min, 0.5f);
  EXPECT_EQ(system->startLifetime.max, 1);
  EXPECT_EQ(system->startSpeed.min, 3);
  EXPECT_EQ(system->startSpeed.max, 3);
  EXPECT_EQ(system->shape, ParticleShape::Circle);
  EXPECT_EQ(system->simulationSpace, ParticleSpace::World);
  EXPECT_EQ(system->SortingOrder(), 4);
  ASSERT_EQ(system->bursts.size(), 1u);
  EXPECT_EQ(system->bursts[0].cycles, 2);
  EXPECT_EQ(system->sizeOverLifetime.size(), 2u);
  ASSERT_EQ(system->colorOverLifetime.size(), 1u);
  EXPECT_EQ(system->colorOverLifetime[0].color, (Color{1, 0, 0, 0}));
  // Checked before the broken template is loaded, so the one fault counted after it can come from
  // nowhere else.
  EXPECT_EQ(Log::FaultCount(), 0);

  EXPECT_FALSE(Resources::Load<Template>("Particles/Broken"));
  EXPECT_EQ(Log::FaultCount(), 1);
  // Without this the fixture's destructor would report the expected fault as a failure.
  Log::ResetFaultCount();
  Resources::SetDataFolder(previous);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace holdout
