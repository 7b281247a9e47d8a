/*
 * Reads dialogue through the real box and checks what each line does to the text, portraits, touch
 * icon, sounds and music. Most tests use a small table that is written before the launch, start
 * one of its groups with Talk_Start and move on by tapping the panel: a tap during the reveal
 * completes the line, and the next tap leaves it. The last test takes the shipped lines instead
 * and measures them in every language without playing them.
 */
#include "engine/animation/rig.h"
#include "engine/audio/played_sounds.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "engine/ui/text_reveal.h"
#include "foundation/event_sound.h"
#include "frontend/localisation/localisation.h"
#include "story/dialogue/dialogue_box.h"
#include "story/dialogue/text_end.h"
#include "support/game_test.h"

using namespace game;
using testing::Contains;
using testing::Not;

namespace {

class DialogueTest : public GameTest {
 protected:
  void SetUp() override {
    // The file has to be there before the launch. The lines of groups 1 and 2 are interleaved on
    // purpose: a group is gathered by its id and keeps the order of the file.
    files.write("Data/Dialogue_eng.json", R"([
      {"group_id": 1, "character": "kim", "face": "smile", "talk": "First, spoken.", "voice": "d0_3"},
      {"group_id": 2, "character": "kang", "face": "angry", "talk": "Kang."},
      {"group_id": 1, "character": "nobody", "talk": "Second, typed.", "effect": "shake"},
      {"group_id": 2, "character": "choi", "face": "smile", "talk": "Choi."},
      {"group_id": 2, "character": "mina", "face": "nomal", "talk": "Mina."},
      {"group_id": 2, "character": "none", "talk": "No one."},
      {"group_id": 3, "character": "kangSihouette", "face": "nomal", "talk": "Her."},
      {"group_id": 3, "character": "jay_sihouettet", "face": "nomal", "talk": "Him."},
      {"group_id": 4, "character": "kim", "talk": "Typed first."},
      {"group_id": 4, "character": "kim", "talk": "Spoken later.", "voice": "d0_3"},
      {"group_id": 5, "character": "kim", "talk": "Ends in spaces.  "},
      {"group_id": 5, "character": "kim", "talk": "Ends in a break.\n"},
      {"group_id": 5, "character": "kim", "talk": "Too\nmany\nlines\nfor\nthe\nbox."}])");
    launch("House");
    settle();
    box = Dialogue_Manager::Instance();
    // Drops the sounds of the launch, so that a test sees only those it causes.
    sounds();
  }

  static std::vector<std::string> sounds() { return service<PlayedSounds>().take_names(); }

  // A second is enough to reveal any of the short lines above, so the single tap goes on to the
  // next line instead of completing this one.
  void read_on() {
    wait(1);
    tap("dialogue_panel");
  }

  Ref<Dialogue_Manager> box;
};

TEST_F(DialogueTest, ATapCompletesALineAndTheNextGoesOn) {
  const vec3 rest = box->background->position;
  box->Talk_Start(1);
  step(2);
  // A voiced line plays its voice in place of the typing sound; the unvoiced second line below
  // does the opposite.
  EXPECT_THAT(sounds(), testing::AllOf(Contains("d0_3"), Not(Contains("ui_typing"))));

  tap("dialogue_panel");
  EXPECT_TRUE(box->reveal->is_finished());
  EXPECT_EQ(box->myText->text, "First, spoken.");
  EXPECT_TRUE(box->touchIcon->is_shown());
  // The icon follows the text, so it stands to the right of the last letter's box.
  EXPECT_GT(box->touchIcon->position.x, box->myText->layout().letters.back().quad.max.x);

  tap("dialogue_panel");
  step(2);
  EXPECT_EQ(box->myText->text, "Second, typed.");
  EXPECT_THAT(sounds(), Contains("ui_typing"));
  EXPECT_FALSE(box->touchIcon->is_shown());
  EXPECT_TRUE(box->char_sun->is_shown()) << "an unknown speaker leaves the portrait";
  // The second line asks for the shake effect, which has to be under way here and to leave the
  // background exactly at rest once the talk ends.
  EXPECT_NE(box->background->position, rest);

  read_on();
  EXPECT_FALSE(box->isTalk);
  EXPECT_EQ(box->background->position, rest);
}

// The icon stands where a letter after the line would, or nowhere if that is outside the box.
TEST_F(DialogueTest, TheTouchIconStaysInsideTheBox) {
  const Text& text = *box->myText;
  const Rect inside = text.object().rect();
  box->Talk_Start(5);
  // The first line of group 5 ends in spaces and keeps the icon on its row; the second ends in a
  // break and sends it to the row below. Since y grows upwards, the row below has the smaller y.
  for (const bool is_on_the_next_line : {false, true}) {
    tap("dialogue_panel");
    SCOPED_TRACE(text.text);
    const vec2 icon(box->touchIcon->position);
    ASSERT_TRUE(box->touchIcon->is_shown());
    EXPECT_TRUE(inside.contains(icon));
    const Rect last = text.layout().letters.back().quad;
    EXPECT_EQ(icon.y < last.min.y, is_on_the_next_line);
    if (!is_on_the_next_line) {
      // More than a letter's width away from the last letter, which shows that the trailing spaces
      // count.
      EXPECT_GT(icon.x, last.max.x + last.size().x);
    }
    read_on();
  }

  tap("dialogue_panel");
  ASSERT_TRUE(box->reveal->is_finished());
  // Clears what the tap has logged, so that the three steps below account for exactly three
  // errors. The box looks for a place in every frame and logs each time the six-line text leaves
  // none.
  take_logged_errors();
  step(3);
  EXPECT_FALSE(box->touchIcon->is_shown());
  EXPECT_THAT(take_logged_errors(),
              testing::ElementsAre("Out of text bound", "Out of text bound", "Out of text bound"));
}

TEST_F(DialogueTest, FacesFollowTheStory) {
  // Gives the name of the animation that the portrait's rig plays, or "hidden", so that one
  // comparison covers both visibility and face.
  const auto face_of = [](const Ref<Object>& portrait) {
    return portrait->is_shown() ? portrait->find_below<Rig>()->animation() : "hidden";
  };
  for (const bool is_early : {true, false}) {
    // Both conditions point at the mat, so switching that one object chooses the faces for both
    // speakers: while it is active, the early ones are expected.
    box->condition_kangNeckLace = box->condition_choiGun = &at("obj_mat");
    at("obj_mat").set_active(is_early);
    box->Talk_Start(2);
    EXPECT_EQ(face_of(box->char_hana), is_early ? "3_angry_pantant" : "3_angry");
    read_on();
    EXPECT_EQ(face_of(box->char_hana), "hidden");
    EXPECT_EQ(face_of(box->char_kyu), is_early ? "2_smile" : "2_smile_gun_x");
    read_on();
    EXPECT_EQ(face_of(box->char_mina), "1_normal");
    read_on();
    // The speaker "none" clears the portrait, unlike the unknown "nobody" of group 1, who leaves
    // the last one standing.
    EXPECT_EQ(face_of(box->char_mina), "hidden");
    // Leaves the last line, so that the second pass starts from a closed box.
    read_on();
  }
}

TEST_F(DialogueTest, SilhouettesHaveNoFaceToChange) {
  box->Talk_Start(3);
  EXPECT_TRUE(box->char_hanaSilhuoette->is_shown());
  read_on();
  EXPECT_TRUE(box->char_jaySilhuoette->is_shown());
  // The lines of group 3 do name a face, and that must not end in a logged error.
  EXPECT_THAT(take_logged_errors(), testing::IsEmpty());
}

TEST_F(DialogueTest, AnUnknownGroupNeverReplaysOneThatWasCutShort) {
  // The back key leaves lines of group 2 unread. Were they still queued, starting group 99 would
  // show one of them.
  box->Talk_Start(2);
  back();
  ASSERT_FALSE(box->isTalk);
  box->Talk_Start(99);
  EXPECT_FALSE(box->isTalk);
  EXPECT_EQ(box->myText->text, "");
}

// The music makes way for a voice only if the first line has one, and always comes back up.
TEST_F(DialogueTest, OnlyAVoicedFirstLineLowersTheMusic) {
  // A reference, so each check below reads the state as it is at that moment.
  const BGM_Sound_type& music = EventSound::instance->Now_State;
  box->Talk_Start(4);
  EXPECT_NE(music, BGM_Sound_type::Volum_down);
  read_on();
  EXPECT_EQ(box->myText->text, "Spoken later.");
  EXPECT_NE(music, BGM_Sound_type::Volum_down);
  read_on();
  ASSERT_FALSE(box->isTalk);
  // The end of a talk sets this state even though this one never lowered the music.
  EXPECT_EQ(music, BGM_Sound_type::Volum_up);

  // Both ways out of a talk have to restore the music: reading the two lines of group 1 to the
  // end, and the back key during the first.
  for (const bool is_cut_short : {false, true}) {
    box->Talk_Start(1);
    EXPECT_EQ(music, BGM_Sound_type::Volum_down);
    if (is_cut_short) {
      back();
    } else {
      read_on();
      read_on();
    }
    ASSERT_FALSE(box->isTalk) << is_cut_short;
    EXPECT_EQ(music, BGM_Sound_type::Volum_up) << is_cut_short;
  }
}

using ShippedDialogueTest = GameTest;

// A playthrough meets few of the remarks, and only its own ending. Each line of a room also leaves
// room for the touch icon.
TEST_F(ShippedDialogueTest, EveryLineFitsItsBoxInEveryLanguage) {
  constexpr int kFirstRoomGroup = 1000;  // Those below are the cutscenes' subtitles.

  load("[include: House, include: Cutscenes/episode_1]");
  for (const GameLanguage language : enum_members<GameLanguage>()) {
    UI_Localization_Manager::instance->set_language(language);
    relaunch();
    const DialogueTable table = DialogueParser::DialogueJsonLoad();
    // An empty table would pass the loops below without checking a single line.
    ASSERT_FALSE(table.empty());
    for (const auto& [group, lines] : table) {
      // Looked up after each relaunch rather than kept across it. Group 999 would be measured in
      // the subtitle, group 1000 in the dialogue box.
      Text& text = at<Text>(group < kFirstRoomGroup ? "/Cutscenes/~subtitle" : "dialogue_line");
      for (const DialogueLine& line : lines) {
        text.text = line.talk;
        EXPECT_TRUE(text.fits()) << group << ": " << line.talk;
        if (group >= kFirstRoomGroup) {
          Object& icon = *Dialogue_Manager::Instance()->touchIcon;
          EXPECT_TRUE(place_after_text(icon, text, Dialogue_Manager::kTouchIconGap)) << line.talk;
        }
      }
    }
  }
}

}  // namespace
