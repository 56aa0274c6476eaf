#pragma once

#include <cstdint>

namespace holdout {

/// The physics layers by what lies on them, as `Physics/Layers.json` names them; which of them meet is
/// content, which of them a ray looks at is the caller's.
namespace PhysicsLayers {

inline constexpr int Default = 0;
inline constexpr int Ground = 8;  // landing tests use it alone
inline constexpr int Wall = 9;    // further ground and walls, tested together with Ground
inline constexpr int EnemyPart = 10;
inline constexpr int MineTrigger = 11;
inline constexpr int Surface = 12;  // world surfaces that bullets and parachutes hit
inline constexpr int Prop = 14;
inline constexpr int Enemy = 16;
inline constexpr int Debris = 20;
inline constexpr int SurvivorHit = 21;
inline constexpr int Projectile = 22;  // enemy projectiles that bullets can hit
inline constexpr int HeavyProjectile = 29;

constexpr uint32_t Bit(int layer) { return 1u << layer; }
inline constexpr uint32_t kGroundMask = Bit(Ground);
inline constexpr uint32_t kGroundAndWallsMask = Bit(Ground) | Bit(Wall);

}  // namespace PhysicsLayers
}  // namespace holdout
