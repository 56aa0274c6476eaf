/*
 * Runs a controller's state machine: Step() moves each layer's time on, starts at most one
 * transition per layer, poses the tree and then sends the clip events met on the way. Parameter
 * values and layer runs sit in lists that share their indexes with the controller's own, so
 * Reset() rebuilds both when the controller changes. Advance() only queues events; Step() sends
 * them after Pose(), when no layer is half updated. Advance() and Pose() share one scratch list,
 * which Contributions() empties and refills on each call.
 */
#include "animation/animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "animation/animation_clip.h"
#include "animation/animator_controller.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {
namespace {

constexpr double kShortest = 1e-6;  // seconds: a clip of no length counts as one frame of this

// A blend gives one answer for all its clips, taken from its first point; an empty state does not
// loop.
bool Loops(const AnimatorState& state) {
  if (state.clip) return state.clip->Loop();
  return !state.blend.empty() && state.blend.front().clip->Loop();
}

// Turns passes into seconds within the clip. For a clip of 2 seconds, 2.25 passes give 0.5 when it
// loops; when it does not, the time holds at 2, the clip's end.
float SampleTime(const AnimationClip& clip, double normalized) {
  const double pass = clip.Loop() ? normalized - std::floor(normalized) : std::min(normalized, 1.0);
  return static_cast<float>(pass * clip.Length());
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("controller", &Animator::controller_)
      .Field("speed", &Animator::speed_)
      .Field("unscaledTime", &Animator::unscaledTime_);
}

void Animator::Awake() {
  AnimationSystem::Enroll(*this, *this, AnimationSystem::Pass::Play);
  pose_.SetRoot(&GetNode());
  Reset();
}

// Disabling drops the parameter values along with the play, so an animator enabled again begins
// from the initial states without what game code had set.
void Animator::OnDisable() { Reset(); }

void Animator::OnDestroy() { AnimationSystem::Withdraw(*this); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  pose_.Forget();  // the old clips may be freed, and their addresses reused
  Reset();
}

// Slot i of values_ belongs to parameter i of the controller, and run i of layers_ to its layer i.
// With no controller both stay empty, so LayerCount() is 0 and Step() returns at once.
void Animator::Reset() {
  values_.clear();
  layers_.clear();
  pending_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& parameter : controller_->Parameters()) values_.push_back(parameter.initial);
  for (const AnimatorLayer& layer : controller_->Layers()) {
    LayerRun& run = layers_.emplace_back();
    run.current.state = layer.initial;
    run.weight = layer.weight;
  }
}

// Parameters ------------------------------------------------------------------------------------

int Animator::Parameter(std::string_view name) const {
  return controller_ ? controller_->FindParameter(name) : -1;
}

bool Animator::HasParameter(std::string_view name) const { return Parameter(name) >= 0; }

void Animator::SetBool(std::string_view name, bool value) {
  // Bools and triggers share the float list, as 1 or 0.
  if (const int index = Parameter(name); index >= 0) values_[index] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  const int index = Parameter(name);
  return index >= 0 && values_[index] != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const int index = Parameter(name); index >= 0) values_[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = Parameter(name);
  return index >= 0 ? values_[index] : 0.0f;
}

void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }

// Layers and states -----------------------------------------------------------------------------

const AnimatorState* Animator::State(int layer, const Playing& playing) const {
  // A state of -1 means that nothing plays. The layer has to be below LayerCount(), which callers
  // see to.
  if (!controller_ || playing.state < 0) return nullptr;
  return &controller_->Layers()[layer].states[playing.state];
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!controller_ || layer < 0 || layer >= LayerCount()) return;
  const int index = controller_->Layers()[layer].FindState(state);
  if (index < 0) {
    Log::Warning(fmt::format("{} has no state \"{}\" on layer {}", controller_->Name(), state, layer));
    return;
  }
  LayerRun& run = layers_[layer];
  run.current = {index, normalizedTime};
  // Ends a fade under way. run.next keeps its old values, but it is read only while fading is set.
  run.fading = false;
}

int Animator::LayerIndex(std::string_view name) const {
  return controller_ ? controller_->FindLayer(name) : -1;
}

std::string_view Animator::CurrentStateName(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const LayerRun& run = layers_[layer];
  const AnimatorState* state = State(layer, run.fading ? run.next : run.current);
  return state ? std::string_view(state->name) : std::string_view();
}

std::string_view Animator::CurrentClipName(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const LayerRun& run = layers_[layer];
  const AnimatorState* state = State(layer, run.fading ? run.next : run.current);
  const AnimationClip* clip = state ? MainClip(*state) : nullptr;
  return clip ? std::string_view(clip->Name()) : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0;
  const LayerRun& run = layers_[layer];
  return static_cast<float>(run.fading ? run.next.time : run.current.time);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && layers_[layer].fading;
}

// Relies on the blend points being sorted by threshold. At or beyond either end one clip has the
// whole share; in between, the two neighbours split it.
void Animator::Contributions(const AnimatorState& state,
                             std::vector<std::pair<const AnimationClip*, float>>& out) const {
  out.clear();
  if (state.clip) {
    out.emplace_back(state.clip.get(), 1.0f);
    return;
  }
  if (state.blend.empty()) return;
  const float value = values_[state.blendParameter];
  const auto& points = state.blend;
  if (value <= points.front().threshold) {
    out.emplace_back(points.front().clip.get(), 1.0f);
  } else if (value >= points.back().threshold) {
    out.emplace_back(points.back().clip.get(), 1.0f);
  } else {
    // With thresholds 0, 1 and 3 and a value of 2.5, the search stops at i = 2: the span is 2, t
    // is 0.75, and the clips at 1 and 3 get 0.25 and 0.75.
    size_t i = 1;
    while (points[i].threshold < value) ++i;
    const float span = points[i].threshold - points[i - 1].threshold;
    const float t = span > 0 ? (value - points[i - 1].threshold) / span : 1.0f;
    out.emplace_back(points[i - 1].clip.get(), 1 - t);
    out.emplace_back(points[i].clip.get(), t);
    // MainClip() and the events in Advance() take the first entry as the heaviest.
    if (t > 0.5f) std::swap(out[0], out[1]);
  }
}

const AnimationClip* Animator::MainClip(const AnimatorState& state) const {
  // A list of its own, since this method is const and cannot write to scratch_.
  std::vector<std::pair<const AnimationClip*, float>> parts;
  Contributions(state, parts);
  return parts.empty() ? nullptr : parts.front().first;
}

// Moves one state's time on and queues the events passed. `before` receives the time it had, even
// when there is no state, for the exit test in Step().
void Animator::Advance(int layer, Playing& playing, float dt, double* before) {
  const AnimatorState* state = State(layer, playing);
  if (before) *before = playing.time;
  if (!state) return;
  Contributions(*state, scratch_);
  // A blend moves its clips together, at the pace of their weighted length.
  double length = 0;
  // Clips of 1 and 0.5 seconds with shares 0.25 and 0.75 make a pass of 0.625 seconds, so a step
  // of 0.0625 seconds at speed 1 adds 0.1.
  for (const auto& [clip, share] : scratch_) length += clip->Length() * share;
  if (scratch_.empty()) length = 1;  // an empty state counts seconds
  const double seconds = static_cast<double>(dt) * speed_ * state->speed;
  const double from = playing.time;
  // The floor avoids a division by zero: with a clip of no length, a step of 0.02 seconds counts
  // as 20000 passes.
  playing.time += seconds / std::max(length, kShortest);
  // Time that stands still or runs backwards raises no events.
  if (scratch_.empty() || seconds <= 0) return;
  // Events come from the heaviest clip alone, so a blend does not raise each twice.
  const AnimationClip* clip = scratch_.front().first;
  std::vector<const ClipEvent*> met;
  // The times are not wrapped: going from 0.9 to 1.1 passes of a clip of 2 seconds asks for the
  // events from 1.8 to 2.2.
  clip->CollectEvents(from * clip->Length(), playing.time * clip->Length(), clip->Loop(), met);
  for (const ClipEvent* event : met) pending_.push_back({clip, event});
}

// The conditions must hold together; with none, the answer is true and the exit time alone
// decides.
bool Animator::Passes(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    const float value = values_[condition.parameter];
    switch (condition.test) {
      case AnimatorCondition::Test::Set:
        if (value == 0) return false;
        break;
      case AnimatorCondition::Test::Clear:
        if (value != 0) return false;
        break;
      case AnimatorCondition::Test::Greater:
        // Written as a negation so that a value that is not a number fails the test.
        if (!(value > condition.threshold)) return false;
        break;
      case AnimatorCondition::Test::Less:
        if (!(value < condition.threshold)) return false;
        break;
    }
  }
  return true;
}

// `before` and `after` are the state's time on either side of this step. With a loop and an exit
// at 0.75, a step from 0.7 to 1.1 skips past the open stretch, yet counts as open: after - exit is
// 0.35 and before - exit is -0.05, so their floors differ.
bool Animator::ExitOpen(const AnimatorTransition& transition, const AnimatorState& state, double before,
                        double after) const {
  const double exit = transition.exitTime;
  if (exit < 0) return true;
  // Here the time counts from the start of the state, not of the pass: an exit of 1.5 opens
  // halfway through the second pass and stays open.
  if (exit >= 1 || !Loops(state)) return after >= exit;
  // Below one pass, a loop opens the way at that point of every pass, and it stays open to the end.
  return after - std::floor(after) >= exit || std::floor(after - exit) > std::floor(before - exit);
}

// Uses up the triggers this transition tests and leaves others latched. Values are shared by all
// layers and Step() goes through them in order, so a later layer no longer sees a trigger used
// here.
void Animator::Begin(int layer, const AnimatorTransition& transition) {
  LayerRun& run = layers_[layer];
  for (const AnimatorCondition& condition : transition.conditions)
    if (controller_->Parameters()[condition.parameter].type == ParameterType::Trigger)
      values_[condition.parameter] = 0;
  if (transition.fade <= 0) {
    run.current = {transition.destination, transition.offset};
    run.fading = false;
    return;
  }
  // A fade that cuts into a fade starts from the state that was coming in.
  if (run.fading) run.current = run.next;
  // The destination starts at its offset and is posed there in this step; its time first moves in
  // the next one.
  run.next = {transition.destination, transition.offset};
  run.fading = true;
  run.fadeTime = 0;
  run.fadeLength = transition.fade;
}

void Animator::Step(float dt) {
  if (!controller_ || layers_.empty()) return;
  // Queued events hold bare clip pointers, so the controller that owns the clips has to outlive
  // the sending loop below.
  const std::shared_ptr<AnimatorController> keep = controller_;  // a handler may replace it
  for (int i = 0; i < LayerCount(); ++i) {
    const AnimatorLayer& layer = controller_->Layers()[i];
    LayerRun& run = layers_[i];
    double before = 0;
    Advance(i, run.current, dt, &before);
    double after = run.current.time;
    if (run.fading) {
      double nextBefore = 0;
      Advance(i, run.next, dt, &nextBefore);
      // A fade follows the animator's speed but not the speed of either state.
      run.fadeTime += dt * speed_;
      if (run.fadeTime >= run.fadeLength) {
        run.current = run.next;
        run.fading = false;
        // The exit test below needs the times of the state that has just become current, not of
        // the one that faded out.
        before = nextBefore;
        after = run.current.time;
      }
    }
    // During a fade the state coming in counts as the present one, so an any-state way does not
    // restart it on every step unless toSelf allows that.
    const int heading = run.fading ? run.next.state : run.current.state;
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& transition : layer.fromAny)
      if ((transition.toSelf || transition.destination != heading) && Passes(transition)) {
        const AnimatorState* state = State(i, run.current);
        // During a fade the exit time is measured on the outgoing state. A way that is not open
        // yet lets the next in the list have its turn.
        if (transition.exitTime >= 0 && (!state || !ExitOpen(transition, *state, before, after))) continue;
        chosen = &transition;
        break;
      }
    // A state's own transitions wait until a fade is over; only any-state ways can cut into one.
    // The first that passes wins, so their order is their priority.
    if (!chosen && !run.fading)
      if (const AnimatorState* state = State(i, run.current))
        for (const AnimatorTransition& transition : state->transitions)
          if (Passes(transition) && ExitOpen(transition, *state, before, after)) {
            chosen = &transition;
            break;
          }
    if (chosen) Begin(i, *chosen);
  }
  Pose();

  // Events last, on the posed tree; a handler may change anything, so this works on copies.
  const std::vector<PendingEvent> events = std::move(pending_);
  pending_.clear();
  Node& node = GetNode();
  for (const PendingEvent& pending : events) {
    // Asked before each event, since the handler before it may have destroyed or disabled this
    // animator; the remaining events are then dropped.
    if (!Alive() || !IsActiveAndEnabled()) break;
    const ClipEvent& event = *pending.event;
    if (!node.SendEvent(event.name, event.argument, event.hasArgument))
      Log::Fault(fmt::format("clip {} raises \"{}\" on {}, and no component there answers it",
                             pending.clip->Name(), event.name, node.Path()));
  }
}

void Animator::Pose() {
  for (int i = 0; i < LayerCount(); ++i) {
    // At 0.1 seconds into a fade of 0.4, the incoming state weighs 0.25 and the outgoing one 0.75.
    // Each weight is split again by the clip shares of a blend.
    const LayerRun& run = layers_[i];
    const float incoming =
        run.fading && run.fadeLength > 0 ? std::min(run.fadeTime / run.fadeLength, 1.0f) : 0;
    const auto add = [&](const Playing& playing, float weight) {
      const AnimatorState* state = State(i, playing);
      if (!state || weight <= 0) return;
      Contributions(*state, scratch_);
      for (const auto& [clip, share] : scratch_)
        pose_.Add(*clip, SampleTime(*clip, playing.time), share * weight);
    };
    add(run.current, 1 - incoming);
    if (run.fading) add(run.next, incoming);
    // Closes the layer even when it added no clip, so that each layer is ended once and in the
    // controller's order.
    pose_.EndLayer(run.weight);
  }
  pose_.Apply();
}

}  // namespace holdout
