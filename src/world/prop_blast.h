#pragma once

#include <cstdint>
#include <string_view>

#include "enemies/damage_type.h"
#include "framework/physics_layers.h"
#include "scene/math.h"

namespace holdout {

class Node;
class PropBase;

/// The layer masks that props test.
namespace PropLayers {
/// What a falling prop lands on.
constexpr uint32_t kFloorMask = PhysicsLayers::Bit(PhysicsLayers::Ground) |
                                PhysicsLayers::Bit(PhysicsLayers::Wall) |
                                PhysicsLayers::Bit(PhysicsLayers::Surface);
constexpr uint32_t kLooseMask = PhysicsLayers::Bit(PhysicsLayers::Prop);
constexpr uint32_t kLooseAndDebrisMask = kLooseMask | PhysicsLayers::Bit(PhysicsLayers::Debris);
}  // namespace PropLayers

/// One explosion's effect on the zombies around it.
struct Blast {
  /// Zombies whose feet are within `range` of here are hurt.
  Vec3 centre{0, 0, 0};
  float range = 0;
  float damage = 0;
  /// Where the hit lands on them and throws them from.
  Vec3 hitPoint{0, 0, 0};
  float power = 1;
  DamageType type = DamageType::boom;
};

/// Hurts every zombie in range, dying ones included, each once.
void HurtEnemies(const Blast& blast);
/// Reaches the other props in range as a shot does: one point from each.
void ChainProps(const Vec3& centre, float range, const Node* self);
/// Throws the loose bodies of the masked layers within `range` of `centre` away from `from`.
void RadialPush(const Vec3& centre, float range, uint32_t layerMask, float power, const Vec3& from);
/// Throws every body on `root` and below away from `from`, and clears them away after `lifetime`.
void BurstPieces(Node& root, const Vec3& from, float power, float lifetime);
/// One of a numbered family of debris templates ("...WoodPiece" 1 to `count`), chosen unrecorded.
Node* CloneDebris(std::string_view pathStart, int count, Node* parent);
/// Plays a sound at a node, as every prop does: positioned and not looping.
void PlayAt(std::string_view key, Node& emitter);
/// The current level's damage scale.
float LevelHPRate();
/// Whether a replay is playing.
bool Replaying();

}  // namespace holdout
