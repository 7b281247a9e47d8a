/*
 * Checks what the bar of held items does when items are picked up, used, deleted, selected or
 * loaded. The tests put chosen ids in hand, act through taps or direct calls on the inventory, and
 * compare the slots, the selection, sounds, achievements and logged errors. Adding and using are
 * routines that run over several frames, so a test settles before it looks at the result.
 */
#include "engine/storage/preferences.h"
#include "items/item_test.h"

namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class InventoryTest : public ItemTest {
 protected:
  // Returns once the presentation of the item is over, so two calls do not overlap.
  void pick_up(int item) {
    inventory().start(inventory().AddItem(item, true));
    settle();
  }
};

TEST_F(InventoryTest, ANewItemTakesTheFirstEmptySlotAndLaterThePlaceOfTheUsedOne) {
  start_with({kNote, kBox, kRing});
  play("tap slot_2");
  // The box leaves a gap that the bar closes: note, ring. The crank is then shown last, but it was
  // stored in the box's old place, so the loaded order is note, crank, ring.
  inventory().start(inventory().UseItem(kBox));
  settle();
  EXPECT_EQ(inventory().selectItemId, kNothing);
  pick_up(kCrank);
  EXPECT_THAT(bar(), ElementsAre(kNote, kRing, kCrank));
  save_and_come_back();
  EXPECT_THAT(bar(), ElementsAre(kNote, kCrank, kRing));
}

TEST_F(InventoryTest, OnlyAHeldItemCanBeSelectedAndInspected) {
  start_with({kNote});
  // Slot 2 is empty: no selection, no sound.
  play("tap slot_2 \n expect button_inspect:touchable false");
  EXPECT_EQ(times_played("ui_selectItem"), 0);
  play("tap slot_1 \n expect button_inspect:touchable true \n expect bar/frame:shown true");
  EXPECT_EQ(inventory().selectItemId, kNote);

  // The ring is not held, yet deleting it still clears the selection of the note.
  inventory().DeleteItem(kRing);
  play("expect button_inspect:touchable false \n expect bar/frame:shown false");
  EXPECT_EQ(inventory().selectItemId, kNothing);
}

TEST_F(InventoryTest, TwoPickupsInARowAreEachPresentedWhole) {
  start_with({});
  at<MyState>("give_two").play_hand_events();
  // Waits for the second item's name, then looks again 1.5 later: the end of the first
  // presentation must not fade or hide the panel that the second is using.
  play(R"(until found_name:Text.text "Winding Key"
          wait 1.5
          expect found:shown true
          expect found:Group.alpha 1
          settle
          expect /FoundItem/blocker:shown false)");
  EXPECT_THAT(bar(), ElementsAre(kCrank, kWindingKey));
}

TEST_F(InventoryTest, PickupsCountAcrossGamesAndTheFifteenthIsAnAchievement) {
  start_with({});
  // The relaunch makes the inventory start from the stored 13. The first pickup gives 14 and no
  // achievement; the second, after another launch, gives 15.
  service<Preferences>().set_int("count.get_item", 13);
  relaunch();
  settle();
  pick_up(kNote);
  EXPECT_THAT(achievements(), Not(Contains(2)));
  relaunch();
  settle();
  pick_up(kNote);
  EXPECT_THAT(achievements(), Contains(2));
}

TEST_F(InventoryTest, AnUnknownItemOrAFullBarIsAnErrorThatChangesNothing) {
  // Twelve ids, one for each slot, and the ring is not among them.
  const Ids full{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  // The unknown id is tried both ways, as a loaded item and as a pickup.
  start_with({999});
  pick_up(999);
  EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("999"), "아이템 목록이 없습니다."));
  EXPECT_THAT(bar(), ElementsAre());

  inventory().SetLoadItemData(full);
  pick_up(kRing);
  EXPECT_THAT(take_logged_errors(), ElementsAre("슬롯이 가득 찼습니다."));
  EXPECT_EQ(inventory().dic_myItems.keys(), full);
  EXPECT_EQ(inventory().count_getItem, 1);
}

}  // namespace
