#include "play/rooms/room_enable_event.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "foundation/game_state.h"
#include "play/events/my_state.h"
#include "play/events/play_ctrl.h"

namespace game {

void RoomEnableEvent::on_enable() {
  const int episode = Manager_Game::instance->myEpisode;
  const bool is_due = obj_done && !obj_done->is_active();
  if (episode == 1 || (episode == 2 && is_due)) start(play_first_active());
}

// In a scene that has just been loaded, the wait also lets a save be restored first.
Routine RoomEnableEvent::play_first_active() {
  while (!PlayCtrl::instance) co_await next_frame();
  const auto is_active = [](const Ref<MyState>& state) {
    return state && state->object().is_active();
  };
  const auto first = std::ranges::find_if(autoStates, is_active);
  if (first != autoStates.end()) (*first)->play_hand_events();
}

void RoomEnableEvent::describe(Fields& fields) {
  FIELD(obj_done);
  FIELD(autoStates);
}

REGISTER_COMPONENT(RoomEnableEvent);

}  // namespace game
