/*
 * Brings a wagon in on its animation and hands its start marker the route and layer it was given.
 * `Awake` hides the body and notes the template draw orders, and `Init` must come after it, since
 * it computes the new orders from those notes. The animated body's `DoActionChoice` event then
 * travels through the listener on its node back to the wagon, which marks the doors open once.
 */
#include "world/police_wagon_arriving.h"

#include "animation/animator.h"
#include "framework/audio_name.h"
#include "framework/sorting_layers.h"
#include "graphics/sprite_renderer.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/enemy_start_point.h"
#include "world/prop_blast.h"

namespace holdout {
namespace {

/// A start layer of 3 draws the wagon 100 below its template orders, one of 2 10100 below.
constexpr int kOrdersPerLayer = 10000;
constexpr int kOrderBase = 30100;

}  // namespace

void PoliceWagonArriving::Describe(Schema<PoliceWagonArriving>& schema) {
  schema.Inherit<PropBase>()
      .Field("StartName", &PoliceWagonArriving::StartName)
      .Field("Anima", &PoliceWagonArriving::Anima)
      .Field("StartPoint", &PoliceWagonArriving::StartPoint)
      .Field("Renderers", &PoliceWagonArriving::Renderers)
      .Field("RouteID", &PoliceWagonArriving::RouteID)
      .Field("StartLayer", &PoliceWagonArriving::StartLayer);
}

void PoliceWagonArrivingListener::Describe(Schema<PoliceWagonArrivingListener>& schema) {
  schema.Event("DoActionChoice", &PoliceWagonArrivingListener::DoActionChoice);
}

void PoliceWagonArriving::Awake() {
  if (Animator* body = Anima.Get()) body->GetNode().SetActive(false);
  // An empty slot still pushes a 0, so that `templateOrders[i]` keeps matching `Renderers[i]` in
  // `Init`.
  for (const Ref<SpriteRenderer>& renderer : Renderers)
    templateOrders.push_back(renderer ? renderer->SortingOrder() : 0);
}

void PoliceWagonArriving::Init(int routeID, int startLayer) {
  if (Animator* body = Anima.Get()) body->GetNode().SetActive(true);
  StartLayer = startLayer;
  RouteID = routeID;
  for (size_t i = 0; i < Renderers.size(); ++i)
    if (SpriteRenderer* renderer = Renderers[i].Get()) {
      renderer->SetSortingLayerName(std::string(SortingLayers::Unit));
      // Computed from the saved order, not the current one, so a repeated `Init` does not add up:
      // a template order of 5 on layer 2 gives 5 + 20000 - 30100 = -10095 each time.
      renderer->SetSortingOrder(templateOrders[i] + StartLayer * kOrdersPerLayer - kOrderBase);
    }
  if (EnemyStartPoint* start = StartPoint.Get()) {
    start->RoutePointID = routeID;
    start->StartLayer = StartLayer;
    start->Init();
  }
  // The listener has its owner before the trigger starts the clip, so the door event finds a wagon
  // to call.
  if (Animator* body = Anima.Get()) {
    body->GetNode().AddComponent<PoliceWagonArrivingListener>()->SetOwner(this);
    body->SetTrigger(StartName);
  }
  PlayAt(AudioName::carSkidBrakeName, GetNode());
}

void PoliceWagonArriving::DoActionChoice() {
  // The door event may arrive more than once; the sound plays for the first alone.
  if (startProduct) return;
  startProduct = true;
  PlayAt(AudioName::carDoorOpenCloseName, GetNode());
}

}  // namespace holdout
