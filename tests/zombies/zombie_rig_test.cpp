// The humanoid zombie rig from the built data folder, run headless as the game runs it: its skins, its
// hit boxes on the animated limbs, its clips and the bone root that death drops.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animation/animation_clip.h"
#include "animation/bone_follower.h"
#include "animation/skeleton.h"
#include "animation/skeleton_data.h"
#include "app/components.h"
#include "graphics/camera.h"
#include "graphics/display.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "host/host.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {
namespace {

// Spawns the zombie template in a headless host, drives its skeleton through skins, clips and run
// frames, and checks sprites, limb positions and colliders. The fixture owns the host, so each
// test starts with its own engine run and a fault count of zero. Poses change when frames are run
// or the skeleton is stepped by hand, so a test sets a clip first, lets time pass and then reads
// bone positions. The last test writes pictures and is skipped unless an environment variable is
// set. This mask has bit 10 alone set, which limits the point queries below to that layer.
constexpr uint32_t kEnemyParts = 1u << 10;

/// Runs test code after each frame's animation.
class AfterPose final : public Component {
 public:
  static void Describe(Schema<AfterPose>&) {}
  std::function<void()> late;

 protected:
  // The check is needed because the component exists before its callback is assigned, and calling
  // an empty std::function throws.
  void LateUpdate() override {
    if (late) late();
  }
};

class ZombieRig : public ::testing::Test {
 protected:
  // The host member is built before this body runs, so components are registered with a host in
  // place, and anything logged while it started is cleared from the count the tests later compare
  // with 0.
  ZombieRig() {
    RegisterComponents();
    Log::ResetFaultCount();
  }

  // Returns null when the template does not load, which is why the tests assert on the result
  // before they use it.
  Node* Spawn(Vec3 position = {0, 0, 0}) {
    const std::shared_ptr<Template> rig = Resources::Load<Template>("Enemy/Rigs/Zombie");
    if (!rig) return nullptr;
    Node* zombie = rig->Instantiate();
    zombie->SetPosition(position);
    return zombie;
  }

  // Dereferences without a check, so the node must be non-null and carry a Skeleton.
  static Skeleton& SkeletonOf(Node* zombie) { return *zombie->GetComponent<Skeleton>(); }

  // Adding 0.5 before the cast rounds to the nearest frame. At 60 frames a second, 6.1 s could
  // come out as 365.9999 in float, which would truncate to 365 instead of 366.
  void Seconds(float seconds) { host_.RunFrames(static_cast<uint64_t>(seconds * Host::kFrameRate + 0.5f)); }

  Host host_{
      {.headless = true, .width = 1280, .height = 720, .dataFolder = HOLDOUT_DATA_FOLDER, .sound = false}};
};

TEST_F(ZombieRig, EverySkinDressesEveryPartFromItsOwnSheet) {
  Node* zombie = Spawn();
  ASSERT_TRUE(zombie);
  Skeleton& skeleton = SkeletonOf(zombie);
  const SkeletonData& data = *skeleton.Data();
  const std::pair<const char*, const char*> skins[] = {
      {"NormalZombie", "zombie"},        {"NormalZombieBurned", "zombie_burned"},
      {"ZombieCop", "zombie_cop"},       {"ZombieCopBurned", "zombie_cop_burned"},
      {"ZombieTaddix", "zombie_taddix"}, {"ZombieTaddixBurned", "zombie_taddix_burned"}};
  for (const auto& [skin, sheet] : skins) {
    ASSERT_TRUE(skeleton.SetSkin(skin)) << skin;
    for (int slot = 0; slot < skeleton.SlotCount(); ++slot) {
      const std::shared_ptr<Sprite>& sprite = skeleton.SlotRenderer(slot)->GetSprite();
      // Must stop here on null: if the load below failed as well, two null pointers would compare
      // equal and a missing sprite would pass.
      ASSERT_TRUE(sprite) << skin << " " << skeleton.SlotName(slot);
      const std::string own = fmt::format("textures/characters/{}/{}", sheet, skeleton.SlotAttachment(slot));
      // Compares pointers, not pixels, so it relies on a repeated load of one path giving the same
      // Sprite object.
      EXPECT_EQ(sprite, Resources::Load<Sprite>(own)) << skin << " " << skeleton.SlotName(slot);
    }
  }
  // Guards the loops above, which would pass without checking anything if the skeleton had no
  // slots.
  EXPECT_EQ(skeleton.SlotCount(), 14);
  // The names the skeletal kinds play; only the idle one may say "Idle".
  for (const char* name : {"Idle", "Walk", "Down", "Attack", "Flinch", "Death_Head", "Death_Normal",
                           "Death_BoomBack", "Death_BoomFront"}) {
    const std::shared_ptr<AnimationClip> clip = data.FindAnimation(name);
    ASSERT_TRUE(clip) << name;
    // Both sides are booleans: a clip found as "Walk" whose own name contained "Idle" gives true
    // against false and fails.
    EXPECT_EQ(clip->Name().find("Idle") != std::string::npos, std::string(name) == "Idle") << clip->Name();
  }
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(ZombieRig, HitBoxesRideTheLimbsTheyAreNamedForAsItWalksAndStrikesMirrored) {
  Node* zombie = Spawn({3, -2, 0});
  ASSERT_TRUE(zombie);
  Skeleton& skeleton = SkeletonOf(zombie);
  skeleton.SetFlipX(true);  // facing the gunner, as in play
  skeleton.SetAnimation(0, "Walk", true);
  // A point of each drawn part and the box that must hold it.
  struct Probe {
    const char* bone;
    Vec3 local;
    const char* box;
  };
  const Probe probes[] = {{"Figure/Torso/Head", {0.1f, 0.7f, 0}, "Head"},
                          {"Figure/Torso/Head", {0.45f, 0.35f, 0}, "Head"},  // the jaw
                          {"Figure/Torso", {0, 0.6f, 0}, "Body"},
                          {"Figure/Torso/ArmFront/ElFront/HandFront", {0, -0.15f, 0}, "ArmFront"},
                          {"Figure/Torso/ArmFront", {0, -0.4f, 0}, "ArmFront"},  // upper arm, near the elbow
                          {"Figure/Torso/ArmBack/ElBack/HandBack", {0, -0.15f, 0}, "ArmBack"},
                          {"Figure/LegFront", {0, -0.4f, 0}, "LegFront"},
                          {"Figure/LegFront/ShinFront", {0, 0, 0}, "LegFront"},  // the knee
                          {"Figure/LegBack/ShinBack", {0, 0, 0}, "LegBack"}};
  int frames = 0;
  std::vector<std::string> misses;
  // The callback holds references to this test's locals, so frames may run only while they are in
  // scope. Misses are gathered instead of asserted, so one bad pose yields a single failure with a
  // count and not one per frame.
  zombie->AddComponent<AfterPose>()->late = [&] {
    ++frames;
    for (const Probe& probe : probes) {
      const Vec2 point(zombie->Find(probe.bone)->TransformPoint(probe.local));
      const Collider* box = zombie->Find(std::string("HitBoxes/") + probe.box)->GetComponent<Collider>();
      // Asks the named box itself and not the physics world, so a neighbouring box that covers the
      // point cannot hide a miss.
      if (!box->OverlapPoint(point))
        misses.push_back(std::string(probe.box) + " misses " + probe.bone + " at frame " +
                         std::to_string(frames));
    }
  };
  Seconds(2);  // a whole walk
  // At half speed the next 2 s of frames cover 1 s of the clip.
  skeleton.SetTimeScale(0.5f);
  skeleton.SetAnimation(0, "Attack", true);
  Seconds(2);  // a whole strike at the pace the walkers play it
  // The streamed message is evaluated only on failure, so front() is never called on an empty
  // list.
  EXPECT_TRUE(misses.empty()) << misses.size() << " misses, the first: " << misses.front();
  // Proves that the callback ran: with no frames the list of misses would be empty too. Four
  // seconds at 60 frames a second would give 240.
  EXPECT_GT(frames, 200);
  // The mirrored zombie faces -x: its hands reach out to the left of its hip.
  EXPECT_LT(zombie->Find("Figure/Torso/ArmFront/ElFront/HandFront")->Position().x, 3);
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(ZombieRig, TheStrikeLandsOncePerPassAndEveryDeathEndsOnTheGround) {
  Node* zombie = Spawn();
  ASSERT_TRUE(zombie);
  Skeleton& skeleton = SkeletonOf(zombie);
  int blows = 0, passes = 0;
  skeleton.AddEventListener(
      [&](const TrackEntry&, const ClipEvent& event) { blows += event.name == "Event_Att"; });
  skeleton.AddCompleteListener([&](const TrackEntry& entry) { passes += entry.animation == "Attack"; });
  skeleton.SetTimeScale(0.5f);
  skeleton.SetAnimation(0, "Attack", true);
  // At half speed this is 3.05 s of clip time: three passes of a clip about 1 s long, with a
  // little over so that the third one completes.
  Seconds(6.1f);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(blows, 3);

  // Without this reset the 2 s given to each death would play only 1 s of its clip.
  skeleton.SetTimeScale(1);
  for (const char* death : {"Death_Head", "Death_Normal", "Death_BoomBack", "Death_BoomFront"}) {
    // Walking in between makes each death start from a moving pose and not from where the last one
    // left the body.
    skeleton.SetAnimation(0, "Walk", true);
    Seconds(0.5f);
    skeleton.SetAnimation(0, death, false);
    Seconds(2);
    const Vec3 head = zombie->Find("Figure/Torso/Head")->TransformPoint({0.08f, 0.6f, 0});
    const Vec3 hip = zombie->Find("Figure")->Position();
    const Vec3 neck = zombie->Find("Figure/Torso/Head")->Position();
    EXPECT_LT(head.y, 0.9f) << death;
    EXPECT_LT(hip.y, 0.6f) << death;
    // Neck and hip nearly level here and over 1 unit apart below mean a body stretched along the
    // ground. The absolute values accept a fall to either side.
    EXPECT_LT(std::abs(neck.y - hip.y), 0.5f) << death << ": lies flat";
    EXPECT_GT(std::abs(neck.x - hip.x), 1.0f) << death << ": lies flat";
  }
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(ZombieRig, ReleasingTheBoneRootDropsEveryHitBoxWhileTheFigurePlaysOn) {
  Node* zombie = Spawn();
  ASSERT_TRUE(zombie);
  auto* bones = zombie->GetComponent<BoneFollowerRoot>();
  ASSERT_TRUE(bones);
  std::vector<std::string> names;
  for (const Collider* collider : bones->Colliders()) names.push_back(collider->GetNode().Name());
  // The order counts as well as the names, since whole vectors are compared.
  EXPECT_EQ(names, (std::vector<std::string>{"Head", "Body", "ArmFront", "ArmBack", "LegFront", "LegBack"}));

  SkeletonOf(zombie).SetAnimation(0, "Walk", true);
  Seconds(0.2f);
  // Taken from the figure's bone and not from the hit box, so the point can still be worked out
  // once the boxes are gone.
  const Vec2 head(zombie->Find("Figure/Torso/Head")->TransformPoint({0.1f, 0.7f, 0}));
  // Without a hit here first, finding nothing after the release would prove nothing.
  ASSERT_TRUE(Physics::OverlapPoint(head, kEnemyParts));

  bones->ReleaseBones();
  // No frame is run between the release and this query, so the boxes must stop answering at once.
  // The emptied list and the missing node are checked after more frames.
  EXPECT_FALSE(Physics::OverlapPoint(head, kEnemyParts)) << "not even for the rest of the frame";
  Seconds(0.1f);
  EXPECT_TRUE(bones->Colliders().empty());
  EXPECT_FALSE(zombie->Find("HitBoxes"));
  const float turn = zombie->Find("Figure/Torso")->LocalEuler().z;
  Seconds(0.3f);
  EXPECT_NE(zombie->Find("Figure/Torso")->LocalEuler().z, turn) << "the figure goes on walking";
  // Worked out again because the head has moved with the walk since the first point was taken.
  const Vec2 stillHead(zombie->Find("Figure/Torso/Head")->TransformPoint({0.1f, 0.7f, 0}));
  EXPECT_FALSE(Physics::OverlapPoint(stillHead, kEnemyParts));
  EXPECT_EQ(Log::FaultCount(), 0);
}

/// `HOLDOUT_SCREENSHOTS=FOLDER` keeps a line-up of the three walkers in their poses, on the dusk road
/// at the game's scale, for a look against the art's standard.
TEST_F(ZombieRig, LineUp) {
  const char* folder = std::getenv("HOLDOUT_SCREENSHOTS");
  if (!folder) GTEST_SKIP() << "set HOLDOUT_SCREENSHOTS to keep the pictures";
  Node* eye = Engine::Get().CreateNode("Eye");
  eye->SetTag("MainCamera");
  eye->SetPosition({0, 0, -10});
  eye->AddComponent<Camera>()->SetOrthographicSize(10);
  const std::shared_ptr<Template> backdrop = Resources::Load<Template>("Backdrops/Dusk");
  ASSERT_TRUE(backdrop && backdrop->Instantiate());
  struct Pose {
    const char* skin;
    const char* animation;
    float at;  // seconds in
    bool flinch = false;
  };
  const std::vector<std::vector<Pose>> sheets = {{{"NormalZombie", "Idle", 0.6f},
                                                  {"ZombieCop", "Walk", 0.2f},
                                                  {"ZombieTaddix", "Walk", 1.2f},
                                                  {"NormalZombie", "Attack", 0.4f},
                                                  {"ZombieCop", "Attack", 0.58f},
                                                  {"ZombieTaddix", "Walk", 0.5f, true}},
                                                 {{"NormalZombie", "Death_Head", 0.3f},
                                                  {"ZombieCop", "Death_Normal", 0.5f},
                                                  {"ZombieTaddix", "Death_BoomBack", 0.3f},
                                                  {"NormalZombieBurned", "Death_Head", 1.5f},
                                                  {"ZombieCopBurned", "Death_Normal", 1.5f},
                                                  {"ZombieTaddixBurned", "Down", 0.2f}}};
  for (size_t sheet = 0; sheet < sheets.size(); ++sheet) {
    std::vector<Node*> zombies;
    // Six poses 5 apart run from 12.5 down to -12.5, centred on the camera at x 0. A seventh would
    // break the symmetry.
    float x = 12.5f;
    for (const Pose& pose : sheets[sheet]) {
      Node* zombie = Spawn({x, -5.6f, 0});
      x -= 5;
      Skeleton& skeleton = SkeletonOf(zombie);
      skeleton.SetSkin(pose.skin);
      skeleton.SetFlipX(true);
      // Clips with "Death" in their name play once and hold their end; the others, "Down" among
      // them, loop.
      skeleton.SetAnimation(0, pose.animation,
                            std::string(pose.animation).find("Death") == std::string::npos);
      // Advances the pose by hand, so each zombie reaches its own moment without any frame being
      // run for the rest.
      skeleton.Step(pose.at);
      if (pose.flinch) {
        // Goes on track 1, over the walk on track 0, and is stepped 0.05 s so that the flinch
        // shows.
        skeleton.SetAnimation(1, "Flinch", false);
        skeleton.Step(0.05f);
      }
      // Freezes the pose, or the frame run for the picture would move it on.
      skeleton.SetTimeScale(0);
      zombies.push_back(zombie);
    }
    // Asked for before the frame is run, so that this frame is drawn and can be saved afterwards.
    host_.GetDisplay().DrawNextFrame();
    host_.RunFrames(1);
    const std::filesystem::path file =
        std::filesystem::path(folder) / ("zombie_rig_" + std::to_string(sheet) + ".png");
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(host_.GetDisplay().SaveScreenshot(file));
    // Clears the row before the next sheet, which stands at the same places; the camera and
    // backdrop stay for both.
    for (Node* zombie : zombies) Engine::Get().DestroyImmediate(zombie);
  }
}

}  // namespace
}  // namespace holdout
