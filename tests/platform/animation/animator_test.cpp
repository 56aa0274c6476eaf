/*
 * Checks the Animator: how it moves between states, blends clips and layers, and raises clip
 * events. The tests share one controller with a Base layer and a Hurt overlay, running on a root
 * with one Arm child. They set parameters or call Play, advance a simulated clock frame by frame,
 * then read state names, the arm's angle and the events that EventLog wrote down. Each clip holds
 * the arm at one constant angle, so the measured angle tells which clips are mixed and in what
 * shares. The last test parses broken controllers without an engine.
 */
#include "animation/animator.h"

#include <gtest/gtest.h>

#include <map>

#include "animation/animation_clip.h"
#include "animation/animator_controller.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/schema.h"

namespace holdout {
namespace {

/// Answers the clip events of the test rig and writes them down.
class EventLog final : public Component {
 public:
  // Binds the event names used in the clips to these methods. Step takes the whole number given in
  // the clip's event, and Hit takes none.
  static void Describe(Schema<EventLog>& schema) {
    schema.Event("Step", &EventLog::Step).Event("Hit", &EventLog::Hit);
  }
  void Step(int foot) { seen.push_back("Step" + std::to_string(foot)); }
  void Hit() {
    // The entry is written before the callback runs, so Hit stays on record even when the callback
    // changes the animator's state.
    seen.push_back("Hit");
    if (onHit) onHit();
  }

  std::vector<std::string> seen;
  std::function<void()> onHit;
};

// Only Walk keys the root's position, so that channel shows what happens when the other side of a
// fade, or the layer above, has no key for it.
constexpr const char* kClips[][2] = {
    {"Idle", R"({"length": 1, "loop": true, "tracks": {"Arm": {"rotation": [[0, 0]]}}})"},
    {"Walk",
     R"({"length": 1, "loop": true, "tracks": {"Arm": {"rotation": [[0, 90]]}, "": {"position": [[0, [0, 1]]]}},
                 "events": [[0.25, "Step", 1], [0.75, "Step", 2]]})"},
    {"Attack", R"({"length": 0.5, "tracks": {"Arm": {"rotation": [[0, 10]]}}, "events": [[0.25, "Hit"]]})"},
    {"Dead", R"({"length": 1, "tracks": {"Arm": {"rotation": [[0, -90]]}}})"},
    {"AimDown", R"({"length": 1, "loop": true, "tracks": {"Arm": {"rotation": [[0, -45]]}}})"},
    {"AimUp", R"({"length": 1, "loop": true, "tracks": {"Arm": {"rotation": [[0, 45]]}}})"},
    {"Flinch", R"({"length": 0.5, "tracks": {"Arm": {"rotation": [[0, 30]]}}})"},
};

// The Aim clips are listed with the higher threshold first, so the blend must not depend on their
// order. Flinch sits in a layer of its own at full weight, and the None state there has no clip,
// which lets the Base layer show through.
constexpr const char* kController = R"({
  // Comments are welcome in controllers.
  "parameters": {"walk": false, "attack": "trigger", "die": "trigger", "aim": false, "up": 0.25, "flinch": "trigger"},
  "layers": {
    "Base": {
      "start": "Idle",
      "states": {
        "Idle": {"clip": "Idle", "transitions": [{"to": "Walk", "when": "walk", "fade": 0.2}, {"to": "Aim", "when": "aim"}]},
        "Walk": {"clip": "Walk", "transitions": [{"to": "Idle", "when": "!walk"}, {"to": "Attack", "when": "attack"}]},
        "Attack": {"clip": "Attack", "speed": 2, "transitions": [{"to": "Walk"}]},
        "Aim": {"blend": "up", "clips": [[0.49, "AimUp"], [0.01, "AimDown"]]},
        "Dead": {"clip": "Dead"}
      },
      "any": [{"to": "Dead", "when": "die"}]
    },
    "Hurt": {
      "weight": 1, "start": "None",
      "states": {"None": {}, "Flinch": {"clip": "Flinch", "transitions": [{"to": "None"}]}},
      "any": [{"to": "Flinch", "when": "flinch"}]
    }
  }
})";

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    // The clock moves into the engine, and clock_ keeps pointing at it so that Frames can advance
    // it.
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::move(clock_owner_)});
    AnimationSystem::Install(*engine_);
    ComponentTypes::Register<EventLog>("EventLog");
    for (const auto& [name, text] : kClips) {
      std::string error;
      clips_[name] = AnimationClip::Parse(text, name, nullptr, &error);
      EXPECT_TRUE(clips_[name]) << name << ": " << error;
    }
    std::string error;
    // The clips must be parsed before this, because the controller looks them up by path while it
    // is parsed. A path not in the map gives a null clip.
    controller_ = AnimatorController::Parse(
        kController, "Rig", [this](std::string_view path) { return clips_[std::string(path)]; }, &error);
    EXPECT_TRUE(controller_) << error;
    root_ = engine_->CreateNode("Zombie");
    arm_ = engine_->CreateNode("Arm", root_);
    events_ = root_->AddComponent<EventLog>();
    animator_ = root_->AddComponent<Animator>();
    animator_->SetController(controller_);
    Log::ResetFaultCount();
  }

  /// Runs whole frames of the engine, so the animation phase does the stepping.
  void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before the frame runs, so each frame sees exactly this much time pass.
      clock_->Advance(seconds);
      engine_->Frame();
    }
  }
  float ArmAngle() const {
    // Angles above 180 are turned into negative ones, so 315 reads as -45 and can be compared with
    // the keys.
    const float z = arm_->LocalEuler().z;
    return z > 180 ? z - 360 : z;
  }

  // The order of these two matters: clock_ takes its pointer from clock_owner_ before the
  // constructor moves the clock away.
  std::unique_ptr<SimulatedClock> clock_owner_ = std::make_unique<SimulatedClock>(0);
  SimulatedClock* clock_ = clock_owner_.get();
  std::unique_ptr<Engine> engine_;
  std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
  std::shared_ptr<AnimatorController> controller_;
  Node* root_ = nullptr;
  Node* arm_ = nullptr;
  EventLog* events_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, TransitionsOnBoolsTriggersClipEndAndFromAnyState) {
  Frames(1);
  EXPECT_EQ(animator_->CurrentStateName(), "Idle");

  // A trigger that no way out of Idle uses stays latched until one does.
  animator_->SetTrigger("attack");
  Frames(3);
  EXPECT_EQ(animator_->CurrentStateName(), "Idle");
  EXPECT_TRUE(animator_->GetBool("attack"));
  animator_->SetBool("walk", true);
  // The waiting trigger is not used until the fade of 12 frames is over. Had Attack begun on the
  // second frame, its 15 frames would have run out before the twentieth and Walk would be current
  // again.
  Frames(20);  // the fade in takes 0.2 s
  EXPECT_EQ(animator_->CurrentStateName(), "Attack");
  EXPECT_FALSE(animator_->GetBool("attack"));  // used up

  Frames(16);  // the attack lasts 0.25 s at speed 2, then goes back at its end
  EXPECT_EQ(animator_->CurrentStateName(), "Walk");
  // Walk ran for only about 0.2 s before the attack, short of its first Step at 0.25, so Hit comes
  // first.
  EXPECT_EQ(events_->seen.front(), "Hit");

  // The way back to Idle has no fade, so one frame is enough.
  animator_->SetBool("walk", false);
  Frames(1);
  EXPECT_EQ(animator_->CurrentStateName(), "Idle");

  // Unknown names change nothing; a bool set on a trigger sets it.
  animator_->SetBool("nothing", true);
  animator_->SetFloat("nothing", 2);
  animator_->SetTrigger("nothing");
  EXPECT_FALSE(animator_->GetBool("nothing"));
  EXPECT_FALSE(animator_->HasParameter("nothing"));
  animator_->SetBool("die", true);
  Frames(1);
  EXPECT_EQ(animator_->CurrentStateName(), "Dead");
  Frames(5);
  EXPECT_EQ(animator_->CurrentStateName(), "Dead");  // no way from Dead to itself
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(AnimatorTest, CrossFadeBlendsAndReportsTheDestinationAtOnce) {
  Frames(1);
  animator_->SetBool("walk", true);
  // This frame takes the transition and adds no fade time, so the five frames that follow make
  // exactly 5/12 of the 0.2 s.
  Frames(1);
  EXPECT_TRUE(animator_->IsInTransition());
  EXPECT_EQ(animator_->CurrentClipName(), "Walk");
  EXPECT_EQ(animator_->CurrentStateName(), "Walk");
  Frames(5);  // 5 of 12 frames into the fade, from 0 to 90 degrees
  EXPECT_NEAR(ArmAngle(), 37.5f, 0.01f);
  // Idle keys no position: the fade starts from the node's own.
  EXPECT_NEAR(root_->LocalPosition().y, 5.0f / 12, 0.01f);
  Frames(7);
  EXPECT_FALSE(animator_->IsInTransition());
  EXPECT_NEAR(ArmAngle(), 90, 1e-3);
}

TEST_F(AnimatorTest, ABlendByAFloatReachesBothEnds) {
  animator_->SetBool("aim", true);
  Frames(1);
  ASSERT_EQ(animator_->CurrentStateName(), "Aim");
  // The value 0.25 lies midway between the thresholds 0.01 and 0.49, so -45 and 45 cancel out to
  // 0. Values outside the thresholds hold the nearest end and are not extrapolated.
  const std::pair<float, float> cases[] = {{0.01f, -45}, {0.25f, 0}, {0.49f, 45}, {-1, -45}, {2, 45}};
  for (const auto& [up, angle] : cases) {
    animator_->SetFloat("up", up);
    Frames(1);
    EXPECT_NEAR(ArmAngle(), angle, 1e-3) << up;
  }
  // At 0.4 AimUp has 0.39 of the 0.48 range, about 81 percent, so the heavier clip gives the name.
  animator_->SetFloat("up", 0.4f);
  EXPECT_EQ(animator_->CurrentClipName(), "AimUp");
}

TEST_F(AnimatorTest, AFlinchOnTheOverlayLiesOverTheWalk) {
  // The bool must be true as well, or the !walk condition would take Walk straight back to Idle.
  // Play enters the state directly, without the fade from Idle.
  animator_->SetBool("walk", true);
  animator_->Play("Walk");
  Frames(2);
  animator_->SetTrigger("flinch");
  Frames(1);
  EXPECT_EQ(animator_->CurrentStateName(1), "Flinch");
  EXPECT_EQ(animator_->CurrentStateName(0), "Walk");
  EXPECT_NEAR(ArmAngle(), 30, 1e-3);               // the overlay's key
  EXPECT_NEAR(root_->LocalPosition().y, 1, 1e-3);  // the walk's, which the flinch does not key
  // Flinch lasts 0.5 s, which is 30 frames, and one more is allowed for the change to None.
  Frames(31);
  EXPECT_EQ(animator_->CurrentStateName(1), "None");
  EXPECT_NEAR(ArmAngle(), 90, 1e-3);
}

TEST_F(AnimatorTest, EventsFireInOrderInALongFrameAndAHandlerMayChangeTheState) {
  animator_->SetBool("walk", true);
  animator_->Play("Walk");
  Frames(1, 0.05);
  // The engine caps a frame at 0.1 s, so a long step is driven by hand: 2.3 s at once.
  animator_->Step(2.3f);
  EXPECT_EQ(events_->seen, (std::vector<std::string>{"Step1", "Step2", "Step1", "Step2", "Step1"}));

  events_->seen.clear();
  animator_->SetBool("walk", false);
  // The handler changes the state while the animator is still in the middle of its step.
  events_->onHit = [this] { animator_->Play("Idle"); };
  animator_->Play("Attack");
  // Hit at 0.25 of the clip comes after 0.125 s at speed 2, on about the eighth frame. Attack
  // would not end by itself before 15 frames, and then goes to Walk, so Idle here can only come
  // from the handler.
  Frames(10);
  EXPECT_EQ(events_->seen, std::vector<std::string>{"Hit"});
  EXPECT_EQ(animator_->CurrentStateName(), "Idle");
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(AnimatorTest, AnEventThatNothingAnswersIsAFault) {
  Node* bare = engine_->CreateNode("Bare");
  // With an Arm present the rotation track finds its node, so the one fault counted is the Hit
  // that no component answers.
  engine_->CreateNode("Arm", bare);
  Animator* animator = bare->AddComponent<Animator>();
  animator->SetController(controller_);
  animator->Play("Attack");
  // These 12 frames are 0.2 s: past Hit at 0.125 s and short of the attack's end at 0.25 s.
  Frames(12);
  EXPECT_EQ(Log::FaultCount(), 1);
}

TEST_F(AnimatorTest, HidingResetsStatesAndParameters) {
  animator_->SetBool("walk", true);
  animator_->SetFloat("up", 0.4f);
  Frames(30);
  ASSERT_EQ(animator_->CurrentStateName(), "Walk");
  root_->SetActive(false);
  Frames(1);
  root_->SetActive(true);
  // No frame runs between showing the node and these checks, so the reset must be complete by then
  // and cannot wait for the next step. The parameters return to the controller's defaults, not to
  // zero: up is 0.25 again.
  EXPECT_EQ(animator_->CurrentStateName(), "Idle");
  EXPECT_FALSE(animator_->GetBool("walk"));
  EXPECT_FLOAT_EQ(animator_->GetFloat("up"), 0.25f);
  EXPECT_FLOAT_EQ(animator_->NormalizedTime(), 0);
}

TEST(AnimatorControllerTest, BrokenTextNamesThePlace) {
  const auto clip = AnimationClip::Parse(R"({"length": 1})", "A", nullptr);
  // Knows a single clip, A, and answers null for other paths, which is how the first case gets its
  // missing clip.
  const auto clips = [&](std::string_view path) { return path == "A" ? clip : nullptr; };
  // Each text has one mistake and is paired with the part of the message that names it. A float
  // cannot be a condition without a comparison, a blend needs a float parameter, and a controller
  // without layers is refused.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"layers": {"Base": {"states": {"A": {"clip": "B"}}}}})", "layers/Base/A/clip: no clip \"B\""},
      {R"({"layers": {"Base": {"states": {"A": {"transitions": [{"to": "C"}]}}}}})", "no state \"C\""},
      {R"({"parameters": {"up": 0}, "layers": {"Base": {"states": {"A": {"transitions": [{"to": "A", "when": "up"}]}}}}})",
       "compare a float"},
      {R"({"layers": {"Base": {"states": {"A": {"transitions": [{"to": "A", "when": "walk"}]}}}}})",
       "no parameter \"walk\""},
      {R"({"parameters": {"b": false}, "layers": {"Base": {"states": {"A": {"blend": "b", "clips": [[0, "A"]]}}}}})",
       "no float parameter"},
      {R"({"layers": {}})", "layers"},
  };
  for (const auto& [text, where] : cases) {
    std::string error;
    EXPECT_FALSE(AnimatorController::Parse(text, "Bad", clips, &error)) << text;
    EXPECT_NE(error.find(where), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace holdout
