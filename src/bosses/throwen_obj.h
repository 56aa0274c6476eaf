#pragma once

#include <string_view>
#include <vector>

#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

enum class ThrowenObjType { ArmClub = 0, Missile = 1, Stone = 2, Bomb = 3 };
enum class ThrowenMissileType { NormalSingle = 0, Clustered = 1, Dispersed = 2, Elegant = 3 };

/// Something an enemy throws at the survivor and the player can shoot down: it flies by itself from
/// its start toward its end, hurts the survivor hit box it touches, and bursts.
class ThrowenObj : public Component {
 public:
  static void Describe(Schema<ThrowenObj>& schema);

  virtual void Init(const Vec3& startPoint, const Vec3& endPoint, float damage);
  /// The burst when shot down or replayed; the base has none.
  virtual void Active() {}
  virtual void GetHit(float) {}
  void ActiveByReplay() { Active(); }
  ThrowenObjType Type() const { return _type; }

  ThrowenObjType _type = ThrowenObjType::ArmClub;
  Vec3 startPoint{0, 0, 0};
  Vec3 endPoint{0, 0, 0};
  Vec3 highPoint{0, 0, 0};
  float damage = 0;
  float hp = 0;
  int pointCount = 0;
  int index = 0;
  std::vector<Vec3> movePoints;
  Ref<Node> SmoothPar;
  int ID = 0;
  bool isActive = false;

 protected:
  // Contacts and trigger entries alike reach `Touch`.
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;
  /// What the object does to the collider it meets; the base does nothing.
  virtual void Touch(Collider& /*other*/) {}

  /// Takes the shot's damage; true once, when it brings the object down, counted with the registry.
  bool TakeShot(float shot);
  /// Off the registry, with the replay's end record.
  void Leave();
  void PlaySoundAt(std::string_view name, float volume, float pitch) const;

  /// Set by the first burst; a thrown object ends once, however many hits reach it in a frame.
  bool ended_ = false;
};

// What every thrown thing shares, the gas bottle too, which is not a `ThrowenObj`.

/// The survivor hit box behind a collider on the survivors' layer takes `damage` and answers true; one
/// without a listener answers false, and is logged when `logMissing`.
bool HurtSurvivor(const Collider& other, float damage, bool logMissing);
/// Whether the game is paused under the HUD: thrown things hang still then.
bool ThrowsPaused();
/// Turns `node` about the world's z axis through its own position.
void Spin(Node& node, float degrees);
/// One step along a precomputed path; false once the path is used up.
bool StepAlong(Node& node, const std::vector<Vec3>& movePoints, int& index, int pointCount);
/// Leaves `trail` behind `node`, under its parent, to fade out and go.
void LeaveTrail(const Node& node, const Ref<Node>& trail);

/// How many points a path of `distance` gets at the measured frame rate, for a kind's density; however
/// far the throw, a few seconds of frames at most.
int PathPointCount(float distance, float density);
/// A quadratic curve from `from` over `over` to `to`, sampled at i / n for i from 0 to n - 1.
std::vector<Vec3> SampleCurve(const Vec3& from, const Vec3& over, const Vec3& to, int n);

template <>
struct EnumNames<ThrowenObjType> {
  static constexpr EnumName<ThrowenObjType> kNames[] = {{"ArmClub", ThrowenObjType::ArmClub},
                                                        {"Missile", ThrowenObjType::Missile},
                                                        {"Stone", ThrowenObjType::Stone},
                                                        {"Bomb", ThrowenObjType::Bomb}};
};

}  // namespace holdout
