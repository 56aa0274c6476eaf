#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "physics/contact.h"
#include "scene/engine.h"
#include "scene/math.h"

namespace holdout {

class Collider;
class PhysicsWorld;

/// The 2D physics of the scene: the system that steps bodies and reports contacts, and the queries that
/// game code asks of it. The host creates one; the static calls act on it.
class Physics final : public EngineSystem {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr uint32_t kAllLayers = 0xffffffffu;
  static constexpr float kGravity = 9.81f;
  /// Rays asked for without a length stop here.
  static constexpr float kMaxDistance = 100000;

  Physics();
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  /// The physics of the running game, or null before the host made one.
  static Physics* Current();

  // Queries see every collider where its node is now. They skip the layers that the mask leaves out.
  /// The nearest collider along the ray; one that holds the origin is hit at distance 0.
  static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kMaxDistance,
                            uint32_t layerMask = kAllLayers, bool includeTriggers = false);
  /// Every collider along the ray, nearest first, at most `maxHits` of them.
  static std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kMaxDistance,
                                            uint32_t layerMask = kAllLayers, bool includeTriggers = false,
                                            int maxHits = 1 << 30);
  /// The first collider, in the order they were enabled, that holds the point.
  static Collider* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers, bool includeTriggers = false);
  static Collider* OverlapCircle(Vec2 centre, float radius, uint32_t layerMask = kAllLayers,
                                 bool includeTriggers = false);
  static std::vector<Collider*> OverlapCircleAll(Vec2 centre, float radius, uint32_t layerMask = kAllLayers,
                                                 bool includeTriggers = false);

  /// Makes two colliders pass through each other and stop sensing each other, or undoes it.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool IsCollisionIgnored(const Collider& a, const Collider& b);

  /// The layer matrix: which layers meet. All meet all until told otherwise.
  static void SetLayerCollision(int a, int b, bool collide);
  static bool GetLayerCollision(int a, int b);
  /// The layers that `layer` meets, as a mask: one row of the matrix.
  static uint32_t LayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, uint32_t mask);

  /// Sets the whole matrix from content: a JSON object with "layers" (names by number) and "meets", where
  /// each row names the layers a layer meets. A layer without a row meets all; two layers meet when
  /// neither one's row leaves the other out. Logs a fault and changes nothing when the text is broken.
  static bool LoadLayerMatrix(std::string_view text);

  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);
  /// A dynamic body that falls below this height leaves the simulation until it is moved back up.
  static void SetFallLimit(float y);

  void FixedStep(float dt) override;

  /// A digest of every body's position, angle and velocity: the same scene and input give the same one.
  uint64_t StateHash() const;
  PhysicsWorld& World() { return *world_; }

 private:
  std::unique_ptr<PhysicsWorld> world_;
};

/// Makes the physics components known to content.
void RegisterPhysicsComponents();

}  // namespace holdout
