// A count towards an achievement that the disk does not take: what was counted goes ahead, and the
// player is told that only its progress was not stored.
#include <filesystem>

#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "foundation/checked_prefs.h"
#include "play/item_view/item_parts.h"
#include "play/room_test.h"

namespace {

using namespace game;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class UnstoredProgressTest : public RoomTest {};

TEST_F(UnstoredProgressTest, WhatIsCountedGoesAheadAndOnlyItsProgressIsLost) {
  struct Count {
    std::vector<int> held;
    std::string counter;  ///< The field that holds the count in the game,
    std::string key;      ///< and its preference,
    bool is_checked;      ///< kept by CheckedPrefs rather than plain.
    int before;           ///< One short of a milestone,
    int achievement;      ///< and what that would reach.
    std::string action;
    std::string gone_ahead;  ///< What shows that it went on behind the message.
  };
  const std::vector<Count> counts{
      {{},
       "Inventory_Manager.count_getItem",
       "count.get_item",
       false,
       14,
       2,
       "tap obj_note \n settle",
       "expect held.porch_note true"},
      {{7},
       "PlayCtrl.count_unlock",
       "count.unlock_object",
       false,
       9,
       7,
       "tap slot_1 \n tap obj_door \n settle",
       "until RoomState.myRoom Entrance"},
      {{10, 36},
       "ItemEvent_manager.combineItem_count",
       "combineItem",
       true,
       9,
       5,
       "tap slot_1 \n tap button_inspect \n settle \n drag 900 540 930 540 \n tap strip_1 \n "
       "tap wren_box_seal \n settle",
       "expect held.signet_ring false \n expect wren_box_key:touchable true"},
  };
  // The saves are taken, but not the preferences, where the counts are.
  const Disk::Gate no_preferences = [](std::string_view call, const std::string& path) {
    return call != "write" || path.find("preferences.json") == std::string::npos;
  };
  for (const Count& count : counts) {
    SCOPED_TRACE(count.counter);
    enter_house();
    if (count.is_checked) {
      CheckedPrefs::set_int(count.key, count.before);
    } else {
      service<Preferences>().set_int(count.key, count.before);
    }
    relaunch();
    settle();
    inventory().SetLoadItemData(count.held);
    const std::string preferences = data.read("preferences.json");
    const std::string unchanged = fmt::format("expect {} {}", count.counter, count.before);

    service<DataFolder>().set_gate(no_preferences);
    play(count.action);
    service<DataFolder>().set_gate(nullptr);
    EXPECT_TRUE(popup_says("popup_progressFailed"));
    play(count.gone_ahead + "\n" + unchanged);
    EXPECT_FALSE(is_achieved(count.achievement));
    EXPECT_THAT(play("texts"), Not(HasSubstr(ui_text("message_achivementDone"))));
    EXPECT_EQ(data.read("preferences.json"), preferences);
    EXPECT_THAT(take_logged_errors(), Not(IsEmpty()));

    play("tap popup_ok \n settle \n kill \n settle \n" + unchanged);
    EXPECT_FALSE(is_achieved(count.achievement));
    quit();
    std::filesystem::remove_all(data.path());
    std::filesystem::create_directory(data.path());
  }
}

}  // namespace
