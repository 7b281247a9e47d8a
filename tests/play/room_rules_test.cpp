/*
 * Puts one broken object per case into a single room, runs the content check once and looks for
 * each case's message at that case's line. The order of the table gives the line numbers, so each
 * object must stay on one line of text. The same run must name no mistake in the fixture house,
 * which shows that the rules accept sound content.
 */
#include <fmt/core.h>

#include "check_content/content_check.h"
#include "play/room_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class RoomRulesTest : public RoomTest {
 protected:
  Names mistakes() { return content_check::find_mistakes(options.resources); }
};

TEST_F(RoomRulesTest, EachMistakeIsFoundOnItsLineAndTheHouseHasNone) {
  const auto look = [](std::string_view state) {
    // Counts on from case to case, so that no two of these objects share a name or id: the first
    // is obj_1 with id 1.
    static int id = 0;
    return fmt::format(
        "{{name: obj_{0}, ObjectData: {{id: {0}}}, children: [{{name: shut, MyState: {1}}}, "
        "{{name: open, active: false}}]}}",
        ++id, state);
  };
  // All rows end up in one view and can refer to each other: the zoom_a that one row opens is
  // declared by a later row.
  const std::pair<std::string, std::string> cases[]{
      {look("{tap: [Dialog: 1120]}"), "'Dialog' is not one of"},
      {look("{tap: [Dialogue]}"), "Dialogue needs its id"},
      {look("{tap: [Dialogue: {id: 1120, sound: sfx_hit}]}"), "only: id, delay, music"},
      {look("{tap: [UnlockCount: 1]}"), "takes no value"},
      {look("{tap: [Look: ajar]}"), "has no look 'ajar'"},
      {look("{tap: [Zoom: view]}"), "is no close-up"},
      {look("{tap: [Dialogue: 9999]}"), "there is no dialogue 9999"},
      {look("{use: {999: [AutoSaveGame]}}"), "there is no item 999"},
      {look("{tap: [TimeLineEvent: 9]}"), "has no cutscene 9"},
      {look("{tap: [MoveRoom: Library]}"), "has no room Library"},
      {look("{tap: [Look: open]}"), "AutoSaveGame must follow"},
      {look("{take: {7: []}}"), "AutoSaveGame must follow"},
      {look("{tap: [AutoSaveGame, GetItem: 7]}"), "half of a change"},
      {look("{useItemSameEvents: [Review]}"), "never play"},
      {look("{tap: [Zoom: zoom_a, MoveRoom: Door]}"), "ZoomObjectClose first"},
      {"{name: obj_loose, children: [{MyState: {take: {7: [AutoSaveGame]}}}]}",
       "offers its item again"},
      {"{name: shelf, children: [{look: plain/thing, MyState: {}}]}",
       "grandparent must be an obj_"},
      {"{name: obj_deep, MyState: {}, children: [{name: part, look: plain/thing}]}",
       "on its parent"},
      {"{name: zoom_a, ZoomObjectInfo: {}}", "must start inactive"},
      {"{name: desk, active: false, ZoomObjectInfo: {}}", "must be named zoom"},
      {"{name: side, active: false, RoomDirectionCtrl: {isBack: true}}", "go together"},
  };
  std::string objects;
  for (const auto& [object, mistake] : cases) objects += "- " + object + "\n";
  write_room(objects);

  const Names found = mistakes();
  int line = 0;
  for (const auto& [object, mistake] : cases) {
    const std::string place = fmt::format("objects.yaml:{}:", ++line);
    EXPECT_THAT(found, Contains(testing::AllOf(HasSubstr(place), HasSubstr(mistake)))) << object;
  }
  EXPECT_THAT(found, Not(Contains(HasSubstr("Scenes/House.yaml"))));
}

}  // namespace
