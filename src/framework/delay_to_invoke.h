#pragma once

#include <functional>

#include "scene/component.h"
#include "scene/routine.h"

namespace holdout {

namespace Qeth::Util {

/// The delayed call: a routine that its caller starts on one of its own components.
class DelayToInvoke final : public Component {
 public:
  /// Waits `delaySeconds` of scaled time, then runs `action` once.
  static Routine DelayToInvokeDo(std::function<void()> action, float delaySeconds);
};

}  // namespace Qeth::Util

using Qeth::Util::DelayToInvoke;

}  // namespace holdout
