#include "animation/skeleton.h"

#include <gtest/gtest.h>

#include <map>

#include "animation/animation_clip.h"
#include "animation/bone_follower.h"
#include "animation/skeleton_data.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "scene/engine.h"
#include "scene/log.h"

namespace holdout {
namespace {

constexpr const char* kClips[][2] = {
    {"Walk", R"({"length": 1, "tracks": {"Hip/Leg": {"rotation": [[0, -20], [0.5, 20], [1, -20]]}},
                 "events": [[0.5, "Step"]]})"},
    {"Attack", R"({"length": 0.5, "tracks": {"Hip": {"position": [[0, [0, 0]], [0.5, [1, 0]]]}},
                   "events": [[0.25, "Att"]]})"},
    {"Nod",
     R"({"length": 1, "tracks": {"Head": {"rotation": [[0, 15]]}, "Hip": {"position": [[0, [0, 5]]]}}})"},
    {"Bald", R"({"length": 1, "tracks": {"Head": {"attachment": [[0, "head"], [0.5, "bald"]]}}})"},
};

constexpr const char* kSkeleton = R"({
  "animations": {"Walk": "Walk", "Attack": "Attack", "Nod": "Nod", "Bald": "Bald"},
  "slots": {"Head": ["Head", "head"], "Leg": "Hip/Leg"},
  "skins": {
    "default": {"Head": {"head": "textures/z/head", "bald": "textures/z/bald"}, "Leg": {"leg": "textures/z/leg"}},
    "Cop": {"Head": {"head": "textures/cop/head"}}
  }
})";

class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() {
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::move(clockOwner_)});
    AnimationSystem::Install(*engine_);
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    for (const auto& [name, text] : kClips) clips[name] = AnimationClip::Parse(text, name, nullptr);
    std::string error;
    data_ = SkeletonData::Parse(
        kSkeleton, "Zombie", [&](std::string_view path) { return clips[std::string(path)]; },
        [](std::string_view path) {
          auto sprite = std::make_shared<Sprite>();
          sprite->name = std::string(path);
          return sprite;
        },
        &error);
    EXPECT_TRUE(data_) << error;
    root_ = engine_->CreateNode("Zombie");
    hip_ = engine_->CreateNode("Hip", root_);
    leg_ = engine_->CreateNode("Leg", hip_);
    head_ = engine_->CreateNode("Head", root_);
    head_->AddComponent<SpriteRenderer>();
    leg_->AddComponent<SpriteRenderer>();
    skeleton_ = root_->AddComponent<Skeleton>();
    skeleton_->SetData(data_);
    skeleton_->AddStartListener([this](const TrackEntry& e) { journal_.push_back("start " + e.animation); });
    skeleton_->AddCompleteListener(
        [this](const TrackEntry& e) { journal_.push_back("complete " + e.animation); });
    skeleton_->AddEndListener([this](const TrackEntry& e) { journal_.push_back("end " + e.animation); });
    skeleton_->AddEventListener([this](const TrackEntry& e, const ClipEvent& event) {
      journal_.push_back(event.name + " " + e.animation);
    });
    Log::ResetFaultCount();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock_->Advance(0.05);
      engine_->Frame();
    }
  }
  std::string HeadSprite() const {
    const auto& sprite = head_->GetComponent<SpriteRenderer>()->GetSprite();
    return sprite ? sprite->name : "";
  }

  std::unique_ptr<SimulatedClock> clockOwner_ = std::make_unique<SimulatedClock>(0);
  SimulatedClock* clock_ = clockOwner_.get();
  std::unique_ptr<Engine> engine_;
  std::shared_ptr<SkeletonData> data_;
  Node* root_ = nullptr;
  Node* hip_ = nullptr;
  Node* leg_ = nullptr;
  Node* head_ = nullptr;
  Skeleton* skeleton_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_F(SkeletonTest, QueuedEntriesFollowAndEveryPassCompletes) {
  skeleton_->SetAnimation(0, "Attack", false);
  skeleton_->AddAnimation(0, "Walk", true, 0);
  Frames(1);
  EXPECT_EQ(skeleton_->CurrentAnimationName(), "Attack");
  Frames(9);  // 0.5 s: the attack ends and the walk takes over
  EXPECT_EQ(skeleton_->CurrentAnimationName(), "Walk");
  // Each pass of the loop completes, after its own events.
  skeleton_->Step(2.0f);
  EXPECT_EQ(journal_, (std::vector<std::string>{"start Attack", "Att Attack", "complete Attack", "end Attack",
                                                "start Walk", "Step Walk", "complete Walk", "Step Walk",
                                                "complete Walk"}));
  skeleton_->ClearTrack(0);
  Frames(1);
  EXPECT_EQ(journal_.back(), "end Walk");
  EXPECT_EQ(skeleton_->CurrentAnimationName(), "");
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(SkeletonTest, DelaysTimeScaleAndTracksOverTrackZero) {
  skeleton_->AddAnimation(0, "Walk", true, 0.2f);  // waits on an empty track
  skeleton_->SetTimeScale(2);
  Frames(1);
  EXPECT_TRUE(journal_.empty());
  Frames(1);  // 0.2 s of skeleton time have passed
  EXPECT_EQ(journal_, std::vector<std::string>{"start Walk"});
  skeleton_->Step(0.125f);  // a quarter pass at double speed: the leg swings from -20 to 0
  EXPECT_NEAR(leg_->LocalEuler().z, 0, 1e-3);

  skeleton_->SetAnimation(1, "Nod", true);
  hip_->SetLocalPosition({0, 0, 0});
  Frames(1);
  EXPECT_NEAR(head_->LocalEuler().z, 15, 1e-3);
  EXPECT_EQ(hip_->LocalPosition(), Vec3(0, 5, 0));
  EXPECT_NE(leg_->LocalEuler().z, 0);  // track 0 still walks the leg, which track 1 does not key
}

TEST_F(SkeletonTest, ANewEntryFadesInOverItsMix) {
  skeleton_->SetAnimation(0, "Attack", true);  // keeps the hip at y 0
  Frames(1);
  skeleton_->SetDefaultMix(0.2f);
  skeleton_->SetAnimation(0, "Nod", true);  // puts it at y 5
  Frames(2);
  EXPECT_NEAR(hip_->LocalPosition().y, 2.5f, 1e-3);
  EXPECT_EQ(journal_.back(), "start Nod");  // the attack has not ended while it fades out
  Frames(2);
  EXPECT_NEAR(hip_->LocalPosition().y, 5, 1e-3);
  EXPECT_EQ(journal_.back(), "end Attack");
}

TEST_F(SkeletonTest, AListenerMaySetTheAnimationInsideItsCall) {
  skeleton_->AddCompleteListener([this](const TrackEntry& e) {
    if (e.animation == "Attack") skeleton_->SetAnimation(0, "Walk", true);
  });
  int hits = 0;
  const int once = skeleton_->AddEventListener([&](const TrackEntry&, const ClipEvent&) { ++hits; });
  skeleton_->SetAnimation(0, "Attack", false);
  Frames(12);
  EXPECT_EQ(skeleton_->CurrentAnimationName(), "Walk");
  EXPECT_EQ(hits, 1);
  Frames(10);
  EXPECT_EQ(hits, 2);  // the walk's step, half a second after the attack completed
  skeleton_->RemoveListener(once);
  Frames(20);
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(SkeletonTest, SkinsAndAttachments) {
  EXPECT_EQ(HeadSprite(), "textures/z/head");  // the set-up attachment of the slot
  EXPECT_EQ(skeleton_->SlotSetupAttachment(skeleton_->FindSlot("Head")), "head");
  EXPECT_TRUE(skeleton_->SetSkin("Cop"));
  EXPECT_EQ(HeadSprite(), "textures/cop/head");
  EXPECT_TRUE(skeleton_->SetAttachment("Head", "bald"));  // not in Cop: taken from the default skin
  EXPECT_EQ(HeadSprite(), "textures/z/bald");
  EXPECT_EQ(skeleton_->SlotAttachment(skeleton_->FindSlot("Head")), "bald");
  EXPECT_TRUE(skeleton_->SetAttachment("Head", ""));
  EXPECT_EQ(HeadSprite(), "");

  // A skin put together in code, from attachments of others.
  auto mixed = std::make_shared<Skin>("Mixed");
  mixed->CopyFrom(*skeleton_->FindSkin("default"));
  mixed->Set(skeleton_->FindSlot("Head"),
             *skeleton_->FindSkin("Cop")->Find(skeleton_->FindSlot("Head"), "head"));
  skeleton_->SetSkin(mixed);
  EXPECT_TRUE(skeleton_->SetAttachment("Head", "head"));
  EXPECT_EQ(HeadSprite(), "textures/cop/head");

  // Clips show attachments by name through the skin.
  skeleton_->SetAnimation(0, "Bald", true);
  Frames(11);
  EXPECT_EQ(HeadSprite(), "textures/z/bald");
  EXPECT_EQ(Log::FaultCount(), 0);

  EXPECT_FALSE(skeleton_->SetSkin("Clown"));
  EXPECT_FALSE(skeleton_->SetAttachment("Head", "hat"));
  EXPECT_FALSE(skeleton_->SetAnimation(0, "Dance", true));
  EXPECT_EQ(Log::FaultCount(), 3);
}

/// Writes down, after the animation phase, how far its follower is from the bone.
class FollowProbe final : public Component {
 public:
  Node* follower = nullptr;
  Node* bone = nullptr;
  float distance = -1;

 protected:
  void LateUpdate() override { distance = glm::length(follower->Position() - bone->Position()); }
};

TEST_F(SkeletonTest, ABoneFollowerIsOnTheBoneInTheSameFrameMirroredOrNot) {
  Node* box = engine_->CreateNode("LegBox");
  box->SetLocalPosition({0, 0, 2});
  auto* follower = box->AddComponent<BoneFollower>();
  follower->SetBone(leg_);
  auto* probe = engine_->CreateNode("Probe")->AddComponent<FollowProbe>();
  probe->follower = box;
  probe->bone = leg_;
  root_->SetLocalPosition({3, 1, 0});
  leg_->SetLocalPosition({0, -1, 0});
  hip_->SetLocalPosition({0.5f, 0, 0});
  skeleton_->SetAnimation(0, "Attack", true);  // moves the hip from frame to frame

  for (const bool flip : {false, true}) {
    skeleton_->SetFlipX(flip);
    Frames(3);
    const Vec3 bone = leg_->Position();
    EXPECT_NEAR(box->Position().x, bone.x, 1e-4) << flip;
    EXPECT_NEAR(box->Position().y, bone.y, 1e-4) << flip;
    EXPECT_EQ(box->Position().z, 2);
    EXPECT_NEAR(probe->distance, 2, 1e-4);  // only the kept depth apart
    // The box turns and mirrors with the leg: a point on it lands where the same point on the leg does.
    const Vec3 onBox = box->TransformPoint({1, 0.5f, 0});
    const Vec3 onLeg = leg_->TransformPoint({1, 0.5f, 0});
    EXPECT_NEAR(onBox.x, onLeg.x, 1e-4) << flip;
    EXPECT_NEAR(onBox.y, onLeg.y, 1e-4) << flip;
  }
  EXPECT_LT(leg_->Position().x, root_->Position().x);  // flipped, the hip's offset is on the left
}

}  // namespace
}  // namespace holdout
