/*
 * Holds the room roots in the order of the episode's plan and finds a room by its index there.
 * on_create settles the episode before the list is stored, and on_start takes the current room
 * from the root that is shown. After that, ActiveRoom changes rooms by hiding the roots and
 * showing the one that root_of finds. List and plan must agree entry by entry, so a room that was
 * not built still holds its place with a null.
 */
#include "play/rooms/room_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "foundation/episode_rooms.h"
#include "foundation/game_state.h"
#include "foundation/room_snapshot.h"
#include "play/hints/search_eye.h"
#include "play/rooms/room_rules.h"

namespace game {

void RoomState::on_create() {
  claim(instance, this);
  int& chosen = Manager_Game::instance->myEpisode;
  if (chosen == 0) chosen = episode;
  rooms = rooms_in_order();
}

void RoomState::on_start() {
  for (const auto& root : rooms) {
    // If no root is shown, myRoom keeps its earlier value; if several are, the last in the list
    // decides.
    if (root && root->is_shown()) myRoom = root->get<RoomData>()->myRoomType;
  }
}

void RoomState::ActiveRoom(ROOMTYPE room) {
  if (const Ref<Hint_SuperEye> eye = Hint_SuperEye::instance) eye->put_away_marks();
  myRoom = room;
  for (const auto& root : rooms) {
    if (root) root->hide();
  }
  if (Manager_Game::instance->myEpisode == 2) log_info("Room: {}", enum_name(room));
  if (const Ref<Object> root = root_of(room)) root->show();
}

Ref<Object> RoomState::root_of(ROOMTYPE room) const {
  const auto plan = rooms_of_episode(Manager_Game::instance->myEpisode);
  const std::size_t index = std::ranges::find(plan, room) - plan.begin();
  // A room that is not in the plan gets index plan.size(), so the first test turns it away. The
  // second covers a `rooms` list that is shorter than the plan.
  return index < plan.size() && index < rooms.size() ? rooms[index] : nullptr;
}

std::vector<Ref<Object>> RoomState::rooms_in_order() const {
  if (!rooms.empty()) return rooms;
  const auto built = object().find_all_below<RoomData>(Among::All);
  std::vector<Ref<Object>> roots;
  for (const ROOMTYPE room : rooms_of_episode(episode)) {
    const auto found = std::ranges::find(built, room, &RoomData::myRoomType);
    // The null keeps later entries in step: if the second of three rooms is absent, the third
    // still lands at index 2. Of two rooms with the same type, the first found takes the place.
    roots.emplace_back(found == built.end() ? nullptr : &(*found)->object());
  }
  return roots;
}

void RoomState::describe(Fields& fields) {
  FIELD(rooms);
  READOUT(myRoom);
  REQUIRED(episode);
}

void RoomState::check(Problems& problems) const {
  const auto plan = rooms_of_episode(episode);
  // This is the list that on_create would store, so the check does not depend on on_create having
  // run.
  const auto roots = rooms_in_order();
  int shown = 0;
  for (const auto& room : object().find_all_below<RoomData>(Among::All)) {
    const std::size_t index = std::ranges::find(plan, room->myRoomType) - plan.begin();
    if (index == plan.size()) {
      problems.add(room->where(),
                   fmt::format("episode {} has no room {}", episode, enum_name(room->myRoomType)));
    } else if (index >= roots.size() || roots[index].get() != &room->object()) {
      problems.add(room->where(), fmt::format("this room must be entry {} of 'rooms'", index));
    }
    shown += room->object().is_active();
    check_room_layout(*room, problems);
  }
  if (shown != 1) problems.add(where(), "exactly one room must be active: the one to start in");
}

REGISTER_COMPONENT(RoomState);

}  // namespace game
