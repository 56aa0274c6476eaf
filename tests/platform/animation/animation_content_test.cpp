/*
 * Checks that clips, controllers, skeletons and templates work together when they are loaded from
 * files by path. The fixture first installs the animation system and registers the components,
 * then writes a waving clip with a controller and a skeleton that both refer to it. One test
 * builds a template whose Animator and Skeleton play that same clip on two separate Body/Arm
 * branches. The other loads broken files and looks for the file name and the place in the logged
 * faults.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "animation/animation_clip.h"
#include "animation/animation_components.h"
#include "animation/animation_system.h"
#include "animation/animator.h"
#include "animation/animator_controller.h"
#include "animation/skeleton.h"
#include "graphics/graphics.h"
#include "platform/resources/engine_fixture.h"
#include "resources/template.h"

namespace holdout {
namespace {

class AnimationContentTest : public EngineFixture {
 protected:
  AnimationContentTest() {
    AnimationSystem::Install(*engine_);
    RegisterGraphicsComponents();
    RegisterAnimationComponents();
    Write("Clips/Waver/Wave.clip.json", R"({
      "length": 1, "loop": true,
      "tracks": {"Body/Arm": {"rotation": [[0, 0], [0.5, 60], [1, 0]]}}
    })");
    // The way to Wave starts from any state and its condition is a bool that stays true. The clip
    // can only play on if this way does not enter Wave again while Wave is current.
    Write("Rigs/Waver.controller.json", R"({
      "parameters": {"wave": false},
      "layers": {"Base": {"states": {"Still": {}, "Wave": {"clip": "Clips/Waver/Wave"}},
                          "any": [{"to": "Wave", "when": "wave"}]}}
    })");
    Write("Rigs/Waver.skeleton.json",
          R"({"animations": {"Wave": "Clips/Waver/Wave"}, "slots": {"Arm": "Body/Arm"}})");
  }
};

TEST_F(AnimationContentTest, TemplatesNameControllersSkeletonsAndBones) {
  Write("Enemy/Waver.json", R"({
    "Animator": {"controller": "Rigs/Waver", "speed": 2},
    "children": {
      "Body": {"children": {"Arm": {"SpriteRenderer": {}}}},
      "Puppet": {
        "Skeleton": {"data": "Rigs/Waver", "animation": "Wave"},
        "children": {"Body": {"children": {"Arm": {"SpriteRenderer": {}}}}}
      },
      "ArmBox": {"BoneFollower": {"bone": "Puppet/Body/Arm"}}
    }
  })");
  const auto waver = Resources::Load<Template>("Enemy/Waver");
  ASSERT_TRUE(waver) << LastFault();
  Node* node = waver->Instantiate();
  auto* animator = node->GetComponent<Animator>();
  ASSERT_TRUE(animator && animator->Controller());
  animator->SetBool("wave", true);
  // The 15 frames left make 0.25 s, doubled to 0.5 s of clip time, which is exactly the 60 degree
  // peak.
  Frames(16);  // the first frame leaves the still state; then a quarter second at double speed
  EXPECT_EQ(animator->CurrentClipName(), "Wave");
  EXPECT_NEAR(node->Find("Body/Arm")->LocalEuler().z, 60, 1e-3);

  Node* puppetArm = node->Find("Puppet/Body/Arm");
  EXPECT_EQ(node->Find("Puppet")->GetComponent<Skeleton>()->CurrentAnimationName(), "Wave");
  EXPECT_GT(puppetArm->LocalEuler().z, 1);
  EXPECT_EQ(node->Find("ArmBox")->Position(), puppetArm->Position());
  EXPECT_EQ(Log::FaultCount(), 0) << LastFault();
}

TEST_F(AnimationContentTest, ABrokenFileIsAFaultNamingItAndThePlace) {
  // Searches the whole list of faults and not just the last, so the expected one is found even if
  // a load logs several.
  const auto logged = [this](std::string_view text) {
    return std::any_of(faults_.begin(), faults_.end(),
                       [&](const std::string& fault) { return fault.find(text) != std::string::npos; });
  };
  Write("Clips/Bad.clip.json", R"({"tracks": {"Arm": {"rotation": [[0, "up"]]}}})");
  EXPECT_FALSE(Resources::Load<AnimationClip>("Clips/Bad"));
  EXPECT_TRUE(logged("Bad.clip.json: tracks/Arm/rotation")) << LastFault();
  // Clips/None is never written, so the controller is well formed JSON and fails only on the clip
  // it refers to.
  Write("Rigs/Bad.controller.json", R"({"layers": {"Base": {"states": {"A": {"clip": "Clips/None"}}}}})");
  EXPECT_FALSE(Resources::Load<AnimatorController>("Rigs/Bad"));
  EXPECT_TRUE(logged("Bad.controller.json: layers/Base/A/clip")) << LastFault();
}

}  // namespace
}  // namespace holdout
