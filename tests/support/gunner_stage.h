/*
 * Builds a complete playable scene in its constructor and steps it until the gunner is ready, so a
 * test can start acting at once. A test then places targets, queues touches in screen pixels and
 * runs frames. What came of them is read from the vectors a target fills and through the public
 * pointers to the data, HUD, score and gunner. Time moves only when frames are run, so queueing
 * input alone steps nothing.
 */
#pragma once

// A small stage for the gunner: the real engine headless over the built data folder, the real gunner
// template on his start marker, a camera, the HUD's record of drags, and targets that count their hits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/components.h"
#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/score_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/zombie_controller.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/global_manager.h"
#include "framework/my_audio_manager.h"
#include "graphics/camera.h"
#include "graphics/display.h"
#include "host/host.h"
#include "input/input.h"
#include "physics/box_collider.h"
#include "player/player.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "support/test_folder.h"
#include "world/route_point_base.h"
#include "world/route_point_manager.h"
#include "world/survivor_mananger.h"

namespace holdout::support {

/// An enemy that only counts what reaches it.
class CountingEnemy final : public EnemyBase {
 public:
  static void Describe(Schema<CountingEnemy>&) {}
  // The hit is noted before the base class handles it, so it is counted whatever the base makes of
  // it. The four vectors grow together: the same index in each describes one hit.
  int GetHit(EnemyPart part, float damage, Vec3 pos, Vec3 dirct, float power, DamageType kind) override {
    parts.push_back(part);
    damages.push_back(damage);
    kinds.push_back(kind);
    powers.push_back(power);
    return EnemyBase::GetHit(part, damage, pos, dirct, power, kind);
  }
  // Sets only the current health; `_maxHP` keeps its value.
  void SetHP(float hp) { _hp = hp; }

  std::vector<EnemyPart> parts;
  std::vector<float> damages;
  std::vector<DamageType> kinds;
  std::vector<float> powers;
};

class GunnerStage {
 public:
  static constexpr int kWidth = 1280, kHeight = 720;

  explicit GunnerStage(int weaponId = 1, InputType mode = InputType::TouchOnly, int secondWeaponId = 10)
      : user_(TestFolder("gunner-stage")),
        host_(Host::Options{.headless = true,
                            .width = kWidth,
                            .height = kHeight,
                            .dataFolder = HOLDOUT_DATA_FOLDER,
                            .userFolder = user_,
                            .startDate = support::kTestDate,
                            .sound = false}) {
    std::filesystem::create_directories(user_);
    RegisterComponents();
    ComponentTypes::Register<CountingEnemy>("CountingEnemy");
    DataManager::SetFolders({.readOnly = HOLDOUT_DATA_FOLDER, .perUser = user_});
    Log::ResetFaultCount();
    // A fixed seed, so that random draws repeat from run to run.
    Random::InitState(7);
    Engine& engine = host_.GetEngine();

    Node* global = engine.CreateNode("Global");
    data = global->AddComponent<GameDataManager>();
    data->InitPlayerData();
    data->InitWeaponData();
    // Both weapons are chosen before the gunner is instantiated and initialised further down.
    data->SelfData().ChooseWeapon = weaponId;
    data->SelfData().ChooseSecondWeapon = secondWeaponId;
    global->AddComponent<GlobalManager>()->ChooseInputType = mode;
    global->AddComponent<MyAudioManager>()->Init();  // the catalogue, as the boot's first step reads it

    Node* eye = engine.CreateNode("Main Camera");
    eye->SetTag("MainCamera");
    eye->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(10);
    camera->SetBackgroundColor({0.114f, 0.102f, 0.227f, 1});
    hud = Resources::Load<Template>("HUD/GameUI")->Instantiate()->GetComponent<GameUIManager>();
    score = engine.CreateNode("Score")->AddComponent<ScoreManager>();
    engine.CreateNode("Survivors")->AddComponent<SurvivorMananger>();
    Node* markers = engine.CreateNode(RoutePointManager::kObjectName);
    markers->AddComponent<RoutePointManager>();
    Node* start = engine.CreateNode("Start", markers);
    start->SetPosition({-14, -9, 0});
    start->AddComponent<SurvivorStartPoint>()->RoutePointID = 1;

    // The gunner comes last, once the data, camera, HUD and his start marker exist.
    gunnerNode = Resources::Load<Template>("SurvivorSelf/DrovKastell")->Instantiate();
    gunner = gunnerNode->GetComponent<Player>();
    gunner->Init(SurvivorData{});
    Frames(30);  // the draw ends in "TakeOver"
  }
  ~GunnerStage() {
    std::error_code error;
    // The `error_code` overload reports a failed removal without throwing, which a destructor must
    // not do. `host_` is still alive here, as members are destroyed after this body.
    std::filesystem::remove_all(user_, error);
  }

  /// A standing target with a head, a body and legs, linked as enemies link their hit colliders.
  CountingEnemy* Target(Vec2 feet, float hp = 1e9f) {
    // `feet` is the bottom of the target. Above it the legs span 0 to 1.2, the body 1.25 to 2.95
    // and the head 2.95 to 3.85. At the default health neighbouring floats are 64 apart, so a
    // small hit may not show in the health; `damages` still holds it.
    Engine& engine = host_.GetEngine();
    Node* root = engine.CreateNode("Target");
    root->SetPosition({feet, 0});
    auto* enemy = root->AddComponent<CountingEnemy>();
    enemy->SetHP(hp);
    auto part = [&](const char* name, Vec2 centre, Vec2 size) {
      Node* node = engine.CreateNode(name, root);
      node->SetLayer(10);
      node->SetLocalPosition({centre, 0});
      node->AddComponent<BoxCollider>()->SetSize(size);
      // All three colliders name the same enemy as owner.
      node->AddComponent<ZombieController>()->owner = enemy;
    };
    part("Head", {0, 3.4f}, {0.9f, 0.9f});
    part("Body", {0, 2.1f}, {1.0f, 1.7f});
    part("LegFront", {0, 0.6f}, {0.5f, 1.2f});
    return enemy;
  }

  /// Where a world point is on the screen, in pixels.
  Vec2 Screen(Vec3 world) const { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }
  Vec3 Pivot() const { return gunner->shootWeightPoint->Position(); }

  // Takes pixels, as `Screen` returns them, not world units. The event waits in the queue until
  // `Frames` runs.
  void Press(Vec2 pixels) { Queue(InputEvent::Press(pixels)); }
  void Move(Vec2 pixels) { Queue(InputEvent::Move(pixels)); }
  void Release(Vec2 pixels) { Queue(InputEvent::Release(pixels)); }
  // `count` must not be negative: the cast would turn -1 into an enormous number of frames.
  void Frames(int count) { host_.RunFrames(static_cast<uint64_t>(count)); }
  /// `HOLDOUT_SCREENSHOTS=FOLDER` keeps a picture of the stage there.
  void Screenshot(const std::string& name) {
    // With the variable set this runs one extra frame, so the stage moves on by that much; without
    // it nothing happens at all.
    if (const char* folder = std::getenv("HOLDOUT_SCREENSHOTS")) {
      std::filesystem::create_directories(folder);
      host_.GetDisplay().DrawNextFrame();  // headless runs draw only the frames that are kept
      Frames(1);
      host_.GetDisplay().SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
  }

  GameDataManager* data = nullptr;
  GameUIManager* hud = nullptr;
  ScoreManager* score = nullptr;
  Node* gunnerNode = nullptr;
  Player* gunner = nullptr;

 private:
  void Queue(InputEvent event) { host_.GetInput().Push(event); }

  // Must stay declared before `host_`, whose options copy this path during construction.
  std::filesystem::path user_;
  Host host_;
};

}  // namespace holdout::support
