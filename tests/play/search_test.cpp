/*
 * Plays the two paid searches in a room of five things and tells their marks apart by where they
 * hang: the sweep's below /Sweep, the eye's below /House. Marks are compared by their x, so the
 * positions in the room's text are the expected results. A running sweep holds the play state,
 * while the eye leaves the player free.
 */
#include "engine/graphics/particle_system.h"
#include "play/hints/search_sweep.h"
#include "play/room_test.h"
#include "play/rooms/room_state.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int kPrice = 2;

// The two books share a tag and count as one thing for the sweep, but the Untagged one stands for
// itself. The sweep also marks obj_dull and obj_dusty, which the eye passes over. The pen at 100
// can be marked only once a tap on a fixture has opened zoom_desk.
constexpr char kThings[] = R"(
- each: [{x: -600, tag: books}, {x: -400, tag: books}, {x: -200, tag: Untagged}]
  name: obj_$x
  tag: $tag
  position: [$x, 0]
  prefab: Play/pieces#fixture
  with: {picture: plain/thing, tap: [Zoom: zoom_desk]}
- {name: obj_dull, position: [200, 0], children: [{look: plain/thing, MyState: {objectType: None}}]}
- {name: obj_dusty, position: [400, 0], children: [{look: plain/thing, MyState: {cusorType: Dust}}]}
- name: zoom_desk
  prefab: Play/pieces#close_up
  with: {picture: plain/near_wall}
  children:
    - {name: obj_pen, position: [100, 0], prefab: Play/pieces#fixture, with: {picture: plain/near_thing, tap: []}}
)";

class SearchTest : public RoomTest {
 protected:
  void SetUp() override { enter_room(kThings); }

  /// The x of each mark that is alive below that object.
  static std::vector<int> marks_below(std::string_view path) {
    std::vector<int> places;
    for (const auto& effect : at(path).find_all_below<ParticleSystem>()) {
      // A mark that has played out may still be in the tree, so being there is not enough.
      if (effect->object().name != "spark" || !effect->is_playing()) continue;
      places.push_back(static_cast<int>(effect->object().world_position().x));
    }
    return places;
  }
};

TEST_F(SearchTest, ASweepMarksEachThingOrTagOnceForOnePrice) {
  // The second tap falls into the running sweep and must cost nothing: 50 - 2 leaves 48.
  play("tap button_sweep \n wait 0.5 \n tap button_sweep \n wait 1.5");
  EXPECT_THAT(marks_below("/Sweep"), ElementsAre(-600, -200, 200, 400));
  EXPECT_EQ(ctrl().state, STATE::State_DoEvent);
  EXPECT_EQ(energy(), kFirstEnergy - kPrice);

  play("settle \n wait 1 \n tap obj_-200 \n settle \n tap button_sweep \n wait 2");
  EXPECT_THAT(marks_below("/Sweep"), ElementsAre(100)) << "the room lies under the close-up";
}

TEST_F(SearchTest, AStoppedSweepGivesTheRoomBack) {
  play("tap button_sweep \n wait 0.5");
  // Stopped halfway, with no wait before the checks: the state and the scrolling must be back at
  // once.
  at<Search_hint>("/Sweep").Stop_All_SearchHint();
  play("expect PlayCtrl.state State_Search \n expect /RoomDrag/surface:ScrollView.horizontal true");

  play("wait 3 \n tap button_sweep \n wait 2");
  EXPECT_THAT(marks_below("/Sweep"), ElementsAre(-600, -200, 200, 400));
}

TEST_F(SearchTest, TheEyeMarksWhatAnswersInTheOpenViewForThreeSeconds) {
  // Compared again after 0.5 + 2.6 = 3.1 seconds, to show that the marks leave no objects behind.
  const auto children_before = at("/House/rooms").children().size();
  play("tap button_eye \n wait 0.5");
  EXPECT_THAT(marks_below("/House"), UnorderedElementsAre(-600, -400, -200));
  EXPECT_EQ(ctrl().state, STATE::State_Search);
  EXPECT_EQ(energy(), kFirstEnergy - kPrice);
  wait(2.6);
  EXPECT_EQ(at("/House/rooms").children().size(), children_before);

  play("tap obj_-200 \n settle \n tap button_eye \n wait 0.5");
  EXPECT_THAT(marks_below("/House"), ElementsAre(100));
}

TEST_F(SearchTest, TheEyesMarksGoWithTheViewThatTheyMark) {
  // Only one second passes in all, so the marks cannot have gone by running out their three.
  play("tap button_eye \n wait 0.5 \n tap obj_-200 \n wait 0.5");
  EXPECT_THAT(marks_below("/House"), IsEmpty()) << "they would stand over the close-up";

  play("tap button_eye \n wait 0.5");
  // Door is the only room here, so this enters the same room again, and even that must clear the
  // marks.
  RoomState::instance->ActiveRoom(ROOMTYPE::Door);
  wait(0.1);
  EXPECT_THAT(marks_below("/House"), IsEmpty()) << "they would stand over the next room";
}

TEST_F(SearchTest, NeitherStartsWithoutEnergy) {
  for (const char* button : {"button_sweep", "button_eye"}) {
    // One short of the price, the highest energy that must still be refused.
    energy() = kPrice - 1;
    tap(button);
    wait(1);
    EXPECT_THAT(marks_below("/Sweep"), IsEmpty());
    EXPECT_THAT(marks_below("/House"), IsEmpty());
    EXPECT_EQ(energy(), kPrice - 1);
    EXPECT_EQ(ctrl().state, STATE::State_Pause) << "the energy page is open";
    relaunch();
    settle();
  }
}

}  // namespace
