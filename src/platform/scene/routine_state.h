#pragma once

// The frame loop's view of a running routine; not for game code.

#include <coroutine>
#include <exception>

#include "scene/routine.h"

namespace holdout::detail {

struct RoutineState {
  std::coroutine_handle<> leaf;  // the innermost routine, the one to resume
  Wait wait;
  bool running = false;  // inside a resume: a stop then waits until it suspends
  bool stopRequested = false;
  bool done = false;
  std::exception_ptr error;
};

}  // namespace holdout::detail
