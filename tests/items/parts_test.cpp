/*
 * Tests how the parts of an item model react to taps, used items, saves and odd data. Most tests
 * hand over some items, open one, act on its parts and compare the bar, the energy or the visible
 * state. A snapshot of the whole model, taken before a save and again after it, shows whether the
 * parts came back as they were. The last test runs the content checker over a deliberately faulty
 * model instead of playing.
 */
#include "check_content/content_check.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/checked_prefs.h"
#include "items/item_test.h"

namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PartsTest : public ItemTest {
 protected:
  /// All that can be seen or touched of the model in view.
  static std::string look_of(const Object& node) {
    // A node may lack either component. It then reads as not drawn with no glow, or as not armed,
    // so plain grouping nodes still get a line.
    const auto mesh = node.get<MeshRenderer>();
    const auto collider = node.get<Collider>();
    std::string look = fmt::format(
        "{}: shown {} drawn {} glow {} armed {} z {:.3f} turn {:.0f}\n", node.name, node.is_shown(),
        mesh && mesh->is_enabled(), mesh ? mesh->material.emission.b : 0,
        collider && collider->is_enabled(), node.position.z, node.euler().x);
    // Children follow their parent depth first, so the text also changes if a node is added, lost
    // or moved to another place in the tree.
    for (const auto& child : node.children()) look += look_of(*child);
    return look;
  }

  /// Leaves the view open on the restored item.
  void expect_same_after_a_load(int item) {
    // The item must be the one already in view, since the snapshot is taken from the open model.
    // Rounding in look_of, to 0.001 in z and whole degrees in turn, hides tiny differences after
    // the load.
    const std::string saved = look_of(*inventory().viewItem);
    save_and_come_back();
    open(item);
    EXPECT_EQ(look_of(*inventory().viewItem), saved);
  }
};

TEST_F(PartsTest, TheRingOpensTheWrenBoxWhoseKeyIsGivenOnce) {
  start_with({kNote, kBox, kRing});
  open(kBox);
  play("tap wren_box_seal \n settle");
  use(kNote, "wren_box_seal");
  // One sound comes from the bare tap and one from the wrong item. Neither costs energy; the right
  // item costs one.
  EXPECT_EQ(times_played("sfx_interaction_nomal"), 2);
  EXPECT_EQ(energy(), kFirstEnergy);

  use(kRing, "wren_box_seal");
  EXPECT_EQ(energy(), kFirstEnergy - 1);
  // The strip leaves out the item in view, so with the ring used up only the note remains.
  EXPECT_THAT(strip(), ElementsAre(kNote));
  expect_same_after_a_load(kBox);

  play("tap wren_box_key \n settle");
  EXPECT_FALSE(is_view_open());
  EXPECT_THAT(bar(), ElementsAre(kNote, kFrontKey));
  save_and_come_back();
  EXPECT_THAT(bar(), ElementsAre(kNote, kFrontKey));
}

TEST_F(PartsTest, ALidThatIsCutShortStillFreesWhatIsInside) {
  start_with({kBox, kRing});
  open(kBox);
  // The strip skips the open box, so strip_1 is the ring. The view is closed 0.3 seconds after the
  // use, before the lid has finished, and the key must still be free at the next opening.
  play("tap strip_1 \n tap wren_box_seal \n wait 0.3 \n tap button_item_close \n settle");
  open(kBox);
  play("tap wren_box_key \n settle");
  EXPECT_THAT(bar(), ElementsAre(kFrontKey));
}

TEST_F(PartsTest, AButtonRunsACoverOnceAndASwitchEveryTime) {
  start_with({kGadget});
  open(kGadget);
  // The second tap on the catch must not run the cover again, so the lid stays at z 0.25
  // (position.2 is the third coordinate). The toggle does alternate: two taps leave the lamp off
  // and a third lights it.
  play(R"(expect inside:touchable false
          tap catch
          settle
          expect inside:touchable true
          tap catch
          wait 0.5
          expect lid:position.2 0.25
          repeat 2 tap toggle
          settle
          expect lamp:active false
          tap toggle
          settle
          expect lamp:active true)");
}

TEST_F(PartsTest, PlacesFillInAnyOrderAndAcrossLoadsUntilThePrizeComes) {
  start_with({kGadget, kCrank, kNote, kWindingKey});
  open(kGadget);
  use(kWindingKey, "dancers");
  use(kCrank, "dancers");
  expect_same_after_a_load(kGadget);
  // Two of the three places are filled here, in an order other than that of the places. The knob
  // must stay out of reach until the third.
  play("expect second:active true \n expect third:active false \n expect knob:touchable false");

  use(kNote, "dancers");
  expect_same_after_a_load(kGadget);
  // Once full, the dancers stop taking touches and the knob gives the prize. The gadget goes with
  // it, so the bar holds the key alone.
  play("expect dancers:touchable false \n tap knob \n wait 1 \n settle");
  EXPECT_THAT(bar(), ElementsAre(kFrontKey));
  save_and_come_back();
  EXPECT_THAT(bar(), ElementsAre(kFrontKey));
}

TEST_F(PartsTest, ASealASwitchAndAPuzzleComeBackAsTheyLooked) {
  start_with({kGadget, kCrank});
  open(kGadget);
  use(kCrank, "wax");
  EXPECT_FALSE(at<MeshRenderer>("wax").is_enabled());
  // Runs the switch's event directly, without a tap.
  parts().DoEvent(&at<ItemEvent>("light_switch"));

  auto& vanes = at<ItemEvent>("vanes");
  // The answer is 1, 3, 3 for places 0, 1 and 2. Index -1 and digit 13 are out of range and must
  // not count: if 13 were cut down to its last digit, place 1 would be right and the puzzle would
  // clear too early.
  for (const auto& [index, digit] : {std::pair(2, 3), {-1, 3}, {1, 13}, {0, 1}}) {
    vanes.Puzzle_SetData(index, digit);
  }
  EXPECT_FALSE(vanes.puzzle_clear);
  vanes.Puzzle_SetData(1, 3);
  settle();

  expect_same_after_a_load(kGadget);
  play("expect lamp:active true \n expect lid:touchable true \n tap reward \n settle");
  EXPECT_THAT(bar(), ElementsAre(kRing));
}

TEST_F(PartsTest, APrizeThatKeepsItsHolderIsNotGivenAtEveryOpening) {
  start_with({kGadget});
  // These flags are set before the first opening because the opening itself hands over the prize.
  // With item_disable off the holder stays, so only a memory of the gift can stop a second one.
  at<ItemEvent>("inside").Awake_Get = true;
  at<ItemEvent>("inside").item_disable = false;
  open(kGadget);
  open(kGadget);
  EXPECT_TRUE(is_view_open());
  EXPECT_THAT(bar(), ElementsAre(kGadget, kFrontKey));
}

TEST_F(PartsTest, OddRecordsAreKeptAndHarmNothing) {
  start_with({kGadget});
  const ItemEvnetData solved{.item_name = "vanes", .item_data = 1, .item_puzzleclear = true};
  // One record names a part that does not exist, one counts far past the three places, and one
  // comes twice. All four are kept as given, while the count taken from 99 is held to 3.
  parts().Set_ItemEventData(
      {{.item_name = "gone"}, {.item_name = "dancers", .item_data = 99}, solved, solved});
  EXPECT_EQ(parts().Get_ItemEventData().size(), 4);
  EXPECT_EQ(at<ItemEvent>("dancers").Item_nowcount, 3);
  EXPECT_TRUE(at<MeshRenderer>("vanes").is_enabled());
}

TEST_F(PartsTest, TheTenthUseEverIsAnAchievement) {
  start_with({});
  // From a stored 8, the first use makes 9 and the second makes 10. The relaunch starts the game
  // with that number, and the items are handed over after it.
  CheckedPrefs::set_int("combineItem", 8);
  relaunch();
  settle();
  inventory().SetLoadItemData({kGadget, kCrank, kNote});
  open(kGadget);
  use(kCrank, "dancers");
  EXPECT_THAT(achievements(), Not(Contains(5)));
  use(kNote, "dancers");
  EXPECT_THAT(achievements(), Contains(5));
}

TEST_F(PartsTest, AShortfallLeadsToTheEnergyPageAndChangesNothing) {
  start_with({kBox, kRing});
  energy() = 0;
  open(kBox);
  use(kRing, "wren_box_seal");
  wait(1);
  EXPECT_FALSE(is_view_open());
  EXPECT_EQ(state(), STATE::State_Pause);
  EXPECT_THAT(bar(), ElementsAre(kBox, kRing));
  // The energy must be checked before anything is changed: both items stay, and no part gets a
  // record that a later load would bring back.
  EXPECT_TRUE(parts().Get_ItemEventData().empty());
  EXPECT_EQ(energy(), 0);
}

TEST(ItemRules, ModelsThatWouldNotWorkAreReported) {
  TestFolder files;
  // Each fault in this scene answers to one message expected below: an unknown item, a result
  // without a model in the list, a prize that keeps its holder, a puzzle that a tap would open, a
  // part out of reach and a name used twice.
  files.write("Scenes/Play_EP1.yaml", R"(
- include: Play/common
- {prefab: Play/item_view, with: {models: Items/faulty}})");
  files.write("Scenes/Items/faulty.yaml", R"(
- prefab: Items/parts#item
  with: {model: wren_box}
  change:
    wren_box_seal: {prefab: Items/parts#joint, with: {takes: 999, gives: 4}}
    wren_box_key: {prefab: Items/parts#content, with: {gives: 10}, ItemEvent: {item_disable: false}}
    wren_box_lid: {MeshCollider: {}, ClipPlayer: {}, ItemEvent: {state: Puzzle, anim: .}}
  children:
    - {name: buried, position: [0, -0.03, 0], BoxCollider3D: {size: 0.01}, ItemEvent: {state: Puzzle_item}}
    - {name: spare, children: [{name: wren_box_key, ItemEvent: {state: Puzzle_item}}]})");

  // Both folders are needed, since the faulty scenes borrow prefabs that are not written here.
  const auto mistakes = content_check::find_mistakes({files.path(), "resources"});
  for (const char* mistake : {
           "there is no item 999",
           "list crank among the models",
           "wren_box_key would give its item again",
           "wren_box_lid: a tap would open this puzzle unsolved",
           "buried cannot be tapped",
           "there is another wren_box_key",
       }) {
    EXPECT_THAT(mistakes, Contains(HasSubstr(mistake)));
  }
  // Guards against a false alarm: the seal has faults of its own, but it can be reached.
  EXPECT_THAT(mistakes, Not(Contains(HasSubstr("wren_box_seal cannot be tapped"))));
}

}  // namespace
