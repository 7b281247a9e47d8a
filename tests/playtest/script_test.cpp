/*
 * Runs lines of the playtest script language against the Workbench scene and checks what they do
 * to it. Taps and gestures end up in the Witness component, whose fields the tests read directly
 * or through print and expect lines. play() returns what the lines print, and failure_of() turns a
 * thrown Failure into its message so that the wording can be checked. The fixture launches the
 * scene before each test; options that are changed later take effect through a relaunch.
 */
#include "playtest/script.h"

#include <sstream>

#include "witness.h"

namespace {

using testing::HasSubstr;

REGISTER_COMPONENT(Witness);

class ScriptTest : public GameTest {
 protected:
  ScriptTest() { launch("Workbench"); }

  // Looked up on each call, because a relaunch builds a new component; a reference kept from
  // before would not belong to the running scene.
  Witness& witness() { return at<Witness>("witness"); }
};

TEST_F(ScriptTest, TapsLandAtEverySizeWithMouseAndFinger) {
  for (const auto kind : {device::Kind::Desktop, device::Kind::Phone}) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), {2400, 1080}, {1024, 768}}) {
      options.device = kind;
      options.size = size;
      relaunch();
      // Names one key by its bare name, one by its full path and one through a parent with ~. A
      // new Witness starts with an empty text, so every one of the six launches must give 213 and
      // not a longer string.
      play("tap key_2\n tap /panel/key_1\n tap panel/~key_3");
      EXPECT_EQ(witness().typed, "213");
    }
  }
}

TEST_F(ScriptTest, PointsCountFromTheTopLeft) {
  // The drag starts on key_2 but is let go elsewhere, so no 2 is added. Everything after # is
  // ignored by the script.
  play("tap 1160 240   # key_1\n drag key_2 300 0  # slides off it, so it is no click");
  EXPECT_EQ(witness().typed, "1");
}

TEST_F(ScriptTest, AimsPastWhatCoversPartOfATarget) {
  const engine::vec2 on_rug = glm::abs(point_on("rug") - engine::vec2(460, 540));
  // Measures the larger of the two offsets from the point 460, 540, so the aim must lie in a
  // square ring: an offset of (150, 40) counts as 150 and passes, (60, 80) counts as 80 and fails.
  EXPECT_GT(std::max(on_rug.x, on_rug.y), 100) << "the stool stands there";
  EXPECT_LT(std::max(on_rug.x, on_rug.y), 200);
  EXPECT_EQ(at("stool").path(), "/room/stool") << "the shown one of the two";
  EXPECT_NEAR(point_on("latch").x, 1012, 12);
}

TEST_F(ScriptTest, ListsOnlyWhatATapReaches) {
  const std::string listed = play("touchable");
  // The slash and the closing quote pin the last part of a path, so "/key_1" cannot be met by a
  // longer name. The names below have neither, which rules out every path that contains them.
  for (const char* name : {"/key_1\"", "/rug\"", "/stool\"", "/latch\"", "/case\""}) {
    EXPECT_THAT(listed, HasSubstr(name));
  }
  for (const char* name : {"coin", "beyond", "under_key", "locked", "covered", "back_plate"}) {
    EXPECT_THAT(listed, Not(HasSubstr(name)));
  }
  EXPECT_THAT(play("texts"),
              HasSubstr(R"({"path":"/panel/note/second","text":"1-2","fits":true})"));
}

TEST_F(ScriptTest, AFailureNamesTheLineAndWhatWasSeen) {
  // All rows run in one launch. Those that expect clicks to be 0 hold only as long as no row
  // before them gets a tap through to count.
  const std::pair<std::string, std::string> kCases[] = {
      {"tap coin", "/room/stool is in the way"},
      {"tap back_plate", "/model/case is in the way"},
      {"tap under_key", "/panel/key_1 is in the way"},
      {"tap covered", "/panel/cover is in the way"},
      {"tap locked", "/panel/locked is locked"},
      {"tap beyond", "off the screen"},
      {"tap trunk", "/room/attic is switched off"},
      {"tap webs", "takes taps"},
      {"tap room/piano", "there is no 'piano' in /room"},
      {"tap /rug", "there is no 'rug'"},
      {"tap s", "say which"},
      {"tap key_$code", "nothing has been read into 'code'"},
      {"tap 3 x", "'x' is not a number"},
      {"tap \"key_1", "quote"},
      {"wait", "wait SECONDS"},
      {"wait -1", "cannot wait"},
      {"dance", "no command 'dance'"},
      {"expect Witness.clicks 1", "Witness.clicks is 0, not 1"},
      {"expect Witness.clicks zero", "is 0, not zero"},
      {"print Witness.mood", "no field 'mood'"},
      {"print Witness.pauses.2", "no member '2'"},
      {"until Witness.clicks 1", "never became 1; last seen: 0"},
      {"read code trunk", "not shown"},
      {"read code webs", "no digits"},
      {"include nowhere.play", "cannot read"},
  };
  for (const auto& [line, message] : kCases) {
    const std::string script = "# a comment\n" + line;
    EXPECT_THAT(failure_of([&] { play(script); }),
                AllOf(testing::StartsWith("script:2: "), HasSubstr(message)));
  }
}

TEST_F(ScriptTest, PrintsAndExpectsFields) {
  // Only the three print lines add to the output; an expect that holds is silent. Texts are
  // printed in quotes, but expect accepts the typed 1 with or without them.
  EXPECT_EQ(play(R"(tap key_1
                    print Witness.typed
                    print key_1:Button.interactable
                    print scene
                    expect Witness.typed 1
                    expect Witness.typed "1"
                    expect first:Text.text <color=#ff0099>No. 3</color>
                    expect latch:position [0.05, 0, -0.11]
                    expect rug:position.0 -500
                    expect trunk:active true
                    expect trunk:shown false
                    expect coin:touchable false)"),
            "\"1\"\ntrue\n\"Workbench\"\n");
}

TEST_F(ScriptTest, ReadsCodesFromCluesAndEntersThem) {
  // The note gives 312, and the tap presses key_3, key_1 and key_2 in turn. Adding 991 makes 1303,
  // of which the last three digits stay: 303. Indices count from 0, so $code[2] is the last 3 and
  // gives three clicks; until then taps twice more to reach 5.
  play(R"(read code note
          tap key_$code
          expect Witness.typed 312
          add code 991
          expect $code 303
          read spiders webs count
          expect $spiders 21
          note typed Witness.typed
          expect $typed 312
          repeat $code[2] tap count
          expect Witness.clicks 3
          until Witness.clicks 5 tap count)");
  EXPECT_EQ(witness().clicks, 5);
}

TEST_F(ScriptTest, ReadsTheDigitThatAPicturesNameEndsIn) {
  const std::string picture = *engine::resources().read("Image/UI/pointer.webp");
  // Both files hold the same picture, so the digits can come only from the names.
  files.write("jar_2.webp", picture);
  files.write("jar_0.webp", picture);
  load(
      "- name: rack\n  children:\n"
      "  - {name: a, SpriteRenderer: {sprite: jar_2}}\n"
      "  - {name: b, SpriteRenderer: {sprite: Image/UI/pointer}}\n"
      "  - {name: c, SpriteRenderer: {sprite: jar_0}}");
  // The middle child has no digit in its picture's name and is passed over. The result is "20" in
  // the order of the children, with its zero kept.
  EXPECT_EQ(play("read code rack\n print $code"), "\"20\"\n");
}

TEST_F(ScriptTest, OtherGesturesReachTheGame) {
  play("back\n back\n wheel 3\n wheel -1\n pinch 1");
  // Witness keeps only the latest distance between two fingers, so it has to be copied before the
  // next pinch overwrites it.
  const float spread = witness().spread;
  play("pinch 1.5");
  EXPECT_EQ(witness().backs, 2);
  // Wheel steps are summed with their sign: 3 - 1 = 2.
  EXPECT_EQ(witness().notches, 2);
  EXPECT_FLOAT_EQ(witness().spread, spread * 1.5F);
}

TEST_F(ScriptTest, TheWallClockFollowsGameTimeAndAbsence) {
  play("wait 61\n away 3600");
  // Waiting 61 seconds leads to the first time, noted at the pause; the 3600 seconds away lead to
  // the second, noted at the resume.
  EXPECT_THAT(witness().pauses, testing::ElementsAre("2030-01-01T12:01:01", "2030-01-01T13:01:01"));
}

TEST_F(ScriptTest, OnlyAProperQuitSaysFarewell) {
  const int first_draw = witness().drawn;
  // Witness stores its count plus one when it is told to quit, and reads it at the next start. The
  // kill leaves it at 0, the relaunch raises it to 1, and the leave button makes it 2, which shows
  // only after another launch.
  play(R"(kill
          expect Witness.farewells 0
          relaunch
          expect Witness.farewells 1
          tap leave
          expect running false)");
  EXPECT_THAT(failure_of([&] { play("tap count"); }), HasSubstr("not running"));
  EXPECT_THAT(failure_of([&] { play("touchable"); }), HasSubstr("not running"));
  play("relaunch\n expect Witness.farewells 2");
  EXPECT_NE(witness().drawn, first_draw) << "a script must not get by with a code read earlier";
}

TEST_F(ScriptTest, SettleOutlastsASceneLoad) {
  files.write("Scenes/Next.yaml", "- name: arrived");
  (void)stage().load_scene_async("Next");
  play("settle\n expect scene Next");
}

TEST_F(ScriptTest, SettleOutlastsAMovingPartButNotAnEndlessOne) {
  // Both objects play the same clip, which takes 5 seconds to move x from 0 to 1. settle must wait
  // for the lid to arrive, yet it would never return if it also waited for the looping gear.
  load(R"(
- each: [{name: lid, loop: false}, {name: gear, loop: true}]
  name: $name
  layer: Item
  ClipPlayer: {autoplay: true, clips: {turn: {loop: $loop, tracks: {".:position.x": {0: 0, 5: 1}}}}}
)");
  play("settle\n expect lid:position.0 1.0");
}

TEST_F(ScriptTest, IncludesAreRelativeAndShareVariables) {
  files.write("main.play", "set code 21\ninclude parts/enter.play\ninclude parts/loop.play");
  files.write("parts/enter.play", "tap key_$code");
  files.write("parts/loop.play", "include loop.play");
  EXPECT_THAT(failure_of([&] { play("include " + files.path() + "/main.play"); }),
              AllOf(HasSubstr("main.play:3"), HasSubstr("include each other")));
  EXPECT_EQ(witness().typed, "21");
}

TEST_F(ScriptTest, ALoggedErrorFailsItsLine) {
  std::istringstream lines("tap count\ntap complain\ntap count");
  std::ostringstream answers;
  playtest::Script script(*this, answers);
  script.fails_on_logged_errors = true;
  // The prefix joins the name passed to run() with the line of the tap that logged the error.
  EXPECT_EQ(failure_of([&] { script.run(lines, "test"); }),
            "test:2: the game logged an error: ouch");
}

TEST_F(ScriptTest, ShotsShowTheFrameAlsoAfterARelaunch) {
  options.size = {640, 360};
  for (int run = 0; run < 2; ++run) {
    play("relaunch\n shot " + files.path() + "/frame.png");
    const auto frame = engine::decode_picture(files.read("frame.png"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size, options.size);
    EXPECT_EQ(frame->at(5, 5), glm::ivec4(0x20, 0x40, 0x60, 255));
    // key_1 is at 1160, 240 in script coordinates; this picture is a third of that scale, hence
    // 386, 80.
    EXPECT_EQ(frame->at(386, 80), glm::ivec4(255)) << "key_1";
  }
}

}  // namespace
