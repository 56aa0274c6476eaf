// The animator-driven zombie rig from the built data folder: its controller answers the parameters the
// animator-driven kinds set, and its clips raise the events they expect, at the moments they expect.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "animation/animator.h"
#include "app/components.h"
#include "graphics/camera.h"
#include "graphics/display.h"
#include "graphics/sprite_renderer.h"
#include "host/host.h"
#include "physics/box_collider.h"
#include "physics/hinge_joint.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {
namespace {

/// Stands in for a kind's event relay: counts each event and answers them as the kinds do, clearing
/// "hit" and "kickback" at their ends and "airborn"'s landing.
class Relay final : public Component {
 public:
  // The names bound here must match the events the clips raise; a clip event without a handler
  // counts as a fault, and the fixture's destructor expects none.
  static void Describe(Schema<Relay>& schema) {
    schema.Event("Attack", &Relay::Attack)
        .Event("AttackEnd", &Relay::AttackEnd)
        .Event("PlayWeaponAttackSound", &Relay::PlayWeaponAttackSound)
        .Event("OnLand", &Relay::OnLand)
        .Event("HitEnd", &Relay::HitEnd)
        .Event("KickHitEnd", &Relay::KickHitEnd)
        .Event("DieEnd", &Relay::DieEnd);
  }
  // Calls so far, by event name. Reading a name not yet heard inserts it with 0, so a test can
  // compare against 0 directly.
  std::map<std::string, int> heard;

 private:
  // Looks on the relay's own node, so the relay has to sit beside the Animator, on "Body".
  Animator& Anim() const { return *GetNode().GetComponent<Animator>(); }
  void Attack() { ++heard["Attack"]; }
  void AttackEnd() { ++heard["AttackEnd"]; }
  void PlayWeaponAttackSound() { ++heard["PlayWeaponAttackSound"]; }
  void OnLand() { ++heard["OnLand"]; }
  // Clearing the flag here is what lets a test set "hit" again and get a fresh flinch.
  void HitEnd() {
    ++heard["HitEnd"];
    Anim().SetBool("hit", false);
  }
  void KickHitEnd() {
    ++heard["KickHitEnd"];
    Anim().SetBool("kickback", false);
  }
  void DieEnd() { ++heard["DieEnd"]; }
};

// Each test gets its own host and a fresh rig, drives the animator by parameters, lets time pass
// with Seconds, then reads state names, clip names and the relay's counts.
class ZombieAnimator : public ::testing::Test {
 protected:
  ZombieAnimator() {
    // Component types are registered before the template that uses them is loaded, and Relay
    // before it is added. The fault count is reset afterwards, so it covers the rig's loading and
    // the test itself.
    RegisterComponents();
    ComponentTypes::Register<Relay>("Relay");
    Log::ResetFaultCount();
    const std::shared_ptr<Template> rig = Resources::Load<Template>("Enemy/Rigs/ZombieAnimated");
    zombie_ = rig->Instantiate();
    // The fixture builds no ground, so with gravity on the root body would fall while the clips
    // play.
    zombie_->GetComponent<Rigidbody>()->SetGravityScale(0);
    Node* body = zombie_->Find("Body");
    animator_ = body->GetComponent<Animator>();
    relay_ = body->AddComponent<Relay>();
  }
  ~ZombieAnimator() override {
    EXPECT_EQ(Log::FaultCount(), 0) << "an event nobody answers, or a broken clip";
  }

  // Adding 0.5 before the cast rounds to the nearest frame instead of cutting down: at 60 frames a
  // second, 0.1 s gives 6.5 and so 6 frames, even if the product lands slightly under 6.
  void Seconds(float seconds) { host_.RunFrames(static_cast<uint64_t>(seconds * Host::kFrameRate + 0.5f)); }
  std::string_view Clip(int layer = 0) const { return animator_->CurrentClipName(layer); }

  Host host_{
      {.headless = true, .width = 320, .height = 180, .dataFolder = HOLDOUT_DATA_FOLDER, .sound = false}};
  Node* zombie_ = nullptr;
  Animator* animator_ = nullptr;
  Relay* relay_ = nullptr;
};

TEST_F(ZombieAnimator, GaitsAndTheStrikeFollowTheParametersAndAFlinchCutsNoStrikeShort) {
  ASSERT_TRUE(animator_ && animator_->Controller());
  Seconds(0.1f);
  EXPECT_EQ(Clip(), "ZombieIdle");
  // "run" and "patrol" together select Walk; dropping "patrol" while "run" stays set selects Run.
  animator_->SetBool("run", true);
  animator_->SetBool("patrol", true);
  Seconds(0.5f);
  EXPECT_EQ(animator_->CurrentStateName(), "Walk");
  animator_->SetBool("patrol", false);  // raging
  Seconds(0.5f);
  EXPECT_EQ(animator_->CurrentStateName(), "Run");

  animator_->SetBool("attack", true);
  Seconds(0.5f);
  EXPECT_EQ(Clip(), "ZombieStrike");
  // Hits while striking flinch on their own layer: every pass still lands its blow and ends.
  for (int i = 0; i < 4; ++i) {
    // Half a second must be enough for the flinch to end and the relay to clear "hit". If it were
    // still set, the next pass would change nothing and fewer than four ends would be heard.
    animator_->SetBool("hit", true);
    Seconds(0.5f);
  }
  EXPECT_EQ(relay_->heard["HitEnd"], 4);
  EXPECT_EQ(Clip(), "ZombieStrike");
  // The strike has been on for 2.5 s by now (0.5 + 4 × 0.5), time for two full passes. The sound
  // below has only a lower bound, since a third pass may already have begun its wind-up.
  EXPECT_EQ(relay_->heard["Attack"], 2);
  EXPECT_EQ(relay_->heard["AttackEnd"], 2);
  EXPECT_GE(relay_->heard["PlayWeaponAttackSound"], 2) << "the wind-up, before each blow";
  animator_->SetBool("attack", false);
  Seconds(0.3f);
  EXPECT_EQ(animator_->CurrentStateName(), "Run");
}

TEST_F(ZombieAnimator, ATakeOffLandsIntoTheIdleAndAKnockBackEnds) {
  // "jump" starts the take-off, while "airborn" holds the airborne state until it is cleared; the
  // landing that follows raises OnLand.
  animator_->SetTrigger("jump");
  animator_->SetBool("airborn", true);
  Seconds(0.5f);
  EXPECT_EQ(animator_->CurrentStateName(), "Airborne");
  animator_->SetBool("airborn", false);
  Seconds(0.6f);
  EXPECT_EQ(relay_->heard["OnLand"], 1);
  EXPECT_NE(Clip().find("Idle"), std::string_view::npos) << "the stuck-landing check waits for it";

  // The test never clears "kickback" itself: the relay does so on KickHitEnd, and that lets the
  // rig return to its idle within the second.
  animator_->SetBool("kickback", true);
  Seconds(1);
  EXPECT_EQ(relay_->heard["KickHitEnd"], 1);
  EXPECT_EQ(Clip(), "ZombieIdle");
}

TEST_F(ZombieAnimator, EveryDeathEndsWithTheBodyGoingLoose) {
  for (const char* death : {"die", "die2", "dieKickback", "dieKickforward", "dieBurning", "dieBurning2"}) {
    // One rig plays all six deaths, so the animator and the counts both start over; otherwise the
    // second death would find DieEnd already at 1.
    animator_->Reset();
    relay_->heard.clear();
    animator_->SetBool("run", true);
    animator_->SetBool("patrol", true);
    Seconds(0.4f);
    animator_->SetTrigger(death);
    // The flinch is requested in the same frame as the death and must neither replace it nor keep
    // DieEnd from coming.
    animator_->SetBool("hit", true);  // the killing shot
    Seconds(1);
    // Matches both burning deaths. They stay in their first phase until "diePhase2" is set, while
    // the other four run on for 3 s in all.
    if (std::string(death).find("Burning") != std::string::npos) {
      EXPECT_EQ(relay_->heard["DieEnd"], 0) << death << ": it burns first";
      animator_->SetTrigger("diePhase2");
    }
    Seconds(2);
    EXPECT_EQ(relay_->heard["DieEnd"], 1) << death;
  }
}

TEST_F(ZombieAnimator, TheHiddenRagdollHoldsAHingedPieceForEveryDrawnPartAndFallsInOnePiece) {
  Node* holder = zombie_->Find("Ragdoll");
  ASSERT_TRUE(holder);
  EXPECT_FALSE(holder->ActiveSelf());
  EXPECT_FALSE(holder->IsChildOf(*zombie_->Find("Body"))) << "outside the animated body";
  std::vector<SpriteRenderer*> drawn;
  // The drawn parts serve as the checklist: each is matched by node name to a piece under the
  // ragdoll holder, so renaming one side alone fails the test.
  zombie_->Find("Body/Figure")->GetComponentsInChildren(drawn);
  ASSERT_EQ(drawn.size(), 14u);
  for (const SpriteRenderer* part : drawn) {
    const std::string& name = part->GetNode().Name();
    Node* piece = holder->FindDeep(name);
    ASSERT_TRUE(piece) << name;
    EXPECT_TRUE(piece->GetComponent<Rigidbody>() && piece->GetComponent<SpriteRenderer>()) << name;
    // The torso is the root the other pieces hang from, so it must have no hinge of its own.
    EXPECT_EQ(piece->GetComponent<HingeJoint>() != nullptr, name != "Torso") << name;
  }

  // The road below is put on layer 8, named Ground here, which is the layer Ragdoll is set to
  // meet.
  Physics::LoadLayerMatrix(
      R"({"layers": {"Ground": 8, "EnemyPart": 10, "MineSensor": 11, "Enemy": 16, "Ragdoll": 20},
                               "meets": {"EnemyPart": [], "MineSensor": [], "Ragdoll": ["Ground"]}})");
  Node* road = Engine::Get().CreateNode("Road");
  road->SetLayer(8);
  // A box 1 high centred at -0.5 has its top at y = 0, the level the resting heights are measured
  // from.
  road->SetPosition({0, -0.5f, 0});
  road->AddComponent<BoxCollider>()->SetSize({40, 1});
  // The holder is not under "Body", so switching the body off leaves the ragdoll free to be
  // switched on. The drawn parts are only deactivated, and their names can still be read below.
  zombie_->Find("Body")->SetActive(false);
  holder->SetActive(true);
  Seconds(3);
  Node* torso = holder->FindDeep("Torso");
  for (const SpriteRenderer* part : drawn) {
    const Vec3 at = holder->FindDeep(part->GetNode().Name())->Position();
    EXPECT_GT(at.y, -0.1f) << part->GetNode().Name() << " rests on the road";
    EXPECT_LT(glm::length(Vec2(at - torso->Position())), 2.2f) << part->GetNode().Name() << " holds together";
  }
  // The neck is a fixed point in the torso's own space, so transforming it follows the torso
  // however it has fallen and turned; the head's origin must still lie within 0.1 of it.
  const Vec3 neck = torso->TransformPoint({0.08f, 1.16f, 0});
  EXPECT_LT(glm::length(Vec2(neck - holder->FindDeep("Head")->Position())), 0.1f) << "the neck hinge holds";
  EXPECT_LT(torso->Position().y, 0.8f) << "it has fallen";
  // Runs only when the variable names a folder. The draw is requested before the single frame that
  // carries it out, and the picture is saved after that.
  if (const char* folder = std::getenv("HOLDOUT_SCREENSHOTS")) {
    Node* eye = Engine::Get().CreateNode("Eye");
    eye->SetTag("MainCamera");
    eye->SetPosition({0, 1.5f, -10});
    eye->AddComponent<Camera>()->SetOrthographicSize(3);
    host_.GetDisplay().DrawNextFrame();
    host_.RunFrames(1);
    host_.GetDisplay().SaveScreenshot(std::filesystem::path(folder) / "zombie_ragdoll.png");
  }
}

}  // namespace
}  // namespace holdout
