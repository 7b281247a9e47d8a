/*
 * Pins the key order of a map that fills its freed positions again.
 */
#include "foundation/ordered_map.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

TEST(OrderedMap, ANewKeyTakesThePositionThatWasFreedLast) {
  OrderedMap<int, char> map;
  for (const int key : {50, 40, 30, 20, 10}) map.add(key, 'a');
  EXPECT_FALSE(map.add(30, 'b'));
  EXPECT_EQ(*map.find(30), 'a');

  // Frees positions 1, 4, 0 and 3, so key 1 goes to 3, behind 30.
  for (const int key : {40, 10, 50, 20}) EXPECT_TRUE(map.erase(key));
  EXPECT_FALSE(map.erase(40));
  map.add(1, 'a');
  EXPECT_THAT(map.keys(), ElementsAre(30, 1));
  // Keys 2, 3 and 4 take positions 0, 4 and 1, last freed first; 5 finds none and is appended.
  for (const int key : {2, 3, 4, 5}) map.add(key, 'a');
  EXPECT_THAT(map.keys(), ElementsAre(2, 4, 30, 1, 3, 5));
}

}  // namespace
}  // namespace game
