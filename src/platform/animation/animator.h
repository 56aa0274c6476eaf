#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/animation_system.h"
#include "animation/pose_buffer.h"
#include "scene/component.h"

namespace holdout {

class AnimationClip;
class AnimatorController;
struct AnimatorState;
struct AnimatorTransition;
struct ClipEvent;
template <class T>
class Schema;

/// Plays a controller's state machine on its node: parameters set by game code choose the states,
/// whose clips pose the node's tree and raise events on the node.
class Animator final : public Component, public AnimationStep {
 public:
  static void Describe(Schema<Animator>& schema);

  const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
  /// Starts the controller afresh.
  void SetController(std::shared_ptr<AnimatorController> controller);

  // Parameters. Unknown names are ignored; a bool set on a trigger sets or clears it.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// Latched until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const;

  /// Jumps to a state at once; nothing when the layer has no such state.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  /// Steps on real time, so that it moves while the game is paused.
  bool UnscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  /// A layer by name, or -1.
  int LayerIndex(std::string_view name) const;

  // What plays. During a transition these describe its destination.
  std::string_view CurrentClipName(int layer = 0) const;
  std::string_view CurrentStateName(int layer = 0) const;
  bool IsState(std::string_view state, int layer = 0) const { return CurrentStateName(layer) == state; }
  /// Passes of the state so far: 0.5 halfway through the first, 2.25 a quarter into the third.
  float NormalizedTime(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;

  /// Back to every layer's first state and every parameter's first value.
  void Reset();
  /// Moves play on by `dt` seconds: transitions, pose, then events. The animation phase calls it.
  void Step(float dt);

  void AnimationUpdate(float dt, float unscaledDt) override { Step(unscaledTime_ ? unscaledDt : dt); }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Playing {
    int state = -1;
    double time = 0;  // normalised
  };
  struct LayerRun {
    Playing current;
    Playing next;
    bool fading = false;
    float fadeTime = 0;
    float fadeLength = 0;
    float weight = 1;
  };
  struct PendingEvent {
    const AnimationClip* clip = nullptr;
    const ClipEvent* event = nullptr;
  };

  const AnimatorState* State(int layer, const Playing& playing) const;
  int Parameter(std::string_view name) const;
  /// The clips of a state and their shares, heaviest first.
  void Contributions(const AnimatorState& state,
                     std::vector<std::pair<const AnimationClip*, float>>& out) const;
  const AnimationClip* MainClip(const AnimatorState& state) const;
  void Advance(int layer, Playing& playing, float dt, double* before);
  bool Passes(const AnimatorTransition& transition) const;
  bool ExitOpen(const AnimatorTransition& transition, const AnimatorState& state, double before,
                double after) const;
  void Begin(int layer, const AnimatorTransition& transition);
  void Pose();

  std::shared_ptr<AnimatorController> controller_;
  float speed_ = 1;
  bool unscaledTime_ = false;
  std::vector<float> values_;
  std::vector<LayerRun> layers_;
  PoseBuffer pose_;
  std::vector<PendingEvent> pending_;
  std::vector<std::pair<const AnimationClip*, float>> scratch_;
};

}  // namespace holdout
