#include "animation/animation_system.h"

#include <algorithm>

#include "scene/component.h"
#include "scene/time.h"

namespace holdout {

AnimationSystem& AnimationSystem::Instance() {
  static AnimationSystem system;
  return system;
}

void AnimationSystem::Enroll(Component& component, AnimationStep& step, Pass pass) {
  AnimationSystem& system = Instance();
  system.entries_.push_back({&component, &component, &step, pass});
  ++system.live_;
  if (!system.joined_ && Engine::Exists()) {
    Engine::Get().AddSystem(system);
    system.joined_ = true;
  }
}

void AnimationSystem::Withdraw(Component& component) {
  AnimationSystem& system = Instance();
  for (Entry& entry : system.entries_)
    if (entry.step && entry.raw == &component) {
      entry.step = nullptr;  // swept after the phase, so that a running loop keeps its places
      --system.live_;
    }
  if (!system.running_) std::erase_if(system.entries_, [](const Entry& e) { return !e.step; });
  // Leaving with the last component means a later engine is joined afresh.
  if (system.live_ == 0 && system.joined_ && Engine::Exists()) {
    Engine::Get().RemoveSystem(system);
    system.joined_ = false;
  }
}

void AnimationSystem::Animate(float dt) {
  running_ = true;
  const float unscaled = Time::UnscaledDeltaTime();
  for (const Pass pass : {Pass::Play, Pass::Follow}) {
    // Components made during the phase start next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      const Entry entry = entries_[i];
      Component* component = entry.step ? entry.component.Get() : nullptr;
      if (!component || entry.pass != pass || component->DestroyPending() || !component->IsActiveAndEnabled())
        continue;
      Engine::Get().Guard(component, "Animate", [&] { entry.step->AnimationUpdate(dt, unscaled); });
    }
  }
  running_ = false;
  std::erase_if(entries_, [](const Entry& e) { return !e.step; });
}

}  // namespace holdout
