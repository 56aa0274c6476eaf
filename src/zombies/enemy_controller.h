#pragma once

#include <vector>

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

class BoxCollider;
class Collider;
class Rigidbody;
template <class C>
class Schema;
struct RaycastHit;

/// What the forward probes found: a slope the body can walk up, a wall it must jump, and the surface
/// normal it met.
struct CheckObsValue {
  bool NormalCheck = false;
  bool ObsCheck = false;
  Vec2 Normal{0, 1};
};

/// The body of an enemy moved by physics rather than along a route: it steps the body, sets jumps,
/// pushes it, and answers by short rays against the ground and walls what lies under and ahead of it.
/// Every horizontal direction follows `_isLeft`, which set-up turns once so the enemy walks toward -x.
class EnemyController final : public Component {
 public:
  static void Describe(Schema<EnemyController>& schema);

  void SetPostion(Vec3 pos);
  /// One frame's step, plus the displacement of the platform carrying the body; always at z 0.
  void Movement(Vec2 velocity, Vec3 offset);
  /// Takes off with the velocity scaled by the jump force, along the facing.
  void Jump(Vec2 v);
  void Jump(float power);
  /// A push along the facing; at most one lands in each tenth of a second.
  void Repel(float force);
  void HeadShotPower(float power);
  /// Away from the blast, whichever side it came from.
  void BombPower(Vec2 pos, float power, bool isRight);
  /// The enemy classes start a fall themselves.
  void Fall() {}
  void Turn() { _isLeft = !_isLeft; }

  void SetIgnoreCollision(Collider* c2d);
  bool CheckIgnoreCollider(const Collider* c2d) const;

  void ResetPrevGo() { _prevGO = nullptr; }
  /// Remembers the ground the body takes off from.
  void SetPrevGo();
  /// Drops through the ground under the feet for good.
  bool IgnoreCollision();
  /// True once for each new ground the body comes down on.
  bool OnGround(bool worldColliderOnly);
  /// True when nothing is under the body.
  bool OnDetachedPlatform();
  /// The surface normal under the feet.
  Vec2 CheckCTerrain() const;
  /// A wall within reach of the head point, on either side.
  bool CheckHeadCollider(const Node* col2D) const;
  /// A slope ahead that the body can walk up.
  CheckObsValue CheckObstructMove(Vec2 startNormal) const;
  /// The slope probe, then a wall ahead.
  CheckObsValue CheckObstruct(Vec2 moveNormal) const;

  bool IsLeft() const { return _isLeft; }
  bool IsRepeled() const { return _isRepeled; }
  Node* PrevGO() const { return _prevGO.Get(); }
  const std::vector<Ref<Collider>>& IgnoreCollider() const { return IgnoreCollider_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  /// The body box's bottom edge, its offset and size, and the node's signed x scale.
  struct Box {
    Vec2 p{0, 0};
    Vec2 o{0, 0};
    Vec2 z{0, 0};
    float k = 1;
    float Foot() const { return p.y + o.y - z.y / 2; }
  };
  Box Measure() const;
  /// The nearest hit, or none when it is on a collider this body ignores.
  RaycastHit CastKept(Vec2 origin, Vec2 direction, float length, uint32_t mask) const;
  /// Down from each origin in turn; the first hit, with the ignore list consulted or not.
  template <size_t N>
  RaycastHit FirstDown(const Vec2 (&origins)[N], uint32_t mask, bool keepIgnored) const;
  float StepSign() const { return _isLeft ? -1.0f : 1.0f; }
  float JumpSign() const { return _isLeft ? 1.0f : -1.0f; }

  Ref<BoxCollider> _collider;
  Ref<Rigidbody> _rigidbody;
  Vec2 _jumpForce{2, 9};
  Ref<Node> _prevGO;
  bool _isLeft = true;
  bool _isRepeled = false;
  float _repelTimer = 0;
  std::vector<Ref<Collider>> IgnoreCollider_;
};

}  // namespace holdout
