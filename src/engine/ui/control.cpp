/*
 * Works out whether a control can be used and how it looks. Each animation step asks the Pointer
 * about hover and press, picks a goal for tint and swell, and moves the current look towards it.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/ui/group.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

constexpr Color kHoverTint{1.18F, 1.16F, 1.1F, 1};
constexpr Color kPressTint{0.8F, 0.8F, 0.8F, 1};
// A small control swells by a share of its size, a wide one by no more than a few units.
constexpr float kSwellShare = 0.05F;
// The limit takes over above 240 units, where a twentieth of the size would exceed 12.
constexpr float kSwellUnits = 12;
// The part of the remaining way covered in a step: from 1 towards 1.05, the swell goes to 1.0175,
// then to about 1.029.
constexpr float kEasePerStep = 0.35F;
constexpr float kCloseEnough = 1e-3F;

// It arrives exactly, which puts the control's text back on the pixel grid.
template <class T>
T eased(T current, T goal) {
  return glm::distance(current, goal) < kCloseEnough ? goal : glm::mix(current, goal, kEasePerStep);
}

}  // namespace

bool Control::is_usable() const {
  // Starts at the control's own object, so a group beside it locks it too; a group that is not
  // live locks nothing.
  for (Ref<Object> above = &object(); above; above = above->parent()) {
    const Ref<Group> group = above->get<Group>();
    if (group && group->is_live() && !group->interactable) return false;
  }
  return is_live() && interactable;
}

void Control::describe(Fields& fields) {
  FIELD(interactable);
  FIELD(feedback);
  FIELD(locked_tint);
}

void Control::on_enable() {
  service<Roster<Control>>().add(*this);
  is_fresh_ = true;
  tint_ = feedback && !interactable ? locked_tint : kWhite;
  swell_ = 1;
}

void Control::on_disable() { service<Roster<Control>>().remove(*this); }

void Control::on_animate() {
  const Pointer& pointer = service<Pointer>();
  const bool is_pressed = pointer.is_pressing(*this);
  // Looks at the control's own switch alone: a locked group stops hover and press but does not dim
  // it.
  Color tint = feedback && !interactable ? locked_tint : kWhite;
  float swell = 1;
  if (feedback && (is_pressed || pointer.is_over(*this)) && is_usable()) {
    const vec2 size = object().rect().size();
    // A side of 600 gives 12/600 = 0.02, one of 100 the full 0.05. The 1 keeps an empty rectangle
    // from dividing by zero.
    const float share = std::min(kSwellShare, kSwellUnits / std::max({size.x, size.y, 1.0F}));
    // A control that follows the pointer keeps the hover tint while pressed, and its size stays
    // put.
    tint = is_pressed && !follows_pointer() ? kPressTint : kHoverTint;
    if (!follows_pointer()) swell += is_pressed ? -share : share;
  }
  tint_ = is_fresh_ ? tint : eased(tint_, tint);
  swell_ = eased(swell_, swell);
  is_fresh_ = false;
}

}  // namespace engine
