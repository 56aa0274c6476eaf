/*
 * Passes control between nested coroutines sharing one state: awaiting a child makes it the leaf
 * to resume, finishing hands control back to its awaiter, and the outermost one records completion
 * and error.
 */
#include "scene/routine.h"

#include "scene/routine_state.h"
#include "scene/time.h"

namespace holdout {

namespace detail {

void BeginWait(RoutineState& state, Wait wait) {
  wait.frame = Time::FrameCount();
  state.wait = std::move(wait);
}

}  // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle handle) noexcept {
  promise_type& promise = handle.promise();
  if (promise.continuation) {
    // Set before the transfer, since the awaiting routine may suspend again at once and the next
    // resume must reach it.
    promise.state->leaf = promise.continuation;
    return promise.continuation;
  }
  promise.state->done = true;
  promise.state->error = promise.error;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  promise_type& child = handle_.promise();
  // The child borrows its awaiter's state, so the outermost promise needs one before it runs.
  child.state = awaiting.promise().state;
  child.continuation = awaiting;
  child.state->leaf = handle_;
  return handle_;
}

void Routine::await_resume() {
  // Rethrown inside the awaiting routine, which can catch it or let it climb another level.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

Wait Seconds::MakeWait() const {
  return {.kind = Wait::Kind::ScaledSeconds, .until = Time::TimeSinceStart() + seconds};
}

Wait RealSeconds::MakeWait() const {
  return {.kind = Wait::Kind::RealSeconds, .until = Time::RealtimeSinceStartup() + seconds};
}

}  // namespace holdout
