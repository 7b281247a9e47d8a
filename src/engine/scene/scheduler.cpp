/*
 * Steps coroutines and keeps them queued between steps. `start` and `wake` lead to `advance`,
 * which holds the routine on `stepping_` while it runs, then queues it under a new ticket or, if
 * its body is done, wakes those that await it. `resume` wakes what is due at one moment of a
 * frame. Stopping a routine in mid-step clears its flag, and `advance` lets go of it when the step
 * returns.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace engine {

void Scheduler::start(const State& routine, Component& host) {
  if (!routine || routine->is_running || routine->body.done()) return;
  if (!host.object().is_shown()) return;
  routine->host = &host;
  routine->is_running = true;
  // One that was stopped and started again within its own step simply carries on.
  if (std::ranges::count(stepping_, routine) == 0) advance(routine);
}

// Held by value, since erasing the queue entry could destroy the very handle a caller passed. An
// awaited routine is stopped along with this one only if it is owned.
void Scheduler::stop(State routine) {
  if (!routine->is_running) return;
  routine->is_running = false;
  waiting_.erase(routine->ticket);
  if (routine->awaited && routine->owns_awaited) stop(routine->awaited);
}

void Scheduler::stop_all_on(const Component& host) {
  stop_if([&](const RoutineState& routine) { return routine.host.get() == &host; });
}

void Scheduler::stop_all_switched_off() {
  stop_if([](const RoutineState& routine) {
    return !routine.host || !routine.host->object().is_shown();
  });
}

void Scheduler::resume(Wait::Until moment, std::int64_t frame) {
  // Tickets handed out during this call are at or above `end`. If it is 8, a routine woken from
  // ticket 5 that waits again gets at least 8 and is left for a later call.
  const std::uint64_t end = next_ticket_;
  for (auto entry = waiting_.begin(); entry != waiting_.end() && entry->first < end;) {
    const auto [ticket, routine] = *entry;
    // A finished routine wakes its waiters itself; here they only outlive one that was stopped.
    const bool is_due = routine->awaited
                            ? moment == Wait::Until::Due && !routine->awaited->is_running
                            : routine->until == moment && routine->due_frame <= frame;
    if (is_due) wake(routine);
    // A wake may erase other entries too, so the next one is looked up by ticket instead of
    // stepping the iterator.
    entry = waiting_.upper_bound(ticket);
  }
}

void Scheduler::wake(const State& routine) {
  waiting_.erase(routine->ticket);
  routine->awaited = nullptr;
  advance(routine);
}

void Scheduler::advance(const State& routine) {
  stepping_.push_back(routine);
  run_until_it_waits(routine);
  const State kept = std::move(stepping_.back());
  stepping_.pop_back();

  if (kept->body.done()) {
    kept->is_running = false;
    const auto awaits_it = [&](const RoutineState& other) { return other.awaited == kept; };
    // The waiters are gathered first because waking changes the queue, and checked again because
    // one waiter may stop or redirect the next.
    for (const State& waiter : waiting_if(awaits_it)) {
      if (waiter->is_running && awaits_it(*waiter)) wake(waiter);
    }
  } else if (kept->is_running) {
    kept->ticket = next_ticket_++;
    waiting_.emplace(kept->ticket, kept);
  }
}

void Scheduler::run_until_it_waits(const State& routine) {
  // The caller's handle may be overwritten during the step.
  const State self = routine;  // NOLINT(performance-unnecessary-copy-initialization)
  // An awaited routine that finishes at once lets this one go on within the same step. The loop
  // ends when the body waits for a time, finishes or is stopped.
  do {
    if (const State awaited = self->awaited) {
      if (self->owns_awaited) start(awaited, *self->host);
      if (awaited->is_running || !self->is_running) return;
      self->awaited = nullptr;
    }
    // The body would resume with a dead `this`, so the routine is stopped instead.
    if (self->maker && !*self->maker) return stop(self);
    self->body.resume();
  } while (self->is_running && self->awaited);
}

void Scheduler::stop_if(const std::function<bool(const RoutineState&)>& matches) {
  for (const State& routine : waiting_if(matches)) stop(routine);
  for (const State& routine : stepping_) {
    if (matches(*routine)) stop(routine);
  }
}

std::vector<Scheduler::State> Scheduler::waiting_if(
    const std::function<bool(const RoutineState&)>& matches) const {
  std::vector<State> found;
  for (const auto& [ticket, routine] : waiting_) {
    if (matches(*routine)) found.push_back(routine);
  }
  return found;
}

}  // namespace engine
