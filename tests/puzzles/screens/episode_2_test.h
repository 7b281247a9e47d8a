// Base of the tests of episode 2's locks, which are played in the shipped rooms.
#pragma once

#include <sstream>

#include "foundation/checked_prefs.h"
#include "play/room_test.h"
#include "play/rooms/room_state.h"

class Episode2Test : public RoomTest {
 protected:
  using ROOMTYPE = game::ROOMTYPE;

  /// A new game without its cutscene, taken straight to that room, with whatever is said on the way
  /// heard out.
  void start_in(ROOMTYPE room) {
    load(R"(
- include: Play_EP2
  change:
    ~StrangeRoom_0/obj_visit/first: {active: false}
    ~StrangeRoom_0/obj_visit/again: {active: true}
    ~obj_darkness/total: {active: false}
    ~obj_darkness/lifted: {active: true}
)");
    step(2);
    game::RoomState::instance->ActiveRoom(room);
    talk();
  }

  /// Stands in for the item that would bring this look about.
  static void give_look(std::string_view path) {
    engine::Object& look = at(path);
    for (const auto& other : look.parent()->children()) other->set_active(other.get() == &look);
  }

  /// Paths below `parent`, with spaces between them. It does not settle after the last.
  void tap_each(std::string_view parent, const std::string& paths) {
    std::istringstream words(paths);
    for (std::string path; words >> path;) tap(fmt::format("{}/{}", parent, path));
  }

  void die_and_continue() {
    game::CheckedPrefs::set_int("epsidoe2_unlock", 1);
    options.scene = "Title";
    kill();
    play("settle \n tap touch_to_start \n settle \n tap episode_2/~continue \n talk");
  }
};
