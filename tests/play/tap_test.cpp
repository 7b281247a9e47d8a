/*
 * Taps the middle of small rooms built from YAML text, and spots in the shipped house, and checks
 * what each tap brings about: cursor effect, sounds, energy spent, items held and the object that
 * took it. A test first enters a room, then fixes the inventory and energy if they matter, and
 * only then taps. Effects are looked at right after the tap, before settle() lets them run out,
 * while sounds, energy and items are compared once the room has come to rest. Tests that go
 * through several rooms quit after each, so no row inherits the state of the one before.
 */
#include <fmt/core.h>

#include "engine/graphics/particle_system.h"
#include "play/room_test.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

// The rows below ask for item 7 in useItemId, so 4 is the item that never fits. 36 must stay equal
// to getItemID in thing().
constexpr int kRight = 7;
constexpr int kWrong = 4;
constexpr int kPrize = 36;

class TapTest : public RoomTest {
 protected:
  /// The effects that play now, without their "cursor_". They are then cleared away.
  static Names cursors() {
    Names playing;
    for (const auto& cursor : at("/Cursors").children()) {
      // The prefix is seven characters long; a child with a shorter name would make substr throw.
      if (cursor->get<ParticleSystem>()->is_playing()) playing.push_back(cursor->name.substr(7));
      // Each child is reset, playing or not, so the next call reports only effects that began
      // after this one.
      cursor->hide();
      cursor->show();
    }
    return playing;
  }

  void hold_both_and_select(int item) {
    // The order matters: the first item lands in slot_1 and the second in slot_2, which the next
    // line relies on.
    inventory().SetLoadItemData({kRight, kWrong});
    if (item != kNothing) tap(item == kRight ? "slot_1" : "slot_2");
    // Called only to drop what was heard so far, so that picking a slot does not count as a sound
    // of the tap under test.
    sounds();
  }

  /// Each of its lists has a sound of its own.
  static std::string thing(std::string_view fields) {
    // Doubled braces come out as single ones and the lone pair takes the fields, so "touchHand:
    // true" gives "MyState: {touchHand: true, getItemID: 36, ...}".
    return fmt::format(R"(
- name: obj_thing
  children:
    - name: state
      look: plain/thing
      MyState: {{{}, getItemID: 36, cusorType: View, handEvents: [Sfx: sfx_hit],
                useItemSameEvents: [Sfx: sfx_key_turn], useItemDifferentEvents: [Sfx: sfx_cut],
                getItemEvents: [Sfx: sfx_paper]}}
)",
                       fields);
  }
};

struct Route {
  std::string fields;
  int selected;
  std::vector<std::string> cursor;
  std::vector<std::string> sounds;
  int price;
  std::vector<int> held;
};

TEST_F(TapTest, TheStateAndTheSelectedItemDecideListCursorAndPrice) {
  const std::string needs = "touchItemCondition: true, useItemId: 7";
  const std::vector<int> both{kRight, kWrong};
  // In the third row the selected 7 is spent and 36 takes its place, so {7, 4} becomes {36, 4};
  // only the 3 for getting an item is charged, not the 5 for using one as well.
  const Route routes[]{
      {"objectType: None, " + needs, kRight, {"dust"}, {}, 0, both},
      {"objectType: Item", kWrong, {"hand"}, {"sfx_paper"}, 3, {kRight, kWrong, kPrize}},
      {"objectType: Item, " + needs,
       kRight,
       {"item"},
       {"sfx_useItem", "sfx_paper"},
       3,
       {kPrize, kWrong}},
      {"objectType: Item, " + needs, kNothing, {"refuse"}, {"sfx_cut"}, 0, both},
      {"touchHand: true", kWrong, {"view"}, {"sfx_hit"}, 0, both},
      {"useItemId: 7", kRight, {"view"}, {"sfx_hit"}, 0, {kWrong}},
      {needs, kRight, {"item"}, {"sfx_useItem", "sfx_key_turn"}, 5, {kWrong}},
      {needs, kWrong, {"view"}, {"sfx_hit"}, 0, both},
      {"touchHand: false", kNothing, {}, {}, 0, both},
      {"touchHand: false, " + needs,
       kRight,
       {"item"},
       {"sfx_useItem", "sfx_key_turn"},
       5,
       {kWrong}},
      {"touchHand: false, " + needs, kWrong, {"refuse"}, {"sfx_cut"}, 0, both},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(fmt::format("{} with item {}", route.fields, route.selected));
    enter_room(thing(route.fields));
    // The two prices differ, so the energy lost tells which one was charged: 3, 5, or 8 if both
    // were.
    EnergyUseData::instance->useEnergy_getItem = 3;
    EnergyUseData::instance->useEnergy_useItem = 5;
    hold_both_and_select(route.selected);
    const int before = energy();

    tap(kMiddle);
    EXPECT_EQ(cursors(), route.cursor);
    // The object must vanish exactly when its item was taken: with 36 among the held items the
    // count is 1, and "state" has to be hidden.
    EXPECT_EQ(is_shown("state"), std::ranges::count(route.held, kPrize) == 0);
    settle();
    EXPECT_EQ(sounds("sfx_"), route.sounds);
    EXPECT_EQ(before - energy(), route.price);
    EXPECT_EQ(inventory().dic_myItems.keys(), route.held);
    quit();
  }
}

TEST_F(TapTest, ATapThatCannotBePaidForChangesNothing) {
  enter_room(thing("objectType: Item, touchItemCondition: true, useItemId: 7"));
  hold_both_and_select(kRight);
  // These fields are those of the row above that costs energy and spends item 7. Energy drops to
  // zero only after the item is selected, so the tap is the first thing to go unpaid.
  energy() = 0;

  tap(kMiddle);
  EXPECT_THAT(cursors(), IsEmpty());
  settle();
  EXPECT_THAT(sounds("sfx_"), IsEmpty());
  EXPECT_TRUE(is_shown("state"));
  EXPECT_EQ(inventory().selectItemId, kRight);
  EXPECT_EQ(ctrl().state, STATE::State_Pause) << "the energy page is open";
}

TEST_F(TapTest, TheTopmostPictureTakesTheTap) {
  const auto pile = [](int first, int second, std::string_view tag) {
    return fmt::format(R"(
- each: [{{name: first, order: {}, tag: Untagged}}, {{name: second, order: {}, tag: {}}}]
  name: $name
  look: {{is: plain/thing, tag: $tag, SpriteRenderer: {{order: $order}}}}
  MyState: {{}}
)",
                       first, second, tag);
  };
  // The higher order wins, and at a tie the later object. For -2 and -1 the first is expected,
  // which a plain signed comparison would not give. In the last row the tagged picture lies on top
  // and stops the tap: the state is null rather than "first".
  const std::pair<std::string, std::string> piles[]{
      {pile(5, 3, "Untagged"), "first"},
      {pile(5, 5, "Untagged"), "second"},
      {pile(-2, -1, "Untagged"), "first"},
      {pile(3, 5, "Ignore Search Area"), "null"},
  };
  for (const auto& [objects, touched] : piles) {
    enter_room(objects);
    at("view/look").hide();
    tap(kMiddle);
    EXPECT_THAT(play("print SearchCtrl.myState"), testing::HasSubstr(touched)) << objects;
    quit();
  }
}

TEST_F(TapTest, NothingReachesTheRoomThroughADragTheInterfaceOrABatch) {
  enter_house();
  const vec2 wall{700, 950};
  const vec2 on_bar{1850, 1050};

  // The drag ends on the very point that gives dust when it is tapped next, so the empty result is
  // due to the drag and not to the place.
  drag(wall + vec2(200, 0), wall);
  EXPECT_THAT(cursors(), IsEmpty());
  tap(wall);
  EXPECT_THAT(cursors(), ElementsAre("dust"));

  tap("button_right");
  tap("button_left");
  tap(on_bar);
  EXPECT_THAT(cursors(), IsEmpty());

  tap("obj_drain");
  tap(wall);
  // The last look at the cursors was before both taps, so this covers the drain and the wall: one
  // view and no dust, though the same point gave dust before.
  EXPECT_THAT(cursors(), ElementsAre("view"));
  settle();
  tap(on_bar);
  EXPECT_THAT(cursors(), IsEmpty()) << "the bar covers a close-up too";

  tap("button_zoom_hint");
  settle();
  tap(wall);
  EXPECT_THAT(cursors(), IsEmpty());
}

}  // namespace
