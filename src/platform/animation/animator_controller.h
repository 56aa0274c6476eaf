#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

class AnimationClip;

/// The kinds of value an animator keeps by name.
enum class ParameterType { Bool, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float initial = 0;
};

/// A test on one parameter: a bool or trigger that is set or clear, or a float against a number.
struct AnimatorCondition {
  enum class Test { Set, Clear, Greater, Less };
  int parameter = 0;
  Test test = Test::Set;
  float threshold = 0;
};

/// A way out of a state (or out of any state of its layer).
struct AnimatorTransition {
  int destination = 0;
  std::vector<AnimatorCondition> conditions;
  /// Normalised time from which the way is open; below 1 it opens again on every loop. Negative: none.
  float exitTime = -1;
  float fade = 0;       // seconds of cross-fade
  float offset = 0;     // normalised time the destination starts at
  bool toSelf = false;  // an any-state way may restart the state it leads to
};

/// One clip of a blend, and the value of the blend's parameter at which it alone plays.
struct BlendPoint {
  float threshold = 0;
  std::shared_ptr<AnimationClip> clip;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // null for an empty state, and for a blend
  int blendParameter = -1;              // a float: then the state blends `blend` by it
  std::vector<BlendPoint> blend;        // in order of threshold
  float speed = 1;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;
  int initial = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> fromAny;

  int FindState(std::string_view name) const;
};

/// The state machine an animator runs, written by hand in JSON: parameters, then layers of states,
/// each a clip or a blend of clips by a float, with transitions between them.
class AnimatorController {
 public:
  using ClipLookup = std::function<std::shared_ptr<AnimationClip>(std::string_view path)>;

  /// Reads a controller from its text, loading its clips through `clips`; null with `error` set
  /// when the text is not a controller or names a clip that cannot be had.
  static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string name,
                                                   const ClipLookup& clips, std::string* error = nullptr);

  const std::string& Name() const { return name_; }
  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& Layers() const { return layers_; }
  /// The index of a parameter, or -1.
  int FindParameter(std::string_view name) const;
  int FindLayer(std::string_view name) const;

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
};

}  // namespace holdout
