/*
 * Checks how a save slot goes to disk and comes back, a slot being three JSON files. The text
 * constants and make_progress describe one state from two sides, as files and as the live game, so
 * a change to either needs the other. progress() reads one fact per file, which tells a slot
 * applied whole from one applied in part.
 */
#include <filesystem>

#include "engine/storage/data_folder.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "foundation/room_snapshot.h"
#include "foundation/save_files.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/inventory.h"
#include "play/item_view/item_parts.h"
#include "play/rooms/room_state.h"
#include "support/core_test.h"

namespace game {
namespace {

using enum LoadDataType;
using testing::ElementsAre;

const std::string kPlayFile = "Episode1/AutoSave_PlayData.json";
const std::string kRoomFile = "Episode1/AutoSave_RoomData.json";
const std::string kPartFile = "Episode1/AutoSave_ItemEventData.json";

constexpr char kHouse[] = R"(
- include: Play/common
- {prefab: Play/item_view, with: {models: Items/opening}}
- prefab: Play/pieces#controller
- prefab: Play/pieces#house
  with:
    episode: 1
    rooms:
      - {prefab: Play/pieces#bare_room, with: {room: Door}, active: true}
      - prefab: Play/pieces#bare_room
        with: {room: Entrance}
        children:
          - name: obj_drawer
            ObjectData: {id: 7}
            children: [{name: shut}, {name: open, active: false}]
          - {name: obj_key, ObjectData: {id: 2}, children: [{name: there}]}
)";

// Room 2 is Entrance and track 8 bgm_parlour, as make_progress sets them. The text is compared
// byte for byte, so spacing and key order count.
constexpr char kPlayText[] = R"({
  "myRoom": 2,
  "myItemIds": [
    10,
    4
  ],
  "myBGM": 8,
  "mySaveTime": "2030-01-31T23:50:07.25+09:00",
  "count_getItem": 0,
  "count_unlockObject": 0,
  "count_combineItem": 0
})";

// activeStateNum is the index of the child that shows: 1 is the drawer's "open", and -1 means
// none, as once the key's only child is hidden.
constexpr char kRoomText[] = R"({
  "Door": [],
  "Entrance": [
    {
      "objectId": 7,
      "activeStateNum": 1
    },
    {
      "objectId": 2,
      "activeStateNum": -1
    }
  ]
})";

constexpr char kPartText[] = R"([
  {
    "item_name": "뚜껑",
    "item_active": false,
    "item_type": 3,
    "item_data": 2,
    "item_puzzleclear": true
  }
])";

class SaveTest : public CoreTest {
 protected:
  static Json_Parser& saves() { return *Json_Parser::instance; }
  static int look_of(std::string_view path) { return at<ObjectData>(path).ActiveMyStateNum(); }

  void write_slot() {
    data.write(kPlayFile, kPlayText);
    data.write(kRoomFile, kRoomText);
    data.write(kPartFile, kPartText);
  }

  /// Brings the game to where the texts above have it.
  static void make_progress() {
    RoomState::instance->ActiveRoom(ROOMTYPE::Entrance);
    at<ObjectData>("obj_drawer").SetMyState(1);
    at("obj_key/there").hide();
    Inventory_Manager::instance->SetLoadItemData({10, 4});
    PlayCtrl::instance->myBGM = BGM_Sound_id::bgm_parlour;
    ItemEvent_manager::instance->_ItemEvent_SaveData = {
        {"뚜껑", false, GameManagers::Item_Using_STATE::Slot, 2, true}};
  }

  /// One fact from each of a slot's files.
  static std::array<bool, 3> progress() {
    return {RoomState::instance->myRoom == ROOMTYPE::Entrance, look_of("obj_drawer") == 1,
            !ItemEvent_manager::instance->_ItemEvent_SaveData.empty()};
  }
};

TEST_F(SaveTest, WritesTheStoredFormByteForByte) {
  load(kHouse);
  make_progress();
  // The clock supplies mySaveTime, so it must stand at the moment that kPlayText names.
  device.clock = *DateTime::from_text("2030-01-31T23:50:07.25+09:00");
  std::filesystem::remove_all(data.path() + "/Episode1");
  ASSERT_TRUE(saves().save_slot(AutoSave));
  EXPECT_EQ(data.read(kPlayFile), kPlayText);
  EXPECT_EQ(data.read(kRoomFile), kRoomText);
  EXPECT_EQ(data.read(kPartFile), kPartText);
  EXPECT_FALSE(saves().peek_slot(UserSave, 1).play);
}

TEST_F(SaveTest, RestoresFilesThatWereWrittenByHand) {
  write_slot();
  load(kHouse);
  EXPECT_FALSE(saves().restore_slot(New));
  ASSERT_TRUE(saves().restore_slot(AutoSave));
  wait(1);
  EXPECT_THAT(progress(), testing::Each(true));
  EXPECT_TRUE(at("obj_drawer/open").is_shown());
  EXPECT_FALSE(at("obj_drawer/shut").is_active() || at("obj_key/there").is_active());
  EXPECT_THAT(Inventory_Manager::instance->dic_myItems.keys(), ElementsAre(10, 4));
  EXPECT_EQ(PlayCtrl::instance->myBGM, BGM_Sound_id::bgm_parlour);
  play(R"(expect EventSound.Now_State Change)");
}

TEST_F(SaveTest, WhatAFileLacksStaysAndWhatTheGameLacksIsPassedOver) {
  write_slot();
  // 9999 is no item of the game: it is logged and skipped, while its neighbours 4 and 5 are kept.
  data.write(kPlayFile, R"({"myRoom": 1, "myItemIds": [4, 9999, 5], "weather": "rain"})");
  // The house has no Library and no object 99, so both are passed over. The key has two rows and
  // the first counts: 5 lies beyond its one child, so nothing shows, whereas 0 would have shown
  // it.
  data.write(kRoomFile, R"({"Library": [], "Entrance": [{"objectId": 99},
    {"objectId": 2, "activeStateNum": 5}, {"objectId": 2, "activeStateNum": 0}]})");
  load(kHouse);
  ASSERT_TRUE(saves().restore_slot(AutoSave));
  EXPECT_EQ(look_of("obj_drawer"), 0);
  EXPECT_EQ(look_of("obj_key"), kNoLook);
  EXPECT_THAT(Inventory_Manager::instance->dic_myItems.keys(), ElementsAre(4, 5));
  EXPECT_THAT(take_logged_errors(), ElementsAre(testing::HasSubstr("9999")));
}

TEST_F(SaveTest, ADamagedSlotIsToldApartFromAnAbsentOneAndLeftAlone) {
  // Each pair spoils one file of a good slot. Unlike Library in the test before, Ballroom is
  // refused, as are room 16 and track 40.
  const std::pair<std::string, std::string> damages[] = {
      {kPlayFile, R"({"myRoom": 2, "myItemIds": [1)"},
      {kPlayFile, R"({"myRoom": 16})"},
      {kPlayFile, R"({"myRoom": 2, "myBGM": 40})"},
      {kPlayFile, R"({"myRoom": 2, "mySaveTime": "yesterday"})"},
      {kRoomFile, R"({"Ballroom": []})"},
      {kRoomFile, R"({"Entrance": [{"objectId": "7"}]})"},
      {kPartFile, "{}"},
      {kPartFile, ""},
  };
  load(kHouse);
  for (const auto& [file, text] : damages) {
    SCOPED_TRACE(file + ": " + text);
    write_slot();
    data.write(file, text);
    // Empty text stands for a missing file, which with the other two present counts as damage, not
    // as an absent slot.
    if (text.empty()) std::filesystem::remove(data.path() + "/" + file);
    EXPECT_FALSE(saves().peek_slot(AutoSave, 1).play);
    EXPECT_TRUE(saves().peek_slot(AutoSave, 1).is_damaged);
    EXPECT_FALSE(saves().restore_slot(AutoSave));
    EXPECT_THAT(progress(), testing::Each(false));
    EXPECT_EQ(data.read(file), text);
    EXPECT_THAT(take_logged_errors(), testing::Contains(testing::HasSubstr(file)));
  }
}

TEST_F(SaveTest, WhicheverOperationFailsTheSlotIsWhollyOldOrWhollyNew) {
  load(kHouse);
  // For each kind of failure, the rounds below break the save at a later storage call each time.
  // If a save makes 6 calls, failing runs from 0 to 6; the last round meets no failure, and 7 then
  // exceeds calls and ends the loop.
  for (const bool is_crash : {false, true}) {
    // Until a save gets through without meeting the failure.
    for (int failing = 0, calls = 0; failing <= calls; ++failing) {
      SCOPED_TRACE(testing::Message() << "call " << failing << (is_crash ? " crashes" : " fails"));
      data.write(kPlayFile, R"({"myRoom": 1})");
      data.write(kRoomFile, "{}");
      data.write(kPartFile, "[]");
      make_progress();
      calls = 0;
      // The gate lets a call through by returning true. With failing at 2, a crash allows calls 0
      // and 1 and refuses the rest, while a plain failure refuses call 2 alone, so the save can
      // still act after it.
      service<DataFolder>().set_gate([&](auto&&...) {
        const int call = calls++;
        return is_crash ? call < failing : call != failing;
      });
      const bool is_saved = saves().save_slot(AutoSave);
      EXPECT_FALSE(is_saved && failing == 0);
      kill();
      take_logged_errors();
      ASSERT_TRUE(saves().restore_slot(AutoSave));
      // After a reported success the three facts must be new. After a reported failure either
      // outcome will do, but the three must agree, so the first decides what the others have to
      // be.
      EXPECT_THAT(progress(), testing::Each(is_saved || progress().front()));
    }
  }
}

TEST_F(SaveTest, ANewGameDeletesOnlyThatEpisodesAutomaticSlot) {
  write_slot();
  data.write("Episode1/UserSave_PlayData.json", kPlayText);
  // The second house has living rooms too.
  data.write("Episode2/AutoSave_PlayData.json", R"({"myRoom": 3})");
  // A slot lacking one of its three files would peek as damaged, so the last check needs these two
  // as well.
  data.write("Episode2/AutoSave_RoomData.json", "{}");
  data.write("Episode2/AutoSave_ItemEventData.json", "[]");
  load_core();
  saves().Delete_SaveData(1);
  EXPECT_FALSE(saves().peek_slot(AutoSave, 1).is_damaged);  // As it would be if any file were left.
  EXPECT_TRUE(saves().FileCheck(Json_Parser::JsonFileName::UserSave_PlayData));
  EXPECT_TRUE(saves().peek_slot(AutoSave, 2).play);
}

}  // namespace
}  // namespace game
