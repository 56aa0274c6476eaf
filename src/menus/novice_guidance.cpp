#include "menus/novice_guidance.h"

#include "animation/animator.h"
#include "flow/game_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "scene/node.h"
#include "scene/routine.h"
#include "scene/time.h"

namespace holdout {
namespace {

constexpr float kSlowStep = 0.983f;   // the time scale kept at each step
constexpr float kStepSeconds = 0.1f;  // real seconds between steps

bool SlowMotionRuns() {
  const GameManager* game = GameManager::GetInstance();
  return game && game->isSlowing;
}

}  // namespace

void NoviceGuidanceManager::TapPropEnd() {
  Time::SetTimeScale(1);
  Reset();
}

void NoviceGuidanceManager::Reset() {
  if (GameUIManager* hud = GameUIManager::Instance()) hud->HideNoviceGuidance();
  currState = NoviceGuidanceState::DONT_NEED;
}

void NoviceGuidance::PlayAnima(const std::string& name) {
  if (auto* animator = GetComponent<Animator>()) animator->SetTrigger(name);
}

void NoviceGuidance::SetSlow(bool needSlow, bool needpause, float startSpeed, float totalTime) {
  if (needSlow) Time::SetTimeScale(startSpeed);
  if (needpause) StartRoutine(Slowing(totalTime));
}

Routine NoviceGuidance::Slowing(float totalTime) {
  co_await RealSeconds(1);
  const int steps = static_cast<int>(totalTime / kStepSeconds);
  for (int i = 0; i < steps; ++i) {
    if (SlowMotionRuns()) co_return;
    Time::SetTimeScale(Time::TimeScale() * kSlowStep);
    co_await RealSeconds(kStepSeconds);
  }
  if (!SlowMotionRuns()) Time::SetTimeScale(0);
}

}  // namespace holdout
