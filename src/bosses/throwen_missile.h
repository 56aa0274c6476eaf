#pragma once

#include <vector>

#include "bosses/throwen_obj.h"

namespace holdout {

class SpriteRenderer;

/// A missile of the titans and the turret: one of four flights toward the survivor, on a precomputed
/// curve or steering by its nose. It bursts on a survivor, at the end of its path, or when shot.
class ThrowenMissile final : public ThrowenObj {
 public:
  static void Describe(Schema<ThrowenMissile>& schema);

  /// What throwers call: the flight and the missile's number in its salvo, then the set-up.
  void InitMissile(const Vec3& startPoint, const Vec3& endPoint, float damage, ThrowenMissileType missileType,
                   int missileIndex);
  void Init(const Vec3& startPoint, const Vec3& endPoint, float damage) override;
  void GetHit(float shot) override;
  /// The shot burst, also what a replay's end record runs.
  void Active() override;
  /// The Bezier curve of `points` at t, evaluated on a copy.
  static Vec3 GetPoint(float t, std::vector<Vec3> points);
  static Vec3 GetLerpPoint(std::vector<Vec3>& pos, float t);
  void RemoveParFromSelf() {}

  std::vector<Ref<SpriteRenderer>> Clips;
  ThrowenMissileType missileType = ThrowenMissileType::NormalSingle;
  int missileIndex = 0;
  Quat targetRotation{1, 0, 0, 0};
  float ele_acc = 0;
  float ele_maxSpeed = 0;
  float ele_currSpeed = 0;
  Vec3 ele_dirct{0, 0, 0};

 protected:
  void Start() override;
  void Update() override;
  void Touch(Collider& other) override;

 private:
  void BuildPath(const std::vector<Vec3>& controls, float density, int first);
  void MoveStep();
  /// Invisible, untouchable and still while its trail fades, then gone.
  void Burst(std::string_view effect);
  bool steering_ = false;
};

}  // namespace holdout
