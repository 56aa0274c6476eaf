#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace holdout {

class AsyncOperation;

/// What a suspended routine waits for. The frame loop resumes it when that is over.
struct Wait {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until, Operation };
  Kind kind = Kind::NextFrame;
  double until = 0;                 // clock reading for the two kinds of seconds
  std::function<bool()> condition;  // Until
  std::shared_ptr<AsyncOperation> operation;
  uint64_t frame = 0;  // the frame it started waiting in: never resumed in that one
};

namespace detail {

struct RoutineState;
void BeginWait(RoutineState& state, Wait wait);

template <class Awaitable>
concept WaitAwaitable = requires(const Awaitable& a) {
  { a.MakeWait() } -> std::same_as<Wait>;
};

}  // namespace detail

/// A C++20 coroutine run by the frame loop. Write `co_await Seconds(1)`, `co_await NextFrame()` or
/// `co_await OtherRoutine()`; it takes its arguments by value, since it outlives the call.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    detail::RoutineState* state = nullptr;  // shared by a routine and those it awaits
    std::coroutine_handle<> continuation;   // the routine awaiting this one
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle handle) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    template <detail::WaitAwaitable Awaitable>
    auto await_transform(Awaitable awaitable) {
      struct Awaiter {
        Wait wait;
        promise_type* promise;
        bool await_ready() { return false; }
        void await_suspend(std::coroutine_handle<>) { detail::BeginWait(*promise->state, std::move(wait)); }
        void await_resume() {}
      };
      return Awaiter{awaitable.MakeWait(), this};
    }
    Routine&& await_transform(Routine&& routine) { return std::move(routine); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it to its end inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// Resumes next frame (a wait of zero still yields a frame).
struct NextFrame {
  Wait MakeWait() const { return {.kind = Wait::Kind::NextFrame}; }
};
/// Resumes once this frame is drawn, before destruction.
struct EndOfFrame {
  Wait MakeWait() const { return {.kind = Wait::Kind::EndOfFrame}; }
};
/// Scaled seconds: they stand still while the time scale is 0.
struct Seconds {
  float seconds = 0;
  explicit Seconds(float s) : seconds(s) {}
  Wait MakeWait() const;
};
/// Seconds of real time.
struct RealSeconds {
  float seconds = 0;
  explicit RealSeconds(float s) : seconds(s) {}
  Wait MakeWait() const;
};
/// Resumes in the first frame in which the condition holds.
struct Until {
  std::function<bool()> condition;
  explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
  Wait MakeWait() const { return {.kind = Wait::Kind::Until, .condition = condition}; }
};
/// Resumes once an asynchronous load is done.
struct Completion {
  std::shared_ptr<AsyncOperation> operation;
  explicit Completion(std::shared_ptr<AsyncOperation> o) : operation(std::move(o)) {}
  Wait MakeWait() const { return {.kind = Wait::Kind::Operation, .operation = operation}; }
};

/// A load that completes in a later frame: a resource or a scene.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool IsDone() const { return done_; }
  /// 0 to 1; a scene load stands at 0.9 while its activation is held.
  float Progress() const { return progress_; }
  bool AllowActivation() const { return allowActivation_; }
  void SetAllowActivation(bool allow) { allowActivation_ = allow; }

 protected:
  bool done_ = false;
  float progress_ = 0;
  bool allowActivation_ = true;
};

}  // namespace holdout
