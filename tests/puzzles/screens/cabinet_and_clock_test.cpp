// The two scripted objects of episode 2.
#include "puzzles/screens/episode_2_test.h"

namespace {

constexpr int kKeyBlank = 109;

using CabinetTest = Episode2Test;
using CuckooClockTest = Episode2Test;

// The first four doors are opened in silence, and the fifth tap, on door 3 again, starts the talk.
// Dying there must leave the blank ungiven but still to be had by a tap on the cabinet.
TEST_F(CabinetTest, GivesItsKeyBlankOnceEvenIfTheGameDiesWhileMinaTalks) {
  start_in(ROOMTYPE::StrangeRoom_1);
  play("tap obj_cabinet \n settle");
  for (const int door : {1, 4, 3, 2}) {
    play(fmt::format("tap obj_door_{} \n settle \n expect Dialogue_Manager.isTalk false", door));
  }
  play("tap obj_door_3 \n settle \n expect Dialogue_Manager.isTalk true");

  die_and_continue();
  EXPECT_FALSE(inventory().check_iteminfo(kKeyBlank));
  play("tap obj_cabinet \n talk");
  EXPECT_TRUE(inventory().check_iteminfo(kKeyBlank));

  die_and_continue();
  play("tap obj_cabinet \n settle \n expect Dialogue_Manager.isTalk false");
  EXPECT_TRUE(inventory().check_iteminfo(kKeyBlank));
}

TEST_F(CuckooClockTest, CallsTheCodeOfTheBagFromTwelveWheneverItIsLookedAt) {
  // Turns the hand's upward direction into an hour from 0 to 11, clockwise from twelve. A hand
  // pointing left has its tip at (-1, 0), which is -90 degrees or -3, and adding 12 before the
  // remainder makes it 9.
  const auto hour = [] {
    const engine::vec3 tip = at("zoom_cuckoo/hand/look").rotation * engine::vec3(0, 1, 0);
    return (std::lround(glm::degrees(std::atan2(tip.x, tip.y)) / 30) + 12) % 12;
  };
  start_in(ROOMTYPE::StrangeRoom_0);
  play("tap obj_cuckoo \n wait 4");
  EXPECT_THAT(sounds("sfx_gowk"), testing::IsEmpty());

  give_look("obj_battery/fitted");
  play("until bird_out:shown true \n back \n settle \n tap obj_cuckoo \n wait 0.5");
  EXPECT_FALSE(is_shown("bird_out"));
  // Empties the record, so that the count at the end covers just the five calls below.
  sounds();
  std::vector<long> hours;
  for (int call = 0; call < 5; ++call) {
    play("until bird_out:shown true");
    hours.push_back(hour());
    play("until bird_out:shown false");
    EXPECT_EQ(hour(), hours.back());
  }
  // The code has four hours, so the fifth call is the first one again.
  EXPECT_THAT(hours, testing::ElementsAre(2, 5, 7, 9, 2));
  EXPECT_EQ(sounds("sfx_gowk").size(), 5U);
}

}  // namespace
