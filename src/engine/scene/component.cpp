/*
 * Turns the flags of a component and its object into callbacks, and hands its routines to the
 * stage's scheduler. set_enabled() stores the flag, then catch_up() compares the wanted state with
 * the one last announced and calls back on a difference.
 */
#include "engine/scene/component.h"

#include "engine/scene/faults.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace engine {

void Component::set_enabled(bool enabled) {
  is_enabled_ = enabled;
  catch_up();
}

StartedRoutine Component::start(Routine routine) {
  stage().scheduler().start(routine, *this);
  return {std::move(routine)};
}

void Component::stop_routines() { stage().scheduler().stop_all_on(*this); }

std::string Component::label() const { return object_->path() + ":" + type_name(typeid(*this)); }

void Component::on_update() { stage().updating_.remove(*this); }

void Component::on_animate() { stage().animating_.remove(*this); }

void Component::on_late_update() { stage().late_updating_.remove(*this); }

void Component::catch_up() {
  if (!is_created_ && object_->is_shown() && !object_->is_doomed()) {
    is_created_ = true;
    run(&Component::on_create);
  }
  const bool should_live = is_enabled_ && object_->is_shown();
  // A doomed object can still take its component from live to not live, but not back.
  if (should_live == is_live_ || (should_live && object_->is_doomed())) return;
  // Stored before the callback, so that a nested catch_up() from on_enable or on_disable sees this
  // change as already made.
  is_live_ = should_live;
  stage().enlist(*this);
  run(is_live_ ? &Component::on_enable : &Component::on_disable);
}

void Component::run(void (Component::*callback)()) {
  try {
    (this->*callback)();
  } catch (const std::exception&) {
    log_current_fault(this);
  }
}

}  // namespace engine
