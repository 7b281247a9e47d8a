/*
 * Clicks and code both end in set_on, which ignores a repeat, updates mark and group and makes the
 * call last.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::set_on(bool is_on) {
  if (is_on == is_on_) return;
  is_on_ = is_on;
  if (mark) mark->set_active(is_on);
  if (is_on && group) {
    // The others are given false, so they never enter this branch and the recursion ends with
    // them.
    for (const Ref<Toggle>& other : group->find_all_below<Toggle>(Among::All)) {
      if (other.get() != this) other->set_on(false);
    }
  }
  on_change();
}

void Toggle::describe(Fields& fields) {
  Control::describe(fields);
  fields.add("is_on", is_on_);
  FIELD(on_change);
  FIELD(mark);
  FIELD(group);
}

void Toggle::on_create() {
  if (mark) mark->set_active(is_on_);
}

}  // namespace engine
