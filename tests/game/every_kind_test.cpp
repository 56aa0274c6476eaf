// Every zombie kind that is not a boss, one a wave, in the shipped game on stage 1 against the idle
// gunner: it comes into the view and hurts him (the stander stands there), a shot at the hit box that
// the player sees kills it, its death counts once, and the last death wins the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "enemies/enemy_base.h"
#include "enemies/walker_level.h"
#include "framework/physics_layers.h"
#include "graphics/camera.h"
#include "graphics/display.h"
#include "input/input.h"
#include "physics/box_collider.h"
#include "physics/collider.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "world/enemy_attack_point.h"
#include "world/survivor_hit_listener.h"
#include "zombies/kinds_level.h"

namespace holdout {
namespace {

using EveryKind = support::KindsLevel;

enum class Nature {
  Strikes,   // reaches the gunner and hurts him
  Stands,    // stands in view until it is shot
  Explodes,  // hurts him once and dies of it
};

struct Kind {
  EnemyType type;
  Nature nature = Nature::Strikes;
};

const Kind kKinds[] = {
    {EnemyType::NORMAL_WOMAN_ZOMBIE},
    {EnemyType::NORMAL_MAN_ZOMBIE},
    {EnemyType::IRRITABILITY_ZOMBIE},
    {EnemyType::FLOATER_ZOMBIE},
    {EnemyType::DOG_ZOMBIE},
    {EnemyType::SOLDER_ZOMBIE},
    {EnemyType::RUNNER_WOMAN_ZOMBIE},
    {EnemyType::RUNNER_MAN_ZOMBIE},
    {EnemyType::MAN_BOSS_ZOMBIE},
    {EnemyType::BODYONLY_FLOAYER_ZOMBIE},
    {EnemyType::ZOMBIE_MAN_SHIED},
    {EnemyType::ZOMBIE_MAN_BOARD},
    {EnemyType::ZOMBIE_MAN_RUNNER_B},
    {EnemyType::SOLDER_ZOMBI_IMBA},
    {EnemyType::CRAZY_STAND_SOLDER_ZOMBIE},
    {EnemyType::ZOMBIE_CHARGER},
    {EnemyType::ZOMBIE_CRAWLER},
    {EnemyType::ZOMBIE_CHARGER_HIGH},
    {EnemyType::ZOMBIE_NORMAL_MAN_JACK},
    {EnemyType::IRRITABILITY_ZOMBIE_LOW},
    {EnemyType::ZOMBIE_MAN_CIRCLESHIED},
    {EnemyType::ZOMBIE_MAN_TRISHCAN},
    {EnemyType::ZOMBIE_WOMAN_RUNNER},
    {EnemyType::ZOMBIE_NAZI_RAGER},
    {EnemyType::ZOMBIE_WHITE_NORMAL},
    {EnemyType::BLUEMAN_NORMAL},
    {EnemyType::BLUEMAN_BOOMER, Nature::Explodes},
    {EnemyType::STAND_ONLY_NROMAL_ZOMBIE, Nature::Stands},
    {EnemyType::MAN_BOSS_ZOMBIE_NO_BOSS},
    {EnemyType::NORMAL_MAN_ZOMBIE_LEVEL2},
    {EnemyType::ZOMBIE_MAN_BOARD_LEVEL2},
    {EnemyType::ZOMBIE_LOW_NAZI_RAGER},
    {EnemyType::ZOMBIE_LOW_WHITE_NORMAL},
    {EnemyType::FLOATER_LOW_ZOMBIE},
    {EnemyType::BODYONLY_LOW_FLOAYER_ZOMBIE},
    {EnemyType::ZOMBIE_WOMAN_RUNNER_LEVEL2},
    {EnemyType::SOLDER_ZOMBIE_LEVEL2},
    {EnemyType::ZOMBIE_RUNNER_MAN_JACK},
    {EnemyType::CRAZY_SOLDER_ZOMBIE_LEVEL2},
    {EnemyType::CRAZY_STAND_SOLDER_ZOMBIE_LEVEL2},
    {EnemyType::ZOMBIE_MAN_TRISHCA_LEVEL2},
    {EnemyType::ZOMBIE_CHARGER_LEVEL2},
    {EnemyType::BLUEMAN_DIVIDE},
    {EnemyType::ZOMBIE_MAN_SHIED_LEVEL2},
    {EnemyType::TITAN_ZOMBIE_LEVEL2},
    {EnemyType::DOG_ZOMBIE_LEVEL2},
    {EnemyType::ZOMBIE_MAN_CIRCLESHIED_LEVEL2},
    {EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2},
    {EnemyType::ZOMBIE_CHARGER_LEVEL2_HIGH},
    {EnemyType::ZOMBIE_WOMAN_WAITRESS_BOSS},
    {EnemyType::ZOMBIE_NORMAL_MAN_JACK_LEVEL2},
    {EnemyType::FLOATER_ZOMBIE_LEVEL2},
    {EnemyType::BODYONLY_FLOAYER_ZOMBIE_LEVEL2},
    {EnemyType::ZOMBIE_WOMAN_RUNNER_LEVEL3},
    {EnemyType::TITAN_ZOMBIE_LEVEL2_SP},
    {EnemyType::ZOMBIE_MAN_TRISHCA_LEVEL2_SP},
    {EnemyType::ZOMBIE_WOMAN_RUNNER_LEVEL2_SP},
    {EnemyType::SOLDER_ZOMBIE_LEVEL3},
    {EnemyType::ZOMBIE_RUNNER_BOMBER, Nature::Explodes},
    {EnemyType::BLUEMAN_NORMAL_LEVEL2},
    {EnemyType::BLUEMAN_BOOMER_LEVEL2, Nature::Explodes},
    {EnemyType::MAN_BOSS_ZOMBIE_NO_BOSS_LEVEL2},
};

/// A collider of that name below the enemy that takes shots now.
const Node* HitBox(const Node& root, std::string_view name) {
  if (root.Name() == name && root.ActiveInHierarchy())
    if (const Collider* collider = root.GetComponent<Collider>(); collider && collider->Enabled())
      return &root;
  for (const Node* child : root.Children())
    if (const Node* found = HitBox(*child, name)) return found;
  return nullptr;
}

/// The hit box a player aims at, as the playtest bot finds it: the head, else the body.
const Node* AimBox(const Node& enemy) {
  const Node* head = HitBox(enemy, "Head");
  return head ? head : HitBox(enemy, "Body");
}

bool OnScreen(Vec3 world) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 screen = camera->WorldToScreenPoint(world);
  const Vec2 size = Input::ScreenSize();
  return screen.x >= 0 && screen.y >= 0 && screen.x < size.x && screen.y < size.y;
}

TEST_F(EveryKind, ComesIntoViewHurtsTheGunnerDiesOnceByAShotAndTheLevelIsWon) {
  std::vector<EnemyType> types;
  for (const Kind& kind : kKinds) types.push_back(kind.type);
  Open(types);
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(std::string(NameOf(kind.type)));
    EnemyBase* zombie = Next<EnemyBase>();
    ASSERT_NE(zombie, nullptr);
    ASSERT_EQ(zombie->_type, kind.type);
    const Ref<EnemyBase> alive(zombie);
    Gunner()._hp = Gunner()._maxHP;
    const int deaths = Enemies().TotalDeathEnemyCount;
    if (kind.nature == Nature::Stands) {
      run_->Frames(60 * 12);
      const Vec3 at = zombie->Position();
      run_->Frames(60 * 2);
      EXPECT_NEAR(zombie->Position().x, at.x, 0.05f) << "it stands";
    } else {
      EXPECT_TRUE(UntilGunnerHurt(90)) << "stopped at " << zombie->Position().x;
    }
    if (kind.nature == Nature::Explodes) {
      run_->Frames(2);
      EXPECT_TRUE(!alive || alive->IsDeath()) << "dies of its own blast";
    } else {
      ASSERT_FALSE(zombie->IsDeath());
      const std::vector<EnemyBase*> seen = Enemies().FindEnemys(Gunner().GetNode().Position(), 1000);
      EXPECT_NE(std::find(seen.begin(), seen.end(), zombie), seen.end()) << "the registry answers with it";
      const Node* box = AimBox(zombie->GetNode());
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(OnScreen(box->Position()))
          << "its hit box is in view at " << box->Position().x << ", " << box->Position().y;
      EXPECT_EQ(zombie->GetHit(EnemyPart::HEAD, 1e6f, box->Position(), {-1, 0, 0}, 1, DamageType::buttle), 1);
    }
    run_->Frames(60);
    EXPECT_EQ(Enemies().TotalDeathEnemyCount, deaths + 1) << "counted once";
    // The halves a splitter brought along go too; their deaths are not counted.
    for (EnemyBase* half : Enemies().FindEnemys(Gunner().GetNode().Position(), 1000))
      if (half->IsDe)
        half->GetHit(EnemyPart::HEAD, 1e6f, half->Position(), {-1, 0, 0}, 1, DamageType::buttle);
    run_->Frames(30);
    EXPECT_EQ(Enemies().TotalDeathEnemyCount, deaths + 1);
  }
  ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 600));
  EXPECT_TRUE(GameManager::GetInstance()->isWin);
}

// One kind of each class dies by a head shot, a body shot, a blast and fire, in the real game: each
// death is counted once, and nothing fails on the way.
TEST_F(EveryKind, EachClassDiesByHeadBodyBlastAndFire) {
  const EnemyType classes[] = {
      EnemyType::NORMAL_WOMAN_ZOMBIE, EnemyType::TITAN_ZOMBIE_LEVEL2, EnemyType::BODYONLY_FLOAYER_ZOMBIE,
      EnemyType::RUNNER_MAN_ZOMBIE,   EnemyType::SOLDER_ZOMBIE,       EnemyType::ZOMBIE_CHARGER,
      EnemyType::ZOMBIE_CRAWLER,      EnemyType::BLUEMAN_BOOMER,      EnemyType::FLOATER_ZOMBIE};
  struct Death {
    const char* name;
    EnemyPart part;
    DamageType kind;
  };
  const Death deaths[] = {{"head", EnemyPart::HEAD, DamageType::buttle},
                          {"body", EnemyPart::BODY, DamageType::buttle},
                          {"blast", EnemyPart::BODY, DamageType::boom},
                          {"fire", EnemyPart::BODY, DamageType::Burn}};
  std::vector<EnemyType> waves;
  for (EnemyType type : classes) waves.insert(waves.end(), std::size(deaths), type);
  Open(waves);
  for (EnemyType type : classes) {
    for (const Death& death : deaths) {
      SCOPED_TRACE(std::string(NameOf(type)) + " by " + death.name);
      EnemyBase* zombie = Next<EnemyBase>();
      ASSERT_NE(zombie, nullptr);
      ASSERT_EQ(zombie->_type, type);
      run_->Frames(60 * 2);
      Gunner()._hp = Gunner()._maxHP;
      const int counted = Enemies().TotalDeathEnemyCount;
      EXPECT_EQ(
          zombie->GetHit(death.part, 1e6f, zombie->Position() + Vec3(1, 1, 0), {-1, 0, 0}, 3, death.kind), 1);
      run_->Frames(2);
      EXPECT_TRUE(zombie->IsDeath());
      run_->Frames(30);
      EXPECT_EQ(Enemies().TotalDeathEnemyCount, counted + 1) << "counted once";
    }
  }
  ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 600));
  EXPECT_TRUE(GameManager::GetInstance()->isWin);
}

/// A road with a strike marker before the gunner, over the small enemy level, for pictures.
class KindPictures : public support::WalkerLevel {
 protected:
  KindPictures() {
    Engine& engine = host_->GetEngine();
    Node* ground = engine.CreateNode("Ground", level_);
    ground->SetLayer(kGroundLayer);
    ground->SetPosition({0, -1, 0});
    ground->AddComponent<BoxCollider>()->SetSize({80, 2});
    Node* marker = engine.CreateNode("Strike", engine.FindRoot("Level")->Find("EnemyRoutePoints"));
    marker->SetPosition({kGunnerX + 1, 0, 0});
    auto* strike = marker->AddComponent<EnemyAttackPoint>();
    strike->SurvivorOwner = gunner_;
    strike->Init();
    // The box the chargers, bottles and bombs meet.
    Node* box = engine.CreateNode("HitBox", &gunner_->GetNode());
    box->SetLayer(PhysicsLayers::SurvivorHit);
    box->SetLocalPosition({0, 1.5f, 0});
    auto* shape = box->AddComponent<BoxCollider>();
    shape->SetSize({1, 3});
    shape->SetTrigger(true);
    box->AddComponent<SurvivorHitListener>()->SetSurvivorOwner(gunner_);
  }

  static constexpr int kGroundLayer = 8;
};

/// `HOLDOUT_SCREENSHOTS=FOLDER` keeps pictures of the kinds for a look: every kind side by side on the
/// road, eight to a sheet, and close-ups of one kind of each class walking, striking and falling loose
/// after a shot.
TEST_F(KindPictures, EveryKindWalkingStrikingAndFalling) {
  const char* folder = std::getenv("HOLDOUT_SCREENSHOTS");
  if (!folder) GTEST_SKIP() << "set HOLDOUT_SCREENSHOTS to keep the pictures";
  const std::filesystem::path out = std::filesystem::path(folder) / "kinds";
  std::filesystem::create_directories(out);
  Display& display = host_->GetDisplay();
  Camera& camera = *Camera::Main();
  const Vec3 home = camera.GetNode().Position();
  const float size = camera.OrthographicSize();
  const auto shoot = [&](const std::string& name, const EnemyBase* close) {
    if (close) {
      camera.GetNode().SetPosition({close->Position().x, close->Position().y + 2.5f, home.z});
      camera.SetOrthographicSize(4);
    }
    display.DrawNextFrame();
    Frames(1);
    EXPECT_TRUE(display.SaveScreenshot(out / (name + ".png")));
    camera.GetNode().SetPosition(home);
    camera.SetOrthographicSize(size);
  };

  // The line-up: copies of the templates, set up by no one, left to stand on the road.
  for (size_t first = 0; first < std::size(kKinds); first += 8) {
    std::vector<Node*> shown;
    for (size_t i = first; i < std::min(first + 8, std::size(kKinds)); ++i) {
      const auto kind = Resources::Load<Template>("Enemy/" + std::string(NameOf(kKinds[i].type)));
      ASSERT_TRUE(kind);
      shown.push_back(
          kind->Instantiate({-7.5f + 3.0f * static_cast<float>(i - first), 0, 0}, Quat(1, 0, 0, 0), level_));
    }
    Frames(30);
    shoot(fmt::format("lineup_{}", first / 8), nullptr);
    for (Node* node : shown) Engine::Get().DestroyImmediate(node);
  }

  for (EnemyType type :
       {EnemyType::NORMAL_WOMAN_ZOMBIE, EnemyType::RUNNER_MAN_ZOMBIE, EnemyType::SOLDER_ZOMBIE,
        EnemyType::ZOMBIE_CHARGER, EnemyType::ZOMBIE_CRAWLER, EnemyType::BLUEMAN_BOOMER,
        EnemyType::FLOATER_ZOMBIE, EnemyType::BODYONLY_FLOAYER_ZOMBIE, EnemyType::TITAN_ZOMBIE_LEVEL2}) {
    const std::string name(NameOf(type));
    EnemyBase* zombie = Spawn(static_cast<int>(type));
    ASSERT_NE(zombie, nullptr) << name;
    Frames(60 * 2);
    for (int i = 0; i < 4; ++i) {
      Frames(8);
      shoot(fmt::format("{}_walk_{}", name, i), zombie);
    }
    gunner_->_hp = kGunnerHP;
    RunUntil([&] { return gunner_->HP() < kGunnerHP; }, 60 * 30);
    for (int i = 0; i < 4; ++i) {
      Frames(8);
      shoot(fmt::format("{}_strike_{}", name, i), zombie);
    }
    gunner_->_hp = kGunnerHP;
    if (!zombie->IsDeath())
      zombie->GetHit(EnemyPart::BODY, 1e6f, zombie->Position() + Vec3(0, 1, 0), {-1, 0, 0}, 2,
                     DamageType::buttle);
    for (int i = 0; i < 6; ++i) {
      Frames(15);
      shoot(fmt::format("{}_fall_{}", name, i), zombie);
    }
    Frames(60 * 11);
  }
}

}  // namespace
}  // namespace holdout
