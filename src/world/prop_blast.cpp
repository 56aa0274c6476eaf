/*
 * Supplies the effects a prop combines when it goes off: damage to zombies, hits on neighbouring
 * props, impulses on loose bodies and flying pieces. The functions keep no state of their own and
 * reach the managers through their instances. Where a manager is absent, the damage, chain and
 * sound calls do nothing.
 */
#include "world/prop_blast.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "data/all_level_data.h"
#include "data/game_data_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "framework/global_manager.h"
#include "framework/my_audio_manager.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/random.h"
#include "world/prop_base.h"
#include "world/prop_manager.h"

namespace holdout {
namespace {

// Unit direction in the level's plane, ignoring z: from (0, 0) to (3, 4) gives (0.6, 0.8).
// Coinciding points give zero, which means no push, instead of a division by zero.
Vec2 Away(const Vec3& from, const Vec3& to) {
  const Vec2 d(to.x - from.x, to.y - from.y);
  const float length = glm::length(d);
  return length > 0 ? d / length : Vec2(0, 0);
}

}  // namespace

void HurtEnemies(const Blast& blast) {
  EnemyManager* enemies = EnemyManager::Instance();
  if (!enemies) return;
  for (EnemyBase* enemy : enemies->FindEnemys(blast.centre, blast.range))
    enemy->GetHit(EnemyPart::BODY, blast.damage, blast.hitPoint, Vec3(0, 0, 0), blast.power, blast.type);
}

// `self` is left out so that an exploding prop does not hit itself. `FindProps` returns a list of
// its own, so a prop that drops out of the registry while being hit does not upset this loop.
void ChainProps(const Vec3& centre, float range, const Node* self) {
  PropManager* props = PropManager::Instance();
  if (!props) return;
  for (PropBase* prop : props->FindProps(centre, range, self)) prop->GetHit(0, DamageType::buttle);
}

// The push does not weaken with distance; `range` only decides who gets it. It is applied per
// collider, so a body with two colliders in the result is pushed twice.
void RadialPush(const Vec3& centre, float range, uint32_t layerMask, float power, const Vec3& from) {
  for (Collider* collider : Physics::OverlapCircleAll(Vec2(centre.x, centre.y), range, layerMask, true))
    if (Rigidbody* body = collider->AttachedRigidbody(); body && body->Type() == BodyType::Dynamic)
      body->AddImpulse(Away(from, collider->GetNode().Position()) * power);
}

void BurstPieces(Node& root, const Vec3& from, float power, float lifetime) {
  std::vector<Rigidbody*> bodies;
  root.GetComponentsInChildren(bodies);
  for (Rigidbody* body : bodies) {
    body->AddImpulse(Away(from, body->GetNode().Position()) * power);
    // Only nodes that carry a body are cleared; the root and children without one stay unless they
    // sit below such a node.
    Destroy(&body->GetNode(), lifetime);
  }
}

Node* CloneDebris(std::string_view pathStart, int count, Node* parent) {
  const int n = Random::Range(1, count + 1);
  const auto prefab = Resources::Load<Template>(std::string(pathStart) + std::to_string(n));
  return prefab ? prefab->Instantiate(parent) : nullptr;
}

void PlayAt(std::string_view key, Node& emitter) {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(key), &emitter, false, false);
}

// Falls back to 1 when there is no level data, which leaves damage unscaled.
float LevelHPRate() {
  const GameDataManager* store = GameDataManager::GetInstance();
  const LevelData* level = store ? store->GetLevelData(-1) : nullptr;
  return level ? level->LevelHPRate : 1;
}

bool Replaying() {
  const GlobalManager* global = GlobalManager::Instance();
  return global && global->IsReplay;
}

}  // namespace holdout
