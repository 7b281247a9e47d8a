/*
 * Ties the HUD's move buttons to a view when it is enabled, and carries out what they ask: a turn
 * round a ring of views, a step back, or an event list. take_over_buttons stores the callbacks and
 * names to the renderer the views that may come next. A callback changes the view by hiding one
 * object and showing another, whose own component then takes the buttons over in the same way. The
 * flags must agree with their targets, because Set_Back and Set_Move dereference those without a
 * test.
 */
#include "play/rooms/room_direction.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/scene/stage.h"
#include "foundation/event_sound.h"
#include "play/events/my_state.h"
#include "play/events/play_ctrl.h"
#include "play/hud/play_ui.h"
#include "play/rooms/scroll_ctrl.h"
#include "play/rooms/zoom_object_info.h"

namespace game {

Routine RoomDirectionCtrl::take_over_buttons() {
  while (!PlayUI::instance || !ScrollCtrl::instance) co_await next_frame();
  PlayUI& hud = *PlayUI::instance;
  // The callbacks outlive this routine inside the HUD, so they capture this reference by value.
  const Ref<RoomDirectionCtrl> view = this;

  hud.myRoom = view;
  if (isSide) {
    hud.action_direcitonRight = [view] { view->Set_Right(); };
    hud.action_directionLeft = [view] { view->Set_Left(); };
  }
  if (isBack) hud.action_directionBack = [view] { view->Set_Back(); };
  // Back and move share one callback, so with both flags set the later assignment wins and the
  // button plays `state_move`.
  if (isMove) hud.action_directionBack = [view] { view->Set_Move(); };
  hud.Set_MoveButton();
  ScrollCtrl::instance->fit_to(object());
  for (const auto& side : obj_sideRooms) service<Renderer>().foresee(*side);
  // So are the close-ups that a tap on this view opens.
  for (const Ref<MyState>& state : object().find_all_below<MyState>()) {
    for (const MyEvent& step : state->handEvents) {
      for (const Ref<Object>& shown : step.activeStateArray) {
        if (shown && shown->get<ZoomObjectInfo>()) service<Renderer>().foresee(*shown);
      }
    }
  }
  // The view that the back button leads to is the likeliest next of all, so its hint is the newest.
  if (isBack && obj_backRoom) service<Renderer>().foresee(*obj_backRoom);
}

void RoomDirectionCtrl::turn(int direction) {
  if (!PlayCtrl::instance->is_searching()) return;
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_button_light);

  // The turn starts from whichever view of the ring is shown, not from this one by assumption. If
  // none is shown, nothing changes.
  const auto shown = std::ranges::find_if(obj_sideRooms, &Object::is_shown);
  if (shown == obj_sideRooms.end()) return;
  const auto count = std::ssize(obj_sideRooms);
  (*shown)->hide();
  // Adding `count` keeps the dividend from going below zero, where % would give a negative index.
  // In a ring of 4, left from 0 gives (0 - 1 + 4) % 4 = 3, and right from 3 gives (3 + 1 + 4) % 4
  // = 0.
  obj_sideRooms[(shown - obj_sideRooms.begin() + direction + count) % count]->show();
}

void RoomDirectionCtrl::Set_Back() {
  if (!PlayCtrl::instance->is_searching()) return;
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_button_light);
  PlayUI::instance->Hide_AllMoveButton();
  object().hide();
  obj_backRoom->show();
}

void RoomDirectionCtrl::Set_Move() {
  if (!PlayCtrl::instance->is_searching()) return;
  EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_move);
  state_move->play_hand_events();
}

void RoomDirectionCtrl::describe(Fields& fields) {
  FIELD(isSide);
  FIELD(obj_sideRooms);
  FIELD(isBack);
  FIELD(obj_backRoom);
  FIELD(isMove);
  FIELD(state_move);
}

void RoomDirectionCtrl::check(Problems& problems) const {
  const auto expect = [&](bool holds, std::string_view what) {
    if (!holds) problems.add(where(), object().path() + ": " + std::string(what));
  };
  // Checked both ways: a side view missing from its own ring fails, and so does a listed view
  // without the flag.
  const bool is_in_ring = std::ranges::count(obj_sideRooms, Ref(&object())) > 0;
  expect(isSide == is_in_ring, "'isSide' goes with an 'obj_sideRooms' that lists this view");
  expect(isBack == bool(obj_backRoom), "'isBack' and 'obj_backRoom' go together");
  expect(isMove == bool(state_move), "'isMove' and 'state_move' go together");
}

REGISTER_COMPONENT(RoomDirectionCtrl);

}  // namespace game
