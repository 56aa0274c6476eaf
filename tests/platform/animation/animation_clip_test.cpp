/*
 * Checks how animation clips are parsed from JSON text, sampled onto a node tree and searched for
 * events. The sampling tests use PoseBuffer in a fixed order: SetRoot, Add for the clips of a
 * layer with their weights, EndLayer with the weight of that layer, then Apply, which is the step
 * that writes to the nodes. They share a small Root/Arm/Fore tree in an engine that runs no frames
 * here, so only the test and the pose change it. The plain AnimationClip tests need no nodes and
 * cover parse errors, event collection and length.
 */
#include "animation/animation_clip.h"

#include <gtest/gtest.h>

#include <map>

#include "animation/pose_buffer.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "scene/engine.h"
#include "scene/log.h"

namespace holdout {
namespace {

// Parses text that a test expects to be good and reports the parser's own message if it is not.
// The loader makes an empty sprite named after the path asked for, so sprite keys can be checked
// by name without picture files.
std::shared_ptr<AnimationClip> Clip(std::string_view text, std::string name = "Test") {
  std::string error;
  auto clip = AnimationClip::Parse(
      text, std::move(name),
      [](std::string_view path) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::string(path);
        return sprite;
      },
      &error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

class ClipSamplingTest : public ::testing::Test {
 protected:
  ClipSamplingTest() {
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::make_unique<SimulatedClock>(0)});
    root_ = engine_->CreateNode("Root");
    arm_ = engine_->CreateNode("Arm", root_);
    fore_ = engine_->CreateNode("Fore", arm_);
    renderer_ = fore_->AddComponent<SpriteRenderer>();
    // Counting starts from zero here, so the tests can compare the fault count with exact numbers.
    Log::ResetFaultCount();
  }

  std::unique_ptr<Engine> engine_;
  Node* root_ = nullptr;
  Node* arm_ = nullptr;
  Node* fore_ = nullptr;
  SpriteRenderer* renderer_ = nullptr;
};

TEST_F(ClipSamplingTest, WritesOnlyWhatIsKeyedAndInterpolatesByKind) {
  const auto clip = Clip(R"({
    "length": 1, "loop": true,
    "tracks": {
      "": {"position": [[0, [0, 0]], [1, [2, 4]]]},
      "Arm": {"rotation": {"step": [[0, 10], [0.5, 30]]}},
      "Arm/Fore": {"scale": [[0, 1], [1, [3, 5]]], "color": [[0, "#000000"], [1, "#ff0000"]],
                   "sprite": [[0, "textures/a/one"], [0.5, "textures/a/two"]], "active": [[0, true], [0.6, false]]}
    }
  })");
  root_->SetLocalPosition({9, 9, 7});
  root_->SetLocalScale({2, 2, 2});
  arm_->SetLocalPosition({1, 2, 3});
  arm_->SetLocalEuler({0, 180, 0});  // art turned round: clips turn it about z alone
  fore_->SetLocalScale({1, 1, 6});

  PoseBuffer pose;
  pose.SetRoot(root_);
  // At 0.75 of the second, linear keys stand three quarters of the way: position x from 0 to 2
  // gives 1.5, scale x from 1 to 3 gives 2.5. Sprite and active keys hold the last value reached,
  // from 0.5 and 0.6.
  pose.Add(*clip, 0.75f, 1);
  pose.EndLayer(1);
  pose.Apply();

  EXPECT_EQ(root_->LocalPosition(), Vec3(1.5f, 3, 7));  // z was not keyed
  EXPECT_EQ(root_->LocalScale(), Vec3(2, 2, 2));
  EXPECT_NEAR(arm_->LocalEuler().z, 30, 1e-3);  // stepped: the key before
  EXPECT_NEAR(arm_->LocalEuler().y, 180, 1e-3);
  EXPECT_EQ(arm_->LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(fore_->LocalScale(), Vec3(2.5f, 4, 6));
  EXPECT_NEAR(renderer_->GetColor().r, 0.75f, 1e-5);
  EXPECT_EQ(renderer_->GetColor().a, 1);
  ASSERT_TRUE(renderer_->GetSprite());
  EXPECT_EQ(renderer_->GetSprite()->name, "textures/a/two");
  EXPECT_FALSE(fore_->ActiveSelf());
  EXPECT_EQ(fore_->LocalRotation(), Quat(1, 0, 0, 0));
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(ClipSamplingTest, LayersAndWeightsBlend) {
  const auto low = Clip(R"({"tracks": {"Arm": {"rotation": [[0, 0]]}, "": {"position": [[0, [0, 0]]]}}})");
  const auto high = Clip(R"({"tracks": {"Arm": {"rotation": [[0, 80]]}}})");
  PoseBuffer pose;
  pose.SetRoot(root_);
  root_->SetLocalPosition({5, 5, 0});
  // Two clips sharing one layer, then a layer at half weight over it.
  pose.Add(*low, 0, 0.75f);
  // Within a layer the clips mix by weight: 0.75 of 0 degrees and 0.25 of 80 degrees make 20.
  pose.Add(*high, 0, 0.25f);
  pose.EndLayer(1);
  EXPECT_EQ(root_->LocalPosition(), Vec3(5, 5, 0));  // nothing is written before Apply
  // This layer has no position key, so the root keeps the result of the layer below: a quarter of
  // its own 5, which is 1.25.
  pose.Add(*high, 0, 1);
  pose.EndLayer(0.5f);
  pose.Apply();
  EXPECT_NEAR(arm_->LocalEuler().z, 50, 1e-3);  // 20 below, half way to 80
  // Keyed by a quarter of the layer's weight less, it keeps that share of the node's own value.
  EXPECT_EQ(root_->LocalPosition(), Vec3(1.25f, 1.25f, 0));
}

TEST_F(ClipSamplingTest, AMissingNodeOrRendererIsAFault) {
  // Two separate faults are expected: no node is called Leg, and Arm exists but has no
  // SpriteRenderer to take the colour.
  const auto clip =
      Clip(R"({"tracks": {"Leg": {"rotation": [[0, 5]]}, "Arm": {"color": [[0, "#ffffff"]]}}})");
  PoseBuffer pose;
  pose.SetRoot(root_);
  pose.Add(*clip, 0, 1);
  pose.EndLayer(1);
  pose.Apply();
  EXPECT_EQ(Log::FaultCount(), 2);
}

TEST(AnimationClipTest, BrokenTextNamesThePlace) {
  // Pairs of a broken text and a piece of the message it must give. None of them keys a sprite, so
  // Parse can go without a loader.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"tracks": {"Arm": {"spin": [[0, 1]]}}})", "tracks/Arm/spin"},
      {R"({"tracks": {"Arm": {"rotation": [[1, 0], [0.5, 2]]}}})", "back in time"},
      {R"({"tracks": {"Arm": {"position": [[0, [1, 2]], [1, [1, 2, 3]]]}}})", "as many numbers"},
      {R"({"tracks": {"Arm": {"color": [[0, "red"]]}}})", "tracks/Arm/color"},
      {R"({"events": [[0.5, "Hit", 1.5]]})", "whole number"},
      {R"({"Loop": true})", "\"Loop\""},
      {"{\"length\": ", ""},
  };
  for (const auto& [text, where] : cases) {
    std::string error;
    EXPECT_FALSE(AnimationClip::Parse(text, "Bad", nullptr, &error)) << text;
    EXPECT_NE(error.find(where), std::string::npos) << error;
  }
}

TEST(AnimationClipTest, EventsFireInOrderOnEveryPassAndNoneIsSkipped) {
  const auto clip =
      Clip(R"({"length": 1, "events": [[0.75, "B"], [0, "Start"], [0.25, "A", 3], [1, "End"]]})");
  struct Case {
    double from, to;
    bool loop;
    const char* expected;
  };
  // A range takes in its start and leaves out its end: B at 0.75 is absent from 0.3 to 0.75 and
  // present from 0.75 on. The clip's last moment is the exception. End at 1 belongs to the pass
  // that finishes there, so 0.9 to 1.0 raises it and 1.0 to 1.1 raises only Start of the next
  // pass.
  const Case cases[] = {
      {0, 0.3, false, "Start A"},
      {0.3, 0.75, false, ""},
      {0.75, 2, false, "B End"},
      {1, 3, false, ""},                                // a clip that has ended raises nothing more
      {0.5, 2.6, true, "B End Start A B End Start A"},  // one long frame over two ends of the loop
      {0.9, 1.0, true, "End"},
      {1.0, 1.1, true, "Start"},
  };
  for (const Case& c : cases) {
    std::vector<const ClipEvent*> met;
    clip->CollectEvents(c.from, c.to, c.loop, met);
    std::string names;
    for (const ClipEvent* event : met) names += (names.empty() ? "" : " ") + event->name;
    EXPECT_EQ(names, c.expected) << c.from << " to " << c.to;
  }
  // Events are kept in time order, not as written: A at 0.25 is written third but comes second.
  EXPECT_TRUE(clip->Events()[1].hasArgument);
  EXPECT_EQ(clip->Events()[1].argument, 3);
}

TEST(AnimationClipTest, LengthDefaultsToTheLastKeyOrEvent) {
  // The event at 0.6 is later than the last key at 0.4, so it sets the length. A length given in
  // the text wins, as 2 does below.
  EXPECT_EQ(Clip(R"({"tracks": {"A": {"rotation": [[0, 0], [0.4, 1]]}}, "events": [[0.6, "E"]]})")->Length(),
            0.6f);
  EXPECT_EQ(Clip(R"({"length": 2, "tracks": {"A": {"rotation": [[0, 0], [0.4, 1]]}}})")->Length(), 2.0f);
}

}  // namespace
}  // namespace holdout
