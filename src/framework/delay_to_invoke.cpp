/*
 * Runs a callback after a delay, holding it in the coroutine's own frame meanwhile.
 */
#include "framework/delay_to_invoke.h"

namespace holdout::Qeth::Util {

Routine DelayToInvoke::DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
  co_await Seconds(delaySeconds);
  action();
}

}  // namespace holdout::Qeth::Util
