// How a room's tree of objects is laid out, which taps and the search sweep both rely on.
//
//     room / view / obj_name / look (MyState) / picture (collider)
//          / zoom_name / obj_name / look / picture
//
// Objects and close-ups lie in the room itself or in one of its views.
#pragma once

#include "foundation/prelude.h"

namespace game {

class RoomData;

/// What lies directly in a room and its views.
struct RoomContents {
  explicit RoomContents(const Object& room);

  std::vector<std::string> object_names;
  std::vector<Ref<Object>> close_ups;

 private:
  void add_children(const Object& parent);
};

/// For the content check.
void check_room_layout(const RoomData& room, Problems& problems);

}  // namespace game
