/*
 * Sets marks on the box and polygon colliders in the open view that a touch can act on, and lets
 * each mark expire by itself. On_SuperEye picks the root, mark_all makes a copy of pf_particle for
 * each matching shape, and place_mark chooses its spot. Nothing here checks or takes the price, so
 * the caller has to do both.
 */
#include "play/hints/search_eye.h"

#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "foundation/event_sound.h"
#include "foundation/room_snapshot.h"
#include "play/events/my_state.h"
#include "play/events/play_ctrl.h"
#include "play/hints/search_help.h"
#include "play/rooms/zoom_object_info.h"

namespace game {
namespace {

constexpr float kMarkTime = 3;
constexpr float kTutorialPause = 2;

bool is_interactive(const Collider2D& collider) {
  const auto state = collider.object().find_above<MyState>();
  return state && state->objectType != MyObjectType::None && state->cusorType != CusorType::Dust;
}

Routine remove_later(Ref<Object> mark) {
  co_await seconds(kMarkTime);
  if (mark) mark->destroy();
}

// Started in the same call as the marks' own timers: the tutorial comes back after 2 seconds,
// about a second before the marks go.
Routine resume_tutorial_later() {
  co_await seconds(kTutorialPause);
  resume_tutorial_after_search();
}

}  // namespace

void Hint_SuperEye::On_SuperEye() {
  // remove_later destroys a mark but leaves its entry here, so the null ones are cleared before
  // new ones are added.
  std::erase_if(marks_, [](const Ref<Object>& mark) { return !mark; });
  hide_tutorial_for_search();
  EventSound::instance->UI_Sound_OneShotPlay(UI_Sound_id::ui_hint);
  anim_effect->restart();

  Object& house = RoomDataCtrl::instance->object();
  const auto close_up = house.find_below<ZoomObjectInfo>();
  Object& root = close_up ? close_up->object() : house;
  mark_all<BoxCollider>(root);
  mark_all<PolygonCollider>(root);

  if (PlayCtrl::instance->isPlayTutorial) tutorial_pause_ = start(resume_tutorial_later());
}

template <class Shape>
void Hint_SuperEye::mark_all(Object& root) {
  for (const Ref<Shape>& collider : root.find_all_below<Shape>()) {
    if (!is_interactive(*collider)) continue;
    const Ref<Object> mark = stage().instantiate(*pf_particle, root);
    place_mark(*mark, *collider);
    start(remove_later(mark));
    marks_.push_back(mark);
  }
}

void Hint_SuperEye::put_away_marks() {
  // The list is emptied before the loop. remove_later still wakes for these marks, finds its Ref
  // null and does nothing.
  for (const Ref<Object>& mark : std::exchange(marks_, {})) {
    if (mark) mark->destroy();
  }
}

void Hint_SuperEye::describe(Fields& fields) {
  REQUIRED(pf_particle);
  REQUIRED(anim_effect);
}

REGISTER_COMPONENT(Hint_SuperEye);

}  // namespace game
