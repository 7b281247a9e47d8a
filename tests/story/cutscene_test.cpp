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

struct Cutscene {
  int episode;
  int number;
  std::vector<int> groups;  ///< What it tells.
  std::string ending_title;
};

void PrintTo(const Cutscene& scene, std::ostream* out) {
  *out << "episode " << scene.episode << ", cutscene " << scene.number;
}

class CutsceneTest : public GameTest, public testing::WithParamInterface<Cutscene> {
 protected:
  void begin() {
    load(fmt::format("[include: House, include: Cutscenes/episode_{}]", GetParam().episode));
    wait(1);
    PlayCtrl::instance->AddEvent_TimeLineEvent(GetParam().number);
    PlayCtrl::instance->start(PlayCtrl::instance->StartEvents(false));
    step(2);
  }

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
  std::vector<std::string> script;
  for (const int group : GetParam().groups) {
    for (const DialogueLine& line : Dialogue_Manager::Instance()->dic_AllDialogue.at(group)) {
      script.push_back(line.talk);
    }
  }

  std::vector<std::string> told;
  const TimeLineEventCtrl& runner = *TimeLineEventCtrl::instance;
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
  for (int round = 0;; ++round) {
    begin();
    wait(round * round * 0.25);
    if (!PlayUI::instance->button_eventSkip->is_shown()) {
      EXPECT_EQ(round > 0, GetParam().ending_title.empty()) << "only an ending cannot be skipped";
      return;
    }
    SCOPED_TRACE(round);
    // As the back key does it: a fade may lie over the button.
    PlayUI::instance->Click_EventSkipButton();
    if (const double delay = kSecondTaps[round % kSecondTaps.size()]; delay > 0) {
      wait(delay);
      PlayUI::instance->Click_EventSkipButton();
    }
    expect_the_room_back();
  }
}

using SilentCutsceneTest = GameTest;

TEST_F(SilentCutsceneTest, OneWhoseLinesAreMissingStillCloses) {
  files.write("Data/Dialogue_eng.json", "[]");
  load("[include: House, include: Cutscenes/episode_2]");
  settle();
  TimeLineEventCtrl::instance->PlayTimeLineEvent(2);
  wait(2);
  EXPECT_FALSE(TimeLineEventCtrl::instance->isPlayTimeLine);
}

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
