// Routines: timed behaviour written top to bottom as coroutines.
//
//     Routine Lamp::flash(float time) {
//       glow->show();
//       co_await seconds(time);
//       co_await fade_out();  // another routine, run to its end
//     }
//
// A routine is a value that does nothing until Component::start runs its first step. From then on
// it belongs to that component, and stops when the component's object is switched off. One that
// someone still holds can be started again: it goes on where it stopped, and a finished one passes
// at once. Routines take their arguments by value, because they outlive the call that made them.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Component;
struct RoutineState;

/// Game time moves in steps of this many seconds.
inline constexpr float kFrameTime = 1.0F / 60;

class [[nodiscard]] Routine {
 public:
  class promise_type;

  /// No routine: never running, and passes at once when it is awaited.
  Routine() = default;

  /// Started, and since then neither finished nor stopped.
  bool is_running() const;

  /// Stops it where it stands. From inside the routine, that is at its next co_await.
  void stop() const;

  // Awaiting a routine that runs waits until it finishes or is stopped. Any other is run as a part
  // of the one that awaits it, and stops and resumes with it.
  bool await_ready() const { return !state_; }
  void await_suspend(std::coroutine_handle<promise_type> waiter) const;
  void await_resume() const {}

 protected:
  friend class Scheduler;

  std::shared_ptr<RoutineState> state_;
};

/// What Component::start returns: the same routine, which the caller is free to ignore.
struct StartedRoutine : Routine {};

class Routine::promise_type {
 public:
  promise_type() = default;
  /// A component's own routine may run on another component, but it never outlives its maker.
  promise_type(auto&& first, auto&&... /*others*/) {
    // Asked of the address, because GCC 12 deduces a reference to a reference for `*this`.
    if constexpr (std::is_convertible_v<decltype(&first), const Component*>) maker_ = &first;
  }

  Routine get_return_object();
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() const;

  RoutineState& state() const { return *state_; }

 private:
  const Component* maker_ = nullptr;
  RoutineState* state_ = nullptr;
};

/// A pause in a routine.
struct [[nodiscard]] Wait {
  enum class Until { Due, EndOfFrame, SceneLoaded };

  Until until = Until::Due;
  int frames = 0;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> waiter) const;
  void await_resume() const {}
};

/// Game time, rounded up to whole frames and at least one.
Wait seconds(float time);
inline Wait next_frame() { return {Wait::Until::Due, 1}; }
inline Wait end_of_frame() { return {Wait::Until::EndOfFrame, 0}; }

/// Tests now, and then once a frame. Let `holds` capture `this` and references only.
Routine wait_while(std::function<bool()> holds);

}  // namespace engine
