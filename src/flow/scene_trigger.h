#pragma once

#include <string>
#include <vector>

#include "flow/level_events.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class Node;
class PropBase;
class Routine;
template <class C>
class Schema;

/// A placed switch of the level's scenery: scene-trigger events show and hide its objects, start a
/// tutorial step, or switch a prop off, on or to all but indestructible.
class SceneTrigger final : public Component {
 public:
  static void Describe(Schema<SceneTrigger>& schema);

  /// Every scene trigger of the level hears every scene-trigger event.
  void ParticleTrigger(SceneTriggerEventArgs& e, const SceneTriggerEvent& ste);

  Routine StartTrigger();
  Routine StartHideTrigger();
  Routine StartStartNGModel(SceneTriggerEvent ste);
  Routine StartUnenableProp(SceneTriggerEvent ste);
  Routine StartEnableProp(SceneTriggerEvent ste);
  Routine StartInvincibleProp(SceneTriggerEvent ste);

  std::vector<Ref<Node>> Showes;
  float DelayedTime = 0;
  std::vector<Ref<Node>> Hides;
  bool isTrigger = true;
  std::string triggerValue = "1";

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// Waits the event's delay, then changes the prop at its marker, if one still stands there.
  Routine SwitchProp(SceneTriggerEvent ste, void (PropBase::*change)());

  uint64_t ticket_ = 0;
};

}  // namespace holdout
