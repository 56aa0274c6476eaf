#pragma once

#include <string>
#include <vector>

#include "framework/animator_listener.h"
#include "scene/ref.h"
#include "world/prop_base.h"

namespace holdout {

class Animator;
class Collider;
class EnemyStartPoint;
class SpriteRenderer;
template <class C>
class Schema;

/// A police wagon that drives up and opens its doors: the wave's zombies for its route climb out at
/// its own start marker.
class PoliceWagonArriving final : public PropBase {
 public:
  static void Describe(Schema<PoliceWagonArriving>& schema);

  /// Drives in, drawn on the given layer, and lends its start marker to the route.
  void Init(int routeID, int startLayer);
  using PropBase::Init;
  /// The arrival clip's event: the doors open.
  void DoActionChoice();

  std::string StartName = "ramDoor";
  Ref<Animator> Anima;
  Ref<EnemyStartPoint> StartPoint;
  std::vector<Ref<SpriteRenderer>> Renderers;
  int RouteID = 0;
  int StartLayer = 2;
  bool startProduct = false;

 protected:
  void Awake() override;

 private:
  std::vector<int> templateOrders;
};

/// Relays the wagon's door event from its animated body.
class PoliceWagonArrivingListener final : public AnimatorListener<PoliceWagonArriving> {
 public:
  static void Describe(Schema<PoliceWagonArrivingListener>& schema);
  void DoActionChoice() {
    if (PoliceWagonArriving* wagon = GetOwner()) wagon->DoActionChoice();
  }
};

}  // namespace holdout
