#pragma once

#include <vector>

#include "scene/engine.h"
#include "scene/ref.h"

namespace holdout {

class Component;

/// What the animation phase calls on a component that takes part in it.
class AnimationStep {
 public:
  /// The frame's scaled and real seconds; each player picks the one it runs on.
  virtual void AnimationUpdate(float dt, float unscaledDt) = 0;

 protected:
  ~AnimationStep() = default;
};

/// Runs the engine's animation phase: every clip player in creation order, then every follower, so
/// that what follows a bone sees this frame's pose and queries later in the frame see the follower.
class AnimationSystem final : public EngineSystem {
 public:
  enum class Pass { Play, Follow };

  /// Joins an engine, once for each engine, before its first frame.
  static void Install(Engine& engine);

  /// Called when a component is created, and when it is destroyed.
  static void Enroll(Component& component, AnimationStep& step, Pass pass);
  static void Withdraw(Component& component);

  void Animate(float dt) override;

 private:
  struct Entry {
    Ref<Component> component;
    const Component* raw = nullptr;  // matched on withdrawal, when the handle may already read empty
    AnimationStep* step = nullptr;
    Pass pass = Pass::Play;
  };

  static AnimationSystem& Instance();

  std::vector<Entry> entries_;
  const Engine* installed_ = nullptr;
  bool running_ = false;
};

}  // namespace holdout
