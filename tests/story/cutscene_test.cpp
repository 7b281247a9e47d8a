// The shipped cutscenes, played over the fixture house.
#include <fmt/core.h>

#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "play/events/play_ctrl.h"
#include "play/hud/play_ui.h"
#include "story/cutscenes/cutscene_runner.h"
#include "story/dialogue/dialogue_box.h"
#include "story/screen/fade.h"
#include "support/game_test.h"

using namespace game;

namespace {

// One case for both tests below: a cutscene's groups, told in the listed order, and how it closes.
struct Cutscene {
  int episode;
  int number;
  std::vector<int> groups;  ///< What it tells.
  // Empty for a cutscene that gives the room back. Otherwise the title on the ending screen, after
  // which the game goes to the Title scene.
  std::string ending_title;
};

// GoogleTest finds this overload through the namespace of its argument and uses it to name the
// case in failure messages.
void PrintTo(const Cutscene& scene, std::ostream* out) {
  *out << "episode " << scene.episode << ", cutscene " << scene.number;
}

class CutsceneTest : public GameTest, public testing::WithParamInterface<Cutscene> {
 protected:
  // Queues the cutscene as an event before the queue is started, as the game's own events are. The
  // caller gets control two frames in, so that the subtitles can be watched nearly from the start.
  void begin() {
    load(fmt::format("[include: House, include: Cutscenes/episode_{}]", GetParam().episode));
    wait(1);
    PlayCtrl::instance->AddEvent_TimeLineEvent(GetParam().number);
    PlayCtrl::instance->start(PlayCtrl::instance->StartEvents(false));
    step(2);
  }

  // Hidden overlays alone would not prove that the room can be played again, so the script also
  // taps the mat and waits for the dialogue that this has to bring up.
  void expect_the_room_back() {
    settle();
    EXPECT_FALSE(FadeCtrl::instance->obj_image->is_active());
    EXPECT_FALSE(TimeLineEventCtrl::instance->timelineUI->is_active());
    EXPECT_FALSE(PlayUI::instance->button_eventSkip->is_shown());
    play("expect RoomCamera:Camera.look play \n tap obj_mat \n until Dialogue_Manager.isTalk true");
  }
};

TEST_P(CutsceneTest, TellsEveryLineAndComesToItsEnd) {
  begin();
  // The expected lines come from the loaded table, so rewording a line needs no change here. A
  // group that the table lacks throws in at().
  std::vector<std::string> script;
  for (const int group : GetParam().groups) {
    for (const DialogueLine& line : Dialogue_Manager::Instance()->dic_AllDialogue.at(group)) {
      script.push_back(line.talk);
    }
  }

  std::vector<std::string> told;
  const TimeLineEventCtrl& runner = *TimeLineEventCtrl::instance;
  // The condition doubles as the recorder: each time it is polled, it notes the subtitle if it
  // differs from the last one noted. Polls that read A, A, B give A, B, so two equal lines in a
  // row would count as one. The line is noted before the end is tested, so a subtitle still up at
  // the last poll is not lost.
  wait_until(
      [&] {
        const std::string& line = runner.dialogueText->text;
        if (!line.empty() && (told.empty() || told.back() != line)) told.push_back(line);
        return !runner.isPlayTimeLine || at("/Ending").is_shown();
      },
      "the end");
  EXPECT_EQ(told, script);

  if (GetParam().ending_title.empty()) return expect_the_room_back();
  EXPECT_EQ(at<Text>("/Ending/title").text, GetParam().ending_title);
  play("until scene Title");
}

TEST_P(CutsceneTest, ASkipAtAnyMomentGivesTheRoomBack) {
  // The second tap falls before, into and after the fade that the first one starts.
  constexpr std::array kSecondTaps{-1.0, 0.05, 0.45, 0.6, 0.95};
  // Each round plays the cutscene afresh and skips it later than the round before: after 0, 0.25,
  // 1, 2.25, 4 seconds and so on, until there is nothing left to skip.
  for (int round = 0;; ++round) {
    begin();
    wait(round * round * 0.25);
    // With no button in round 0, the cutscene cannot be skipped at all, which only an ending may
    // do. In a later round, the cutscene was over before the moment came, which only one that
    // returns to the room may do.
    if (!PlayUI::instance->button_eventSkip->is_shown()) {
      EXPECT_EQ(round > 0, GetParam().ending_title.empty()) << "only an ending cannot be skipped";
      return;
    }
    SCOPED_TRACE(round);
    // As the back key does it: a fade may lie over the button.
    PlayUI::instance->Click_EventSkipButton();
    // The delays repeat every five rounds, and the negative one stands for no second tap: rounds 0
    // and 5 tap once, round 6 taps again after 0.05 seconds.
    if (const double delay = kSecondTaps[round % kSecondTaps.size()]; delay > 0) {
      wait(delay);
      PlayUI::instance->Click_EventSkipButton();
    }
    expect_the_room_back();
  }
}

using SilentCutsceneTest = GameTest;

TEST_F(SilentCutsceneTest, OneWhoseLinesAreMissingStillCloses) {
  // Laid over the shipped dialogue, this leaves the cutscene without the group 129 that it would
  // tell.
  files.write("Data/Dialogue_eng.json", "[]");
  load("[include: House, include: Cutscenes/episode_2]");
  settle();
  TimeLineEventCtrl::instance->PlayTimeLineEvent(2);
  wait(2);
  EXPECT_FALSE(TimeLineEventCtrl::instance->isPlayTimeLine);
}

// The endings of episode 2 change their pictures right before a given line, so a group that ends
// first leaves the picture as it is.
struct ShortGroup {
  int cutscene;
  std::vector<int> lines;                  ///< Of groups 106, or 107 and 54.
  std::vector<const char*> shown, hidden;  ///< When the ending screen comes up.
};

// The first count is enough to tell the cases of one cutscene apart.
void PrintTo(const ShortGroup& test, std::ostream* out) {
  *out << "cutscene " << test.cutscene << " with " << test.lines[0] << " lines";
}

class ShortGroupTest : public GameTest, public testing::WithParamInterface<ShortGroup> {};

TEST_P(ShortGroupTest, ChangesAPictureOnlyBeforeALineThatIsThere) {
  const ShortGroup& test = GetParam();
  // Cutscene 3 has a single count, so its 54 is never reached.
  const std::array groups{test.cutscene == 3 ? 106 : 107, 54};
  std::string lines;
  for (std::size_t group = 0; group < test.lines.size(); ++group) {
    for (int line = 0; line < test.lines[group]; ++line) {
      lines += fmt::format(R"({}{{"group_id": {}, "talk": "{}"}})", lines.empty() ? "" : ",",
                           groups[group], line);
    }
  }
  files.write("Data/Dialogue_eng.json", "[" + lines + "]");
  load("[include: House, include: Cutscenes/episode_2]");
  settle();
  TimeLineEventCtrl::instance->PlayTimeLineEvent(test.cutscene);
  wait_until([] { return at("/Ending").is_shown(); }, "the ending");
  for (const char* picture : test.shown) EXPECT_TRUE(at(picture).is_active()) << picture;
  for (const char* picture : test.hidden) EXPECT_FALSE(at(picture).is_active()) << picture;
}

// The cases come in pairs on either side of a change: lock_open needs a seventh line of group 106,
// spring_window a twelfth, and winter_window a second line of group 107.
INSTANTIATE_TEST_SUITE_P(, ShortGroupTest,
                         testing::Values(ShortGroup{3, {6}, {"lock_shut"}, {"lock_open"}},
                                         ShortGroup{3, {7}, {"lock_open"}, {"lock_shut"}},
                                         ShortGroup{3, {11}, {"lock_open"}, {"spring_window"}},
                                         ShortGroup{3, {12}, {"spring_window"}, {"lock_open"}},
                                         ShortGroup{4, {1, 1}, {"shaft"}, {"hill_snow"}},
                                         ShortGroup{4, {2, 1}, {"winter_window"}, {"shaft"}}));

// No groups means that not a single subtitle may appear, as in cutscene 3 of episode 1 and
// cutscene 1 of episode 2.
const Cutscene kCutscenes[] = {
    {1, 0, {0}},
    {1, 1, {18}},
    {1, 2, {35}},
    {1, 3, {}, "Case Closed"},
    {1, 4, {52}, "Word for Word"},
    {2, 0, {101}},
    {2, 1, {}},
    {2, 2, {129}},
    {2, 3, {106}, "Unlocked"},
    {2, 4, {107, 54}, "Kept"},
};

INSTANTIATE_TEST_SUITE_P(, CutsceneTest, testing::ValuesIn(kCutscenes));

}  // namespace
