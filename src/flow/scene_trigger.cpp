/*
 * Listens for the level's scene-trigger events from Awake until OnDestroy and turns them into
 * delayed work. ParticleTrigger picks a routine by the event's type; the routine waits, then shows
 * or hides nodes, starts a tutorial step or changes a prop. Routines outlive the call that raised
 * the event, so those that need it later take their own copy. Only ParticleStart is matched
 * against triggerValue.
 */
#include "flow/scene_trigger.h"

#include <optional>
#include <utility>

#include "flow/game_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "menus/novice_guidance_manager.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/routine.h"
#include "scene/schema.h"
#include "text.h"
#include "world/prop_base.h"
#include "world/prop_manager.h"
#include "world/prop_pointer.h"

namespace holdout {
namespace {

// Shown objects' hidden partners are removed this long after they are hidden.
constexpr float kHiddenLife = 4;
constexpr float kHideDelay = 1;

// The prop at the placement marker named by the event's value, if one stands there now.
PropBase* PropAt(const SceneTriggerEvent& ste) {
  // Text that is no number, a null manager and a null marker all end in null, so callers need one
  // test.
  const std::optional<int> id = ParseInt(ste.value);
  PropManager* props = id ? PropManager::Instance() : nullptr;
  PropPointer* point = props ? props->GetPropPoint(*id) : nullptr;
  return point ? point->GetProp() : nullptr;
}

// Unlike in PropAt, unreadable text counts as 0 here.
int NumberIn(const std::string& text) { return ParseInt(text).value_or(0); }

}  // namespace

void SceneTrigger::Describe(Schema<SceneTrigger>& schema) {
  schema.Field("Showes", &SceneTrigger::Showes);
  schema.Field("DelayedTime", &SceneTrigger::DelayedTime);
  schema.Field("Hides", &SceneTrigger::Hides);
  schema.Field("isTrigger", &SceneTrigger::isTrigger);
  schema.Field("triggerValue", &SceneTrigger::triggerValue);
}

void SceneTrigger::Awake() {
  // The handler captures this component, so OnDestroy must take it off again by the ticket kept
  // here.
  ticket_ = GameManager::Instance()->SceneTriggerEventHandler.Add(
      [this](SceneTriggerEventArgs& e, const SceneTriggerEvent& ste) { ParticleTrigger(e, ste); });
}

void SceneTrigger::OnDestroy() {
  // The manager may already be gone when the level is torn down, hence the null test.
  if (GameManager* game = GameManager::GetInstance()) game->SceneTriggerEventHandler.Remove(ticket_);
}

void SceneTrigger::ParticleTrigger(SceneTriggerEventArgs& e, const SceneTriggerEvent& ste) {
  switch (static_cast<SceneTriggerType>(ste.type)) {
    case SceneTriggerType::ParticleStart:
      // The text must match exactly: "01" does not fire a trigger set to "1".
      if (ste.value != triggerValue || !isTrigger) return;
      // Cleared before the wait, so a second matching event during the delay starts nothing.
      isTrigger = false;
      DelayedTime = ste.delayedTime;
      StartRoutine(StartTrigger());
      return;
    case SceneTriggerType::HideGO:
      StartRoutine(StartHideTrigger());
      return;
    case SceneTriggerType::StartNGModel:
      StartRoutine(StartStartNGModel(ste));
      return;
    case SceneTriggerType::UnenableProp:
      // Until a prop stands at the marker the event stays pending.
      if (PropAt(ste))
        StartRoutine(StartUnenableProp(ste));
      else
        e.IsOK = false;
      return;
    // No prop is needed yet, unlike for UnenableProp: SwitchProp looks for it after the delay.
    case SceneTriggerType::EnableProp:
      StartRoutine(StartEnableProp(ste));
      return;
    case SceneTriggerType::InvincibleProp:
      StartRoutine(StartInvincibleProp(ste));
      return;
  }
}

Routine SceneTrigger::StartTrigger() {
  co_await Seconds(DelayedTime);
  for (const Ref<Node>& shown : Showes)
    if (shown) shown->SetActive(true);
  for (const Ref<Node>& hidden : Hides)
    if (hidden) {
      hidden->SetActive(false);
      // With a delay of 2, a node is hidden at 2 seconds and removed at 6.
      Engine::Get().Destroy(hidden.Get(), kHiddenLife);
    }
}

// Waits the fixed delay instead of the event's, and only hides the nodes without removing them.
Routine SceneTrigger::StartHideTrigger() {
  co_await Seconds(kHideDelay);
  Qeth_Debug::Log(std::to_string(Hides.size()) + " hides of " + GetNode().Name());
  for (const Ref<Node>& hidden : Hides)
    if (hidden) hidden->SetActive(false);
}

Routine SceneTrigger::StartStartNGModel(SceneTriggerEvent ste) {
  co_await Seconds(ste.delayedTime);
  // The setting is read after the wait, so a change made during the delay counts.
  if (GlobalManager::Instance()->ShowNG)
    NoviceGuidanceManager::Instance()->CheckGameSceneNG(NumberIn(ste.value), NumberIn(ste.value2));
}

Routine SceneTrigger::SwitchProp(SceneTriggerEvent ste, void (PropBase::*change)()) {
  co_await Seconds(ste.delayedTime);
  // Looked up again: the prop may have gone off meanwhile.
  if (PropBase* prop = PropAt(ste)) (prop->*change)();
}

Routine SceneTrigger::StartUnenableProp(SceneTriggerEvent ste) {
  return SwitchProp(std::move(ste), &PropBase::UnenableProp);
}

Routine SceneTrigger::StartEnableProp(SceneTriggerEvent ste) {
  return SwitchProp(std::move(ste), &PropBase::EnableProp);
}

Routine SceneTrigger::StartInvincibleProp(SceneTriggerEvent ste) {
  return SwitchProp(std::move(ste), &PropBase::InvincibleProp);
}

}  // namespace holdout
