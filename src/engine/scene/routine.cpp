/*
 * Ties coroutines to the scheduler. Awaiting resumes nothing here: it only writes into the
 * waiter's RoutineState what it waits for.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/faults.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace engine {

bool Routine::is_running() const { return state_ && state_->is_running; }

void Routine::stop() const {
  if (is_running()) stage().scheduler().stop(state_);
}

void Routine::await_suspend(std::coroutine_handle<promise_type> waiter) const {
  RoutineState& state = waiter.promise().state();
  state.awaited = state_;
  // A routine that is not running has nobody to drive it, so the waiter takes it on as its own
  // part.
  state.owns_awaited = !is_running();
}

Routine Routine::promise_type::get_return_object() {
  Routine routine;
  routine.state_ = std::make_shared<RoutineState>();
  state_ = routine.state_.get();
  state_->body = std::coroutine_handle<promise_type>::from_promise(*this);
  if (maker_) state_->maker = maker_;
  return routine;
}

void Routine::promise_type::unhandled_exception() const {
  log_current_fault(state_->maker ? state_->maker->get() : state_->host.get());
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> waiter) const {
  RoutineState& state = waiter.promise().state();
  state.until = until;
  // Stored as an absolute frame: a wait of 6 begun at frame 100 is due at 106.
  state.due_frame = stage().frame() + frames;
}

Wait seconds(float time) {
  // 0.1 s is six frames, although the division comes out a hair above that.
  constexpr float kRoundingSlack = 1e-3F;
  constexpr float kLongest = 1e9F;
  // The lower bound makes a time of zero or less wait one frame, and the upper one keeps the cast
  // within the range of int.
  const float frames = std::ceil(time / kFrameTime - kRoundingSlack);
  return {Wait::Until::Due, frames > 1 ? static_cast<int>(std::min(frames, kLongest)) : 1};
}

Routine wait_while(std::function<bool()> holds) {
  while (holds()) co_await next_frame();
}

}  // namespace engine
