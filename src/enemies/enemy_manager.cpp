/*
 * Creates enemies, timed spawners and special objects from level records, and keeps the list of
 * enemies in play. An enemy enters the list through Add, which numbers it, and leaves through one
 * of the two death reports, which also keep the death count. Searches, the damage sweep and the
 * out-of-map check walk that list. Kills made here go through the enemy's own GetHit, so they
 * follow the same path as a bullet. In a replay, recorded states are applied by number, and the
 * reports record nothing.
 */
#include "enemies/enemy_manager.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "data/all_level_data.h"
#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_productor.h"
#include "flow/game_manager.h"
#include "framework/game_resources_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "graphics/camera.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/enemy_attack_point.h"
#include "world/enemy_start_point.h"
#include "world/police_wagon_arriving.h"
#include "world/prop_base.h"
#include "world/prop_manager.h"
#include "world/prop_pointer.h"
#include "world/route_point_manager.h"

namespace holdout {

namespace {

// Seconds between two looks for enemies out of the map.
constexpr float kSweepInterval = 1.5f;
constexpr float kMapSizeFactor = 1.73f;
// Used as it is, while the replay's kill damage is scaled by the level's health rate.
constexpr float kOutOfMapDamage = 1000000;
constexpr float kReplayKillDamage = 100000;

/// The kinds that float high above the road and are never swept as out of map.
constexpr EnemyType kNeverSwept[] = {EnemyType::FLOATER_ZOMBIE, EnemyType::BODYONLY_FLOAYER_ZOMBIE};

bool IsReplay() {
  const GlobalManager* global = GlobalManager::GetInstance();
  return global && global->IsReplay;
}

// Depth is ignored, so sprites on different layers compare by their place on the screen plane.
float Distance2D(Vec3 a, Vec3 b) { return glm::distance(Vec2(a), Vec2(b)); }

/// A head-height hit, aimed as the registry's kill hits are.
int HitAtHead(EnemyBase& enemy, EnemyPart part, float damage) {
  // An enemy without a head point is hit at its own position.
  Node* head = enemy.HeadShootPoint ? enemy.HeadShootPoint.Get() : &enemy.GetNode();
  return enemy.GetHit(part, damage, head->Position(), -head->Right(), 1, DamageType::buttle);
}

}  // namespace

void EnemyManager::Describe(Schema<EnemyManager>& schema) {
  schema.Field("ZombieProductorTemplates", &EnemyManager::ZombieProductorTemplates);
  schema.Field("SpeicalProductTemplates", &EnemyManager::SpeicalProductTemplates);
}

// Drops references whose objects are gone, so that the lists hold only usable entries.
void EnemyManager::Prune() {
  std::erase_if(_enemys, [](const Ref<EnemyBase>& enemy) { return !enemy; });
  std::erase_if(_enemyProductors, [](const Ref<EnemyProductor>& productor) { return !productor; });
}

int EnemyManager::EnemyCount() const {
  // Being const, this cannot prune; it leaves stale references out of the count instead.
  return static_cast<int>(std::count_if(_enemys.begin(), _enemys.end(),
                                        [](const Ref<EnemyBase>& enemy) { return enemy.Alive(); }));
}

void EnemyManager::Init() {
  // A second call must not reset the counters in the middle of a level.
  if (isInit) return;
  isInit = true;
  enemyCountInWave = 0;
  TotalDeathEnemyCount = 0;
  const GameDataManager* store = GameDataManager::GetInstance();
  const LevelData* level = store ? store->GetLevelData(-1) : nullptr;
  // With a DistanceCount of 3 and a base camera size of 5 this gives 25.95, and Update then kills
  // beyond twice that, 51.9. Without level data the count is taken as 1.
  mapRate = (level ? level->DistanceCount : 1) * DataManager::BASECAMERASIZE * kMapSizeFactor;
}

EnemyBase* EnemyManager::CloneEnemy(int type) {
  GameResourcesManager* resources = GameResourcesManager::Instance();
  // Types start at 1 and prefabs at 0, so type 1 uses prefab 0. A missing prefab gives null, which
  // callers must check.
  const std::shared_ptr<Template> prefab = resources ? resources->GetZombiePrefab(type - 1) : nullptr;
  if (!prefab) return nullptr;
  Node* clone = prefab->Instantiate(&GetNode());
  EnemyBase* enemy = clone ? clone->GetComponent<EnemyBase>() : nullptr;
  if (!enemy && clone) {
    // A template without an enemy on its root would stand in the road for ever.
    Qeth_Debug::LogError(prefab->Path() + " has no enemy on its root");
    Engine::Get().DestroyImmediate(clone);
  }
  return enemy;
}

// The sign and size of the type choose the kind: above 100 a timed spawner, below zero a special
// object, otherwise an ordinary enemy. Only the last raises the level and wave counts.
void EnemyManager::ProductEnemy(const ItemData& data, const EnemyData& enemyData) {
  if (data.type > 100) return ProductProductor(data, enemyData);
  if (data.type < 0) return ProductSpecial(data);
  EnemyBase* enemy = CloneEnemy(data.type);
  if (!enemy) return;
  // The enemy gets the wave count before it is raised, so the first in a wave receives 0.
  enemy->Init(data, enemyData, true, 0, enemyCountInWave);
  ++LevelTotalEnemyCount;
  ++enemyCountInWave;
}

// Uses the first template whatever the type; the record passed to Init carries the differences.
void EnemyManager::ProductProductor(const ItemData& data, const EnemyData& enemyData) {
  const std::shared_ptr<Template> prefab =
      ZombieProductorTemplates.empty() ? nullptr : ZombieProductorTemplates.front();
  Node* clone = prefab ? prefab->Instantiate(&GetNode()) : nullptr;
  EnemyProductor* productor = clone ? clone->GetComponent<EnemyProductor>() : nullptr;
  if (!productor) {
    Qeth_Debug::LogError("no timed spawner template");
    if (clone) Engine::Get().DestroyImmediate(clone);
    return;
  }
  productor->Init(data, enemyData, true, 0, enemyCountInWave);
}

void EnemyManager::ProductSpecial(const ItemData& data) {
  // Special types count downwards from -1: type -1 is template 0 and type -3 is template 2. The
  // caller has already made sure the type is negative.
  const size_t index = static_cast<size_t>(-data.type - 1);
  const std::shared_ptr<Template> prefab =
      index < SpeicalProductTemplates.size() ? SpeicalProductTemplates[index] : nullptr;
  if (!prefab) {
    Qeth_Debug::LogError(fmt::format("no special template for kind {}", data.type));
    return;
  }
  Node* special = prefab->Instantiate();
  // Read before the object gets a parent, since attaching it can change the local scale; the
  // police car sets this value again once it is in place.
  const Vec3 scale = special->LocalScale();
  special->SetParent(&GetNode());
  switch (static_cast<EnemyType>(data.type)) {
    case EnemyType::PARACHULE_LAND_MINE:
    case EnemyType::PARACHULE_OILBARREL: {
      RoutePointManager* markers = RoutePointManager::Instance();
      Node* marker = markers ? markers->GetPoint(RoutePointType::EnemyStartPoint, data.routeIndex) : nullptr;
      // Without a start marker for the route the object stays where the template puts it.
      if (auto* start = marker ? marker->GetComponent<SpecialEnemyStartPoint>() : nullptr)
        special->SetPosition(start->GetRandomPos());
      break;
    }
    case EnemyType::POLICECAR: {
      PropManager* props = PropManager::Instance();
      PropPointer* pointer = props ? props->GetPropPoint(data.propID) : nullptr;
      Node* parent = pointer ? &pointer->GetNode() : &GetNode();
      // The second point is used when the deciding prop's owner is dead, or when that prop is no
      // attack point at all. While the owner lives the first point stays.
      if (pointer && pointer->UseSecondPoint) {
        PropPointer* decider = props->GetPropPoint(pointer->ChangeWhenPointDeath);
        if (!decider) {
          Qeth_Debug::LogError("sp setError！");
          parent = &GetNode();
        } else if (const auto* attack = decider->GetNode().GetComponent<EnemyAttackPoint>()) {
          if (attack->PropOwner && attack->PropOwner->IsDeath()) parent = pointer->SecondPoint.Get();
        } else {
          parent = pointer->SecondPoint.Get();
        }
      }
      // The world position is not kept; the scale and zero position set next are therefore
      // relative to the chosen point. A missing point falls back to the registry.
      special->SetParent(parent ? parent : &GetNode(), false);
      special->SetLocalScale(scale);
      special->SetLocalPosition({0, 0, 0});
      if (auto* wagon = special->GetComponentInChildren<PoliceWagonArriving>(true))
        wagon->Init(data.routeID, data.startLayer);
      break;
    }
    default:
      break;
  }
}

// Creates an enemy at a given place instead of from a level record. It raises neither the level
// nor the wave count.
EnemyBase* EnemyManager::ProductEnemy(EnemyType type, Vec3 position) {
  EnemyBase* enemy = CloneEnemy(static_cast<int>(type));
  if (!enemy) return nullptr;
  EnemyData record;
  record.type = static_cast<int>(type);
  if (const GameDataManager* store = GameDataManager::GetInstance()) {
    const auto& table = store->GetEnemyData();
    // A type without a row in the table keeps a default record with only the type filled in.
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const EnemyData& row) { return row.type == record.type; });
    if (found != table.end()) record = *found;
  }
  enemy->Init(position, record, true, 0, enemyCountInWave);
  return enemy;
}

void EnemyManager::Add(EnemyBase* target) {
  // Numbers follow the order of adding. Replay records refer to enemies by this number, so a
  // different order would apply them to the wrong enemy.
  target->SetID(idCount++);
  _enemys.emplace_back(target);
}

void EnemyManager::Add(EnemyProductor* target) { _enemyProductors.emplace_back(target); }

void EnemyManager::RemoveAllEnemyProductors() {
  for (const Ref<EnemyProductor>& productor : _enemyProductors)
    if (productor) Engine::Get().DestroyImmediate(&productor->GetNode());
  _enemyProductors.clear();
}

// Accepts a target that is dead and still listed, and takes it off the list at once, so a second
// report of the same death is refused and not counted twice.
void EnemyManager::EnemyDeath(EnemyBase* target, bool isDe) {
  const std::string& name = target->GetNode().Name();
  const auto found = std::find(_enemys.begin(), _enemys.end(), target);
  if (!target->IsDeath()) return Qeth_Debug::LogWarning(name + " is still alive!");
  if (found == _enemys.end()) return Qeth_Debug::LogWarning(name + " is not in _enemys");
  _enemys.erase(found);
  // With isDe set the enemy leaves the list without being counted or reported to the game.
  if (!isDe) {
    ++TotalDeathEnemyCount;
    if (GameManager* game = GameManager::GetInstance()) game->EnemyDeath();
  }
  // A replay is driven by existing records, so it stops here and writes no new ones.
  if (IsReplay()) return;
  target->ObjectDeath();
  if (ReplayManager* replay = ReplayManager::GetInstance()) {
    const Vec3 at = target->Position();
    replay->EnemyDeathRecord(target->ID(), target->FinalBehitPart(), {at.x, at.y}, true, 0, 0);
  }
}

// Removes and counts an enemy whether or not it is dead. The game manager is not told and no death
// record is written.
void EnemyManager::EnemyDeathByTimeLimit(EnemyBase* target) {
  const auto found = std::find(_enemys.begin(), _enemys.end(), target);
  if (found == _enemys.end()) return Qeth_Debug::LogError(target->GetNode().Name() + " is not in _enemys");
  _enemys.erase(found);
  ++TotalDeathEnemyCount;
  // Its draws decided play as much as any dead enemy's, so the replay needs them too.
  if (!IsReplay()) target->ObjectDeath();
}

EnemyBase* EnemyManager::GetEnemyByIndex(int index) {
  // Pruning first makes the index refer to existing enemies. Indexes shift when one leaves, so
  // keep the ID to find the same enemy later.
  Prune();
  if (index < 0 || index >= static_cast<int>(_enemys.size())) return nullptr;
  return _enemys[static_cast<size_t>(index)].Get();
}

EnemyBase* EnemyManager::FindEnemyByID(int id) {
  for (const Ref<EnemyBase>& enemy : _enemys)
    if (enemy && enemy->ID() == id) return enemy.Get();
  return nullptr;
}

std::vector<EnemyBase*> EnemyManager::FindEnemys(Vec3 pos, float range) {
  std::vector<EnemyBase*> found;
  for (const Ref<EnemyBase>& enemy : _enemys)
    if (enemy && Distance2D(enemy->Position(), pos) < range) found.push_back(enemy.Get());
  return found;
}

EnemyBase* EnemyManager::FindNearlyEnemy(Vec3 pos, float range) {
  EnemyBase* nearest = nullptr;
  float best = static_cast<float>(DataManager::INFINITY_COST);
  for (const Ref<EnemyBase>& enemy : _enemys) {
    if (!enemy) continue;
    const float distance = Distance2D(enemy->Position(), pos);
    // On equal distances the enemy earlier in the list is kept.
    if (distance < best && distance < range) {
      best = distance;
      nearest = enemy.Get();
    }
  }
  return nearest;
}

// The damage type is not used; the hits land as bullets to the head.
void EnemyManager::SendDamageToAllEnemy(float damgeBase, DamageType) {
  // A hit may report a death and so shorten the list: walk a copy, or every other enemy is missed.
  const std::vector<Ref<EnemyBase>> snapshot = _enemys;
  // A base of 10000 at a health rate of 1.5 becomes 15000, so the sweep keeps pace with the
  // level's health.
  const float damage = damgeBase * EnemyBase::LevelHPRate();
  for (const Ref<EnemyBase>& enemy : snapshot)
    if (enemy && !enemy->IsDeath()) HitAtHead(*enemy, EnemyPart::HEAD, damage);
}

// Applies one recorded state. An unknown number or an enemy already dead is skipped, so a late
// record cannot revive it.
void EnemyManager::SetEnemyDeath(int id, EnemyHitType DeathType, Vec2 pos, bool isDeath, float hp,
                                 float shHp) {
  EnemyBase* enemy = FindEnemyByID(id);
  if (!enemy || enemy->IsDeath()) return;
  enemy->GetNode().SetPosition({pos.x, pos.y, 0});
  if (isDeath) {
    // The part is chosen so that the hit leads to the recorded kind of death; causes other than
    // headshot and balloon are played as a body hit.
    const EnemyPart part = DeathType == EnemyHitType::HEADSHOOT ? EnemyPart::HEAD
                           : DeathType == EnemyHitType::Balloon ? EnemyPart::BALLOON
                                                                : EnemyPart::BODY;
    HitAtHead(*enemy, part, kReplayKillDamage * EnemyBase::LevelHPRate());
    return;
  }
  // The shares are turned back into points: 0.25 of 200 gives 50. No hit is made, so there is no
  // blood or sound, but HpCheckChanged will notice the new value.
  enemy->_hp = enemy->_maxHP * hp;
  enemy->currShiedHP = enemy->_maxHP * enemy->ShiedHPPercent * shHp;
}

void EnemyManager::Update() {
  const Camera* camera = Camera::Main();
  checkTimer += Time::DeltaTime();
  if (checkTimer <= kSweepInterval) return;
  checkTimer = 0;
  const GameManager* game = GameManager::GetInstance();
  if (!camera || (game && game->GameEnd())) return;
  const Vec3 eye = camera->GetNode().Position();
  for (const Ref<EnemyBase>& enemy : _enemys) {
    if (!enemy ||
        std::find(std::begin(kNeverSwept), std::end(kNeverSwept), enemy->_type) != std::end(kNeverSwept))
      continue;
    // Unlike the searches, this distance includes depth, so the camera's own distance from the
    // road counts towards the limit.
    if (glm::distance(enemy->Position(), eye) <= 2 * mapRate) continue;
    Qeth_Debug::LogError(enemy->GetNode().Name() + " out of map!");
    enemy->GetHit(EnemyPart::HEAD, kOutOfMapDamage, GetNode().Position(), {0, 1, 0}, 1, DamageType::buttle);
    // The hit can take the enemy off the list being walked, so the loop must end here. Further
    // strays wait for the next sweep.
    break;
  }
}

}  // namespace holdout
