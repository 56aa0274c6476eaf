/*
 * Keeps a component's own state and passes routines and delayed calls to the engine, with the
 * component as their owner.
 */
#include "scene/component.h"

#include "scene/engine.h"
#include "scene/schema.h"

namespace holdout {

Component::~Component() = default;

Ref<Node> Component::NodeRef() const { return Ref<Node>(node_); }

std::string_view Component::TypeName() const { return type_ ? std::string_view(type_->name) : "Component"; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before the component has awoken only the flag changes; the engine is told of later changes,
  // and not of a call that sets the same value.
  if (awoken_ && Engine::Exists()) Engine::Get().OnEnabledChanged(*this);
}

// Needs all four: a component without a node, or under an inactive parent, counts as inactive
// though its own flag is set.
bool Component::IsActiveAndEnabled() const {
  return enabled_ && awoken_ && node_ && node_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine, std::string name) {
  return Engine::Get().StartRoutine(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineId id) { Engine::Get().StopRoutine(*this, id); }
void Component::StopRoutine(std::string_view name) { Engine::Get().StopRoutines(*this, name); }
void Component::StopAllRoutines() { Engine::Get().StopAllRoutines(*this); }
void Component::Invoke(std::string name, float seconds) {
  Engine::Get().Invoke(*this, std::move(name), seconds);
}
void Component::CancelInvoke(std::string_view name) { Engine::Get().CancelInvoke(*this, name); }

}  // namespace holdout
