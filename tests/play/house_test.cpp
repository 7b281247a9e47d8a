/*
 * Plays through the house as a player would: rooms, close-ups, buttons, music, banners and the
 * saved game. Most tests enter the house, send taps as a script and compare what is shown, heard
 * or held. A tap starts a batch of events, and settle waits for things to come to rest; checks
 * made without it look at a moment in between. Two tests load scenes written on the spot, for
 * cutscenes and for the second episode's rules.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/event_sound.h"
#include "play/inventory/slot.h"
#include "play/room_test.h"
#include "play/rooms/room_state.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

using HouseTest = RoomTest;

TEST_F(HouseTest, AGameIsFoundAsItWasLeft) {
  const std::string to_episodes = "settle \n tap touch_to_start \n settle \n";
  // The episode started from the title is replaced by the house alone, so both runs can go through
  // the real menus.
  files.write("Scenes/Play_EP1.yaml", "- include: House");
  launch("Title");
  play(to_episodes + R"(
    tap episode_1/~new_game
    settle
    tap obj_box
    settle
    tap button_sweep
    settle
    tap obj_drain
    settle
    tap button_eye
    tap button_zoom_hint
    settle
    tap button_hint_close
    tap obj_ring
    settle

    tap slot_1
    tap button_inspect
    settle
    drag 900 540 930 540
    tap strip_1
    tap wren_box_seal
    settle
    tap wren_box_key
    settle
    tap slot_1
    tap obj_door
    settle
    talk)");
  // Two pickups, two uses, two searches and a hint.
  const int left = kFirstEnergy - 2 - 2 - 2 * 2 - 3;
  // Pickups and uses cost 1 each, searches 2 and the hint 3, so 2 + 2 + 4 + 3 = 11 are gone.
  EXPECT_EQ(energy(), left);

  kill();
  // Continues in the room last entered, with its music but without its dialogue. One step back,
  // the door, the box, the ring and the hint are as they were left, and the note, never taken, can
  // still be picked up.
  play(to_episodes + R"(
    tap episode_1/~continue
    settle
    expect RoomState.myRoom Entrance
    expect PlayCtrl.myBGM bgm_doorstep
    expect Dialogue_Manager.isTalk false
    tap button_back
    settle
    expect obj_door/open:shown true
    expect obj_box:touchable false
    expect obj_note:touchable true
    tap obj_drain
    settle
    expect obj_ring:touchable false
    expect button_zoom_hint/lock:shown false)");
  // Loading must neither charge again nor give anything back.
  EXPECT_EQ(energy(), left);
  EXPECT_THAT(inventory().dic_myItems.keys(), IsEmpty());
}

TEST_F(HouseTest, ATakenLookLeavesItsSuccessorAtOnce) {
  enter_house();
  // There is no settle between the tap and the checks: the two looks must change places in the
  // same moment, with no gap in which neither is shown.
  play("tap obj_note \n expect obj_note/there:active false \n expect obj_note/gone:active true");
}

TEST_F(HouseTest, TheButtonsFollowTheViewAndActOnlyBetweenBatches) {
  enter_house();
  EXPECT_THAT(hud_buttons(), ElementsAre("pause", "left", "right"));
  // The taps on right and pause come while the door's batch is running and must be dropped, not
  // saved up. If they were kept, the view would have turned or the game paused by the time it
  // settles.
  play(R"(
    tap button_left
    expect street:shown true
    tap button_right
    expect front:shown true
    expect street:shown false

    tap obj_door
    tap button_right
    tap button_pause
    settle
    expect front:shown true
    expect PlayCtrl.state State_Search

    tap obj_bench
    settle)");
  EXPECT_THAT(hud_buttons(), ElementsAre("pause", "back"));
  tap("button_back");
  EXPECT_TRUE(is_shown("front"));
  EXPECT_THAT(hud_buttons(), ElementsAre("pause", "left", "right"));
}

TEST_F(HouseTest, ACloseUpKeepsItsOwnButtonsUntilItCloses) {
  enter_house();
  play("tap obj_drain \n settle \n tap obj_grate \n talk");
  EXPECT_TRUE(ctrl().isZoomSearch);
  EXPECT_THAT(hud_buttons(), ElementsAre("zoom_close", "zoom_hint"));

  // A close-up ends by its button or by taking what it holds. Each pass opens it again at the end,
  // which is what puts the ring in reach for the second.
  for (const char* way_out : {"button_zoom_close", "obj_ring"}) {
    tap(way_out);
    settle();
    EXPECT_FALSE(ctrl().isZoomSearch);
    EXPECT_THAT(hud_buttons(), ElementsAre("pause", "left", "right"));
    play("expect /RoomDrag/surface:Image.takes_touches true \n tap obj_drain \n settle");
  }
}

TEST_F(HouseTest, ARoomChangeHappensInTheDarkAndIsAnnouncedAfterwards) {
  enter_house();
  inventory().SetLoadItemData({5, 7, 6, 21});
  // Stops at the very moment the room changes, while the cover is still dark and still catches
  // touches.
  play("tap slot_2 \n tap obj_door \n until RoomState.myRoom Entrance");
  EXPECT_GT(at<Image>("/RoomCover/fade").color.a, 0.95);
  EXPECT_TRUE(at<Image>("/RoomCover/fade").takes_touches);
  // Only the item in slot_2, which is 7, is used on the door, but 5 and 6 leave the bar with it.
  EXPECT_THAT(inventory().dic_myItems.keys(), ElementsAre(21));
  EXPECT_FALSE(is_shown("Door"));

  wait(0.4);
  // The name is not up yet 0.4 seconds after the change and is fully up at 1.0, so it does not
  // appear over the dark cover.
  EXPECT_EQ(at<Group>("room_banner").alpha, 0);
  wait(0.6);
  EXPECT_EQ(at<Group>("room_banner").alpha, 1);

  // The dialogue belongs to the first visit: coming back through the door must not start it again.
  play(R"(
    settle
    expect Dialogue_Manager.isTalk true
    talk
    tap button_back
    settle
    tap obj_door
    settle
    expect RoomState.myRoom Entrance
    expect Dialogue_Manager.isTalk false)");
}

// For a moment after a room change its name stands over the room, and so does an item's name after
// it is chosen. Neither may stand over what opens next.
class OverTheRoom : public RoomTest, public testing::WithParamInterface<const char*> {};

// Item 5 is there for the case that inspects slot_1.
TEST_P(OverTheRoom, WhatOpensTakesTheRoomsNameAway) {
  enter_house();
  inventory().SetLoadItemData({5});
  play(R"(
    tap obj_arch
    settle
    wait 3
    tap button_back
    settle)");
  // Without a banner on show the final check would pass for nothing, so the test stops here if it
  // is missing.
  ASSERT_EQ(at<Group>("room_banner").alpha, 1);
  play(GetParam());
  wait(0.2);
  EXPECT_EQ(at<Group>("room_banner").alpha, 0);
}

INSTANTIATE_TEST_SUITE_P(, OverTheRoom,
                         testing::Values("tap obj_drain", "tap slot_1 \n tap button_inspect",
                                         "tap button_pause"));

TEST_F(HouseTest, TheItemsNameGivesWayToTheNextTouch) {
  enter_house();
  inventory().SetLoadItemData({5, 10});
  for (const char* slot : {"slot_1", "slot_2"}) {
    tap(slot);
    wait(0.3);
    EXPECT_EQ(at<Group>("item_name").alpha, 1) << slot;
  }
  // The second choice must replace the words, not only keep the banner up.
  EXPECT_EQ(at<engine::Text>("item_name").text, at<Inventory_Slot>("slot_2").itemName);
  tap(vec2(260, 840));
  wait(0.1);
  EXPECT_EQ(at<Group>("item_name").alpha, 0);
}

TEST_F(HouseTest, TheLivingRoomsGoRoundToUnbrokenMusic) {
  enter_house();
  play("tap obj_arch \n settle");
  // The arch leads to Livingroom_0, and three turns come back to it. The track is heard to start
  // once, so moving between rooms that share it must not restart it.
  for (const std::string room : {"Livingroom_1", "Livingroom_2", "Livingroom_0"}) {
    play("tap button_turn \n settle \n expect RoomState.myRoom " + room);
  }
  EXPECT_THAT(sounds("bgm_"), ElementsAre("bgm_parlour"));
}

// The second disc leaves Kang's theme playing in the parlour, where no step has chosen it.
TEST_F(HouseTest, TheNextRoomBringsBackItsMusicAfterACutsceneChangedIt) {
  // Asks the source that is current now, since there are several and b_sound_number picks one. A
  // source that is silent gives no name, even if it still has a clip.
  const auto music = [] {
    const EventSound& sound = *EventSound::instance;
    const AudioSource& source = *sound.bgm_soure[sound.b_sound_number];
    return source.is_playing() ? source.clip() : "";
  };
  files.write("Scenes/HouseWithCutscenes.yaml", R"(
- include: House
- include: Cutscenes/episode_1
- {name: second_disc, MyState: {tap: [TimeLineEvent: 2]}})");
  launch("HouseWithCutscenes");
  play("settle \n tap obj_arch \n settle");
  // Drops what was heard on the way in, so the last check starts with the disc.
  sounds();
  play_list("second_disc");
  play("talk \n until TimeLineEventCtrl.isPlayTimeLine false \n settle");
  EXPECT_EQ(music(), "Audio/BGM/bgm_pendant");

  play("tap button_turn \n settle");
  EXPECT_EQ(music(), "Audio/BGM/bgm_parlour");
  // This turn adds no new start: once the parlour's track is back it plays on.
  play("tap button_turn \n settle");
  EXPECT_THAT(sounds("bgm_"), ElementsAre("bgm_pendant", "bgm_parlour"));
}

TEST_F(HouseTest, OnlyAWideViewIsDraggedAndItsCloseUpsStayCentred) {
  enter_house();
  const Object& house = at("/House");
  drag({1400, 950}, {400, 950});
  // The front view is no wider than the screen, so the same drag that moves the parlour must leave
  // it in place.
  EXPECT_EQ(house.position.x, 0);

  play("tap obj_arch \n settle \n tap button_turn \n settle \n expect obj_piano:touchable false");
  drag({1400, 950}, {400, 950});
  // The view is 3000 wide and 2040 of it is seen, so the house may move by (3000 - 2040) / 2 = 480
  // either way. The drag of 1000 is stopped there, which also brings the piano into reach.
  EXPECT_NEAR(house.position.x, -(3000 - 2040) / 2, 1);

  // A drag that is still under way as the close-up opens.
  play(
      "tap obj_piano \n press 400 950 \n move 500 950 \n wait 0.5 \n move 800 950 \n release \n "
      "settle");
  // The house is still shifted, and the finger moves on while the close-up opens. Its place in the
  // world must be 0 all the same.
  EXPECT_NEAR(at("zoom_piano").world_position().x, 0, 0.1);

  play("tap button_zoom_close \n settle \n tap button_turn \n settle");
  EXPECT_EQ(house.position.x, 0);
}

TEST_F(HouseTest, EpisodeTwoPlaysARoomsListOnlyWhileItIsNotDone) {
  load(R"(
- include: Play/common
- {prefab: Play/item_view, with: {models: Items/opening}}
- prefab: Play/pieces#controller
- prefab: Play/pieces#house
  with:
    episode: 2
    rooms:
      - each: [{room: AtticRoom, done: done}, {room: Livingroom_0, done: ~}]
        prefab: Play/pieces#bare_room
        RoomDirectionCtrl: {}
        RoomEnableEvent: {obj_done: $done, autoStates: [spent, first, second]}
        children:
          - {name: done, active: false}
          - {name: spent, active: false, MyState: {tap: [Sfx: sfx_cut]}}
          - {name: first, MyState: {tap: [Sfx: sfx_hit, StateChanger: ../done]}}
          - {name: second, MyState: {tap: [Sfx: sfx_dig]}}
)");
  const auto sounds_on_entering = [&](ROOMTYPE room) {
    RoomState::instance->ActiveRoom(room);
    settle();
    return sounds("sfx_");
  };
  // The list spent is inactive and is passed over, first plays and switches done on, and second
  // does not follow in the same visit.
  EXPECT_THAT(sounds_on_entering(ROOMTYPE::AtticRoom), ElementsAre("sfx_hit"));
  EXPECT_THAT(sounds_on_entering(ROOMTYPE::AtticRoom), IsEmpty());
  // This room has the same lists but no object for done, and then none of them plays.
  EXPECT_THAT(sounds_on_entering(ROOMTYPE::Livingroom_0), IsEmpty());
  EXPECT_THAT(hud_buttons(), ElementsAre("pause")) << "there is no third living room to go round";

  // The scene has no kitchen. The room is recorded all the same, and the one before it is hidden.
  sounds_on_entering(ROOMTYPE::Kitchen_1);
  play("expect RoomState.myRoom Kitchen_1 \n expect Livingroom_0:shown false");
}

}  // namespace
