#pragma once

#include <string>
#include <vector>

#include "framework/animator_listener.h"
#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "world/prop_base.h"

namespace holdout {

class Animator;
class Node;
class SpriteRenderer;
template <class C>
class Schema;

/// A part that a bullet breaks: it is told where it was hit, along which normal and how hard.
class DestroableBase : public Component {
 public:
  static void Describe(Schema<DestroableBase>&) {}
  virtual void GetHit(const Vec3& /*shootPoint*/, const Vec3& /*direction*/, float /*power*/) {}

  bool _hasActive = false;
};

enum class CarPartType { HEADLIGHT = 0, GLASS = 1, CARSELF = 2 };

template <>
struct EnumNames<CarPartType> {
  static constexpr EnumName<CarPartType> kNames[] = {{"HEADLIGHT", CarPartType::HEADLIGHT},
                                                     {"GLASS", CarPartType::GLASS},
                                                     {"CARSELF", CarPartType::CARSELF}};
};

class CarProp;

/// A breakable part of a wrecked car: its body passes shots on, a window or the headlight shatters.
class CarPart final : public DestroableBase {
 public:
  static void Describe(Schema<CarPart>&) {}

  void Init(CarProp* owner, CarPartType type);
  void GetHit(const Vec3& shootPoint, const Vec3& direction, float power) override;
  void DestroySelf();

 private:
  void Break();

  Ref<SpriteRenderer> srenderer;
  Ref<CarProp> owner;
  CarPartType type = CarPartType::CARSELF;
};

/// A wrecked car on the road: shots dent it and break its glass, at three points left it burns on
/// by itself, and at none it blows up among the zombies.
class CarProp final : public PropBase {
 public:
  static void Describe(Schema<CarProp>& schema);

  using PropBase::GetHit;
  void GetHit(int index, DamageType type) override;
  void Active() override;
  /// The body clip's events: parts are torn loose by how far the clip moved them in between.
  void DecouplePrimary();
  void DecouplePrimaryEnd();
  void DecoupleGlass(CarPart& glass, const Vec3& power);
  void DecoupleHeadlight(CarPart& headlight, const Vec3& power);
  void CreateFragment(Node& tr, const Vec3& power, int count, float r);

  Ref<Node> Fire;
  Ref<Node> Explore;
  std::vector<Ref<Node>> Glasss;
  Ref<Node> HeadlightCar;
  Ref<Node> CarSelf;
  Ref<Node> CarBackCollider;
  std::vector<Ref<Node>> Parts;
  std::vector<Ref<Node>> CarHeadlights;
  float MaxPower = 10;
  std::string HitName = "hit";
  std::string DieName = "skipToEnd";

 protected:
  void Awake() override;
  void Start() override { Init(); }
  void Update() override;

 private:
  void IgnoreBody(Node& piece);

  float HitTimer = 0;
  Ref<Animator> animator;
  std::vector<Vec3> partsPrevPos;
};

/// Relays the car body's tear-off events.
class CarListener final : public AnimatorListener<CarProp> {
 public:
  static void Describe(Schema<CarListener>& schema);
  void DecouplePrimary() {
    if (CarProp* car = GetOwner()) car->DecouplePrimary();
  }
  void DecouplePrimaryEnd() {
    if (CarProp* car = GetOwner()) car->DecouplePrimaryEnd();
  }
};

/// A pane of glass in the level that one shot bursts into shards.
class GlassFragment final : public DestroableBase {
 public:
  static void Describe(Schema<GlassFragment>& schema);
  void GetHit(const Vec3& shootPoint, const Vec3& direction, float Addpower) override;

  Ref<Node> fragments;

 protected:
  void Start() override;

 private:
  Ref<SpriteRenderer> srenderer;
};

}  // namespace holdout
