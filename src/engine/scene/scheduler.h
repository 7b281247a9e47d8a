// Runs the routines of a stage.
//
// Every running routine is in exactly one of two places: on the stack of those taking a step right
// now, or in the queue, ordered by when it began to wait. Both own it, so a routine can stop
// itself, or anything else, in the middle of its step.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

struct RoutineState {
  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  ~RoutineState() { body.destroy(); }

  std::coroutine_handle<> body;
  std::optional<Ref<const Component>> maker;  ///< The `this` inside the body, if it has one.
  Ref<Component> host;
  bool is_running = false;

  std::uint64_t ticket = 0;  ///< Its place in the queue.
  Wait::Until until = Wait::Until::Due;
  std::int64_t due_frame = 0;
  std::shared_ptr<RoutineState> awaited;  ///< When set, it waits for this and not for a time.
  bool owns_awaited = false;
};

class Scheduler {
 public:
  using State = std::shared_ptr<RoutineState>;

  void start(const Routine& routine, Component& host) { start(routine.state_, host); }
  void stop(State routine);
  void stop_all_on(const Component& host);
  void stop_all_switched_off();

  /// Resumes those that were waiting for `moment` before this call and whose frame has come.
  void resume(Wait::Until moment, std::int64_t frame);

 private:
  void start(const State& routine, Component& host);
  void advance(const State& routine);
  void run_until_it_waits(const State& routine);
  void wake(const State& routine);
  void stop_if(const std::function<bool(const RoutineState&)>& matches);
  std::vector<State> waiting_if(const std::function<bool(const RoutineState&)>& matches) const;

  std::vector<State> stepping_;
  std::map<std::uint64_t, State> waiting_;
  std::uint64_t next_ticket_ = 1;
};

}  // namespace engine
