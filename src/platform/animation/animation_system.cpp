/*
 * Keeps one list of animated components and steps it whenever Animate is called, first the Play
 * entries and then the Follow ones. Components join with Enroll and leave with Withdraw. While a
 * phase runs, leaving only blanks an entry, and the list is swept at the end.
 */
#include "animation/animation_system.h"

#include <algorithm>

#include <fmt/format.h>

#include "scene/component.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/time.h"

namespace holdout {

// One instance serves every engine in turn, so entries can outlast the engine they came from;
// Install clears those out.
AnimationSystem& AnimationSystem::Instance() {
  static AnimationSystem system;
  return system;
}

void AnimationSystem::Install(Engine& engine) {
  AnimationSystem& system = Instance();
  // Components of an earlier engine went with it.
  if (!system.running_)
    std::erase_if(system.entries_, [](const Entry& e) { return !e.step || !e.component; });
  engine.AddSystem(system);
  system.installed_ = &engine;
}

// Without Install for the current engine the component is still listed, but a fault is logged.
void AnimationSystem::Enroll(Component& component, AnimationStep& step, Pass pass) {
  AnimationSystem& system = Instance();
  if (system.installed_ != &Engine::Get()) {
    Log::Fault(fmt::format("{} on {} will not move: animation is not installed in this engine",
                           component.TypeName(), component.GetNode().Path()));
    system.installed_ = &Engine::Get();  // one fault is enough
  }
  system.entries_.push_back({&component, &component, &step, pass});
}

void AnimationSystem::Withdraw(Component& component) {
  AnimationSystem& system = Instance();
  for (Entry& entry : system.entries_)
    if (entry.raw == &component)
      entry.step = nullptr;  // swept after the phase, so a running loop keeps its places
  // Outside a phase no loop is holding an index, so the entry can go at once.
  if (!system.running_) std::erase_if(system.entries_, [](const Entry& e) { return !e.step; });
}

void AnimationSystem::Animate(float dt) {
  running_ = true;
  const float unscaled = Time::UnscaledDeltaTime();
  for (const Pass pass : {Pass::Play, Pass::Follow}) {
    // Components made during the phase start next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      // A copy, because a step that creates components can grow entries_ and move its storage.
      const Entry entry = entries_[i];
      Component* component = entry.step ? entry.component.Get() : nullptr;
      // Checked right before each step, so a component that an earlier step destroyed or disabled
      // is skipped in the same frame.
      if (!component || entry.pass != pass || component->DestroyPending() || !component->IsActiveAndEnabled())
        continue;
      Engine::Get().Guard(component, "Animate", [&] { entry.step->AnimationUpdate(dt, unscaled); });
    }
  }
  running_ = false;
  std::erase_if(entries_, [](const Entry& e) { return !e.step; });
}

}  // namespace holdout
