// Base of the tests that play the real rooms of the first episode, without the way there.
#pragma once

#include "play/room_test.h"

class EpisodeTest : public RoomTest {
 protected:
  void begin_in(std::string_view room, const std::vector<int>& items = {}) {
    constexpr std::string_view kFirst = "Door";  // the room that the episode starts in
    load(room == kFirst ? std::string("- include: Play_EP1")
                        : fmt::format(R"(
- include: Play_EP1
  change: {{House/rooms/{}: {{active: false}}, House/rooms/{}: {{active: true}}}}
)",
                                      kFirst, room));
    talk();
    inventory().SetLoadItemData(items);
    inventory().Load_MyItemSlot();
  }

  /// Taps, and sits through whatever follows.
  void touch(std::string_view path) {
    tap(path);
    talk();
  }

  void use(std::string_view item, std::string_view on) {
    select(item);
    touch(on);
  }

  /// Dies on the spot, and goes on from the automatic save.
  void die_and_continue() {
    options.scene = "Title";
    kill();
    play("include tests/playthroughs/parts/launch.play \n tap episode_1/~continue");
    wait_until([&] { return engine::stage().scene_name() == "Play_EP1"; }, "the episode");
    settle();
  }

  static bool holds(int item) { return inventory().check_iteminfo(item); }
};
