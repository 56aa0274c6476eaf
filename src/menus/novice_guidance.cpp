#include "menus/novice_guidance.h"

#include <optional>

#include "animation/animator.h"
#include "flow/game_manager.h"
#include "scene/node.h"
#include "scene/routine.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "ui/canvas.h"
#include "world/route_point_manager.h"

namespace holdout {
namespace {

// The slow-down: its first wait, its step and the share of speed each step keeps.
constexpr float kSlowLeadIn = 1;
constexpr float kSlowStep = 0.1f;
constexpr float kSlowKept = 0.983f;

bool GameSlowing() {
  const GameManager* game = GameManager::GetInstance();
  return game && game->isSlowing;
}

}  // namespace

void NoviceGuidanceView::Describe(Schema<NoviceGuidanceView>& schema) {
  schema.Field("TouchImage", &NoviceGuidanceView::TouchImage)
      .Field("LevelUpPoint", &NoviceGuidanceView::LevelUpPoint)
      .Field("BuyPoint", &NoviceGuidanceView::BuyPoint)
      .Field("StartPoint", &NoviceGuidanceView::StartPoint)
      .Field("ChangeRightPoint", &NoviceGuidanceView::ChangeRightPoint)
      .Field("TargetImageTransform", &NoviceGuidanceView::TargetImageTransform)
      .Field("Circles", &NoviceGuidanceView::Circles)
      .Field("CirclesPoint", &NoviceGuidanceView::CirclesPoint);
}

void NoviceGuidance::Describe(Schema<NoviceGuidance>& schema) {
  schema.Field("view", &NoviceGuidance::view)
      .Event("HandTouchStart", &NoviceGuidance::HandTouchStart)
      .Event("HandTouchEnd", &NoviceGuidance::HandTouchEnd);
}

void NoviceGuidance::Init() {
  if (!hasInit) {
    animator = GetComponent<Animator>();
    if (animator) animator->SetTrigger(ResetName);
    if (!view) view = GetComponent<NoviceGuidanceView>();
    if (view) view->InitView();
    hasInit = true;
  }
  if (view && view->TouchImage) view->TouchImage->SetActive(true);
}

void NoviceGuidance::PlaceHand(const Node* point) {
  if (view && view->TouchImage && point) view->TouchImage->SetPosition(point->Position());
}

void NoviceGuidance::PlaceHandAtMarker(int number) {
  RoutePointManager* markers = RoutePointManager::Instance();
  const Node* marker = markers ? markers->GetPoint(RoutePointType::NGPoint, number) : nullptr;
  if (!marker || !view || !view->TouchImage) return;
  // Markers stand in the level; the hand is on the interface, over where the camera shows them.
  if (const std::optional<Vec2> screen = Canvas::WorldToScreen(marker->Position()))
    view->TouchImage->SetPosition({screen->x, screen->y, view->TouchImage->Position().z});
}

void NoviceGuidance::SetPos(int step) {
  if (!view) return;
  switch (currState) {
    case NoviceGuidanceState::BUY_GUN:
      PlaceHand(view->BuyPoint.Get());
      break;
    case NoviceGuidanceState::FAST_SHOOT:
      if (view->TargetImageTransform) view->TargetImageTransform->SetActive(true);
      break;
    case NoviceGuidanceState::TAP_PROP:
      if (step == 1) PlaceHandAtMarker(2);
      if (step == 2) PlaceHandAtMarker(3);
      break;
    case NoviceGuidanceState::TAP_PROP2:
      PlaceHandAtMarker(4);
      break;
    case NoviceGuidanceState::LEVEL_UP:
      if (levelUpIndex >= 0 && levelUpIndex < static_cast<int>(view->LevelUpPoint.size()))
        PlaceHand(view->LevelUpPoint[levelUpIndex].Get());
      break;
    case NoviceGuidanceState::START_GAME:
      PlaceHand(view->StartPoint.Get());
      break;
    case NoviceGuidanceState::CHANGE_LEFT:
      PlaceHand(view->ChangeRightPoint.Get());
      break;
    default:
      break;
  }
}

void NoviceGuidance::PlayAnima(const std::string& name) {
  if (animator) animator->SetBool(name, true);
}

void NoviceGuidance::SetSlow(bool slow, bool pause, float startSpeed, float totalTime) {
  needSlow = slow;
  needPause = pause;
  if (slow) Time::SetTimeScale(startSpeed);
  if (pause) StartRoutine(SlowToPause(totalTime), "SlowToPause");
}

Routine NoviceGuidance::SlowToPause(float totalTime) {
  co_await RealSeconds(kSlowLeadIn);
  const float count = totalTime / kSlowStep;
  for (int i = 0; i < count; ++i) {
    co_await RealSeconds(kSlowStep);
    // The game's own slow motion takes the clock over.
    if (GameSlowing()) break;
    Time::SetTimeScale(Time::TimeScale() * kSlowKept);
  }
  if (!GameSlowing()) Time::SetTimeScale(0);
}

void NoviceGuidance::HandTouchStart() {
  if (view && view->TouchImage) view->TouchImage->SetActive(true);
}

void NoviceGuidance::Update() {
  if (!view) return;
  if (view->CirclesPoint)
    for (const Ref<Node>& circle : view->Circles)
      if (circle) circle->SetPosition(view->CirclesPoint->Position());
}

}  // namespace holdout
