// The menu, the item view, the sweep and a batch of events each want the play state for themselves.

#include "play/room_test.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

class InterruptionTest : public RoomTest {
 protected:
  void SetUp() override {
    enter_room(R"(
- {name: knock, MyState: {tap: [Sfx: sfx_hit]}}
- {name: slow, MyState: {tap: [DelayTime: 6, GetItem: 5]}}
- {name: obj_drain, prefab: Play/pieces#fixture, with: {picture: plain/thing, tap: [Zoom: zoom_fuse_box]}}
- {name: zoom_fuse_box, prefab: Play/pieces#close_up, with: {picture: plain/near_wall}}
)");
    inventory().SetLoadItemData({10});
  }
};

// A solved screen and the fuse box hand their lists over after a pause in which the player is free.
TEST_F(InterruptionTest, AListWaitsForTheMenuAndTheItemViewToClose) {
  struct Cover {
    const char* opens;
    STATE state;
    const char* closes;
  };
  for (const Cover& cover :
       {Cover{"tap button_pause", STATE::State_Pause, "tab_resume"},
        Cover{"tap slot_1 \n tap button_inspect", STATE::State_ItemView, "button_item_close"}}) {
    play(cover.opens);
    play_list("knock");
    wait(1);
    EXPECT_EQ(ctrl().state, cover.state);
    EXPECT_THAT(sounds("sfx_"), IsEmpty());

    tap(cover.closes);
    wait(1);
    EXPECT_THAT(sounds("sfx_"), ElementsAre("sfx_hit"));
    EXPECT_EQ(ctrl().state, STATE::State_Search);
  }
}

TEST_F(InterruptionTest, TheEnergyPageWaitsForTheBatchOrTheSweepToEnd) {
  play("tap obj_drain \n settle");
  energy() = 0;
  play_list("slow");
  play("tap button_zoom_hint \n until PlayCtrl.state State_Pause");
  EXPECT_TRUE(inventory().check_iteminfo(5)) << "the menu could save half of a list";
  play("wait 9 \n expect PlayCtrl.state State_Pause \n tap tab_resume \n settle");

  energy() = EnergyUseData::instance->useEnergy_searchObject;
  play("tap button_sweep \n tap button_zoom_hint \n wait 9");
  EXPECT_EQ(ctrl().state, STATE::State_Pause);
}

// The television and the tile safe take taps during a sweep.
TEST_F(InterruptionTest, TheEndOfASweepLeavesTheStateToWhoeverHasItNow) {
  tap("button_sweep");
  play_list("slow");
  play("until Search_hint._play false");
  EXPECT_EQ(ctrl().state, STATE::State_DoEvent);
  settle();

  tap("button_sweep");
  play_list("knock");
  play("wait 0.5 \n tap button_pause \n until Search_hint._play false");
  EXPECT_EQ(ctrl().state, STATE::State_Pause);
}

}  // namespace
