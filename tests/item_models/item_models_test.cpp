// The shipped items that have a puzzle built in, worked by taps.
#include <set>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text/text_3d.h"
#include "items/item_test.h"
#include "puzzles/puzzle_manager.h"

namespace {

using engine::Color;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Item ids, the numbers that the bar's slots hold and that start_with takes; the tests compare the
// bar against them.
constexpr int kTin = 11, kDisc = 14, kSafe = 26, kPhone = 32, kCoin = 35, kCase = 37, kLampBox = 39;
constexpr int kScrewdriver = 9, kGearBlank = 20, kBedroomKey = 33, kMagnet = 61;

// Opens puzzle items in the inspection view and keeps the id of the one on view, so that it can be
// closed, or saved and loaded, and opened again in one call.
class ItemModelTest : public ItemTest {
 protected:
  /// The first of them is opened.
  void hold(const Ids& items) {
    // The list must not be empty. The items have to be in hand before open, which looks up the
    // slot to tap in the bar as it is then.
    start_with(items, "PuzzleShelf");
    open(viewed_ = items.front());
  }

  /// Closes the view at once, whatever is moving.
  void leave_and_reopen() {
    // The closing tap comes without a settle before it, so a turn begun by the caller's last tap
    // is cut off by the close. The settle after it lets the bar become usable again for open.
    play("tap button_item_close \n settle");
    open(viewed_);
  }

  // The relaunch does not touch viewed_, as it belongs to the test and not to the game. The item
  // must still be in the bar after the load, though its slot may have changed.
  void reload_and_reopen() {
    save_and_come_back();
    open(viewed_);
  }

  // Taps the object named stem plus ending and lets it come to rest before the next tap. An empty
  // ending taps the stem itself, so {"", ""} with a button's full name is two complete presses.
  // Tests of hasty presses must use play or tap instead.
  void tap_each(const std::string& stem, std::initializer_list<std::string_view> endings) {
    for (const auto ending : endings) play(fmt::format("tap {}{} \n settle", stem, ending));
  }

  // The script line ends in a newline so that further commands can be appended to it.
  static std::string part(std::string_view item) {
    return fmt::format("include tests/playthroughs/parts/item_{}.play \n", item);
  }
  // Gives a reference to the live material, so a caller may keep it and see later changes of
  // colour and glow, as long as the object exists.
  static engine::Material& material(std::string_view path) {
    return at<engine::MeshRenderer>(path).material;
  }
  static bool is_solved(std::string_view path) { return at<game::ItemEvent>(path).puzzle_clear; }
  // Reads a component's field as text, so numbers and lists are compared as strings, such as "0"
  // or "[0,0,0,0]".
  static std::string field(std::string_view address) { return playtest::read_field(address); }

  // Stays 0 until hold, or a test that opens the item itself, sets it; the two reopen helpers
  // depend on it.
  int viewed_ = 0;
};

// The three wings, 0 to 2, have their notches 120 degrees apart: 60, 180 and 300.
class WingsTest : public ItemModelTest {
 protected:
  static std::string button(int wing) { return fmt::format("{}_pinwheel_tin_button", wing); }
  // Rounds before taking the remainder, so that 359.8 becomes 360 and then 0, the same as a wing
  // at exactly 0.
  static int angle(int wing) {
    return std::lround(at(fmt::format("pinwheel_tin_vane_{}", wing)).euler().z) % 360;
  }
  // Taps up to three times, and not at all if the wing is already on its notch. The assertion ends
  // this helper but not the test that called it.
  void spin_to_notch(int wing) {
    for (int spins = 0; angle(wing) != 60 + 120 * wing; ++spins) {
      ASSERT_LT(spins, 3);
      tap_each(button(wing), {""});
    }
  }
};

// Covers one wing over four spins: the first two may stop at any multiple of 60 degrees, the third
// and fourth must stop at 180.
TEST_F(WingsTest, LandAtRandomTwiceAndThenOnTheirNotch) {
  std::set<int> early_angles;
  for (options.seed = 1; options.seed <= 4; ++options.seed) {
    hold({kTin});
    for (int spin = 1; spin <= 4; ++spin) {
      // The second tap comes while the wing is turning and must not count, so the button's count
      // rises by one per round and not by two.
      play(fmt::format("tap {0} \n wait 1 \n tap {0} \n settle", button(1)));
      EXPECT_EQ(field(button(1) + ":Button_Rotation.button_count"), std::to_string(spin));
      if (spin < 3) early_angles.insert(angle(1));
      EXPECT_EQ(spin < 3 ? angle(1) % 60 : angle(1) - 180, 0);
    }
    // Wing 1 is on its notch by now, but the other two have not been spun, so the lid must stay
    // shut.
    EXPECT_FALSE(is_solved("pinwheel_tin_lid"));
    quit();
  }
  // Landings that depended on the spin's number alone would give at most two different angles over
  // the four seeds. A third shows that the seed matters.
  EXPECT_GT(early_angles.size(), 2U);
}

// Brings two wings home, starts the last one and closes the view during its spin. The result must
// be as if the spin had finished, and must outlast a load.
TEST_F(WingsTest, TheLastSpinCountsThoughItIsCutShortAndTheLidStaysOpenAfterALoad) {
  hold({kTin});
  tap_each(button(2), {"", ""});
  spin_to_notch(0);
  // Had chance put wing 2 on its notch within two spins, spin_to_notch(1) could complete the
  // puzzle and the spin to be cut short would no longer be the deciding one.
  ASSERT_NE(angle(2), 300) << "choose a seed that leaves the last wing to its third spin";
  spin_to_notch(1);
  // No settle here: the wing has to be turning when the view closes.
  tap(button(2));
  leave_and_reopen();
  EXPECT_EQ(angle(2), 300);
  play("reach pinwheel_tin_screwdriver");

  reload_and_reopen();
  // On a solved tin the button is dead, so the count is still 0 after the tap.
  tap_each(button(0), {""});
  EXPECT_EQ(field(button(0) + ":Button_Rotation.button_count"), "0");
  play("reach pinwheel_tin_screwdriver \n tap pinwheel_tin_screwdriver \n settle");
  EXPECT_THAT(bar(), ElementsAre(kScrewdriver));
}

// Wings 0 and 1 are home and wing 2 needs its third spin. Wing 0 is then spun once more at the
// same time, so it may land before or after wing 2 has completed the puzzle.
TEST_F(WingsTest, AWingThatLandsWhileTheLidOpensDoesNotLockTheScrewdriverIn) {
  // Which of the two lands first is chance.
  for (options.seed = 1; options.seed <= 6; ++options.seed) {
    hold({kTin});
    tap_each(button(0), {"", "", ""});
    tap_each(button(2), {"", ""});
    // Seeds that bring wing 2 home early are passed over, since the lid would then open before the
    // two spins can overlap.
    if (angle(2) != 300) {
      spin_to_notch(1);
      tap(button(0));
      tap_each(button(2), {""});
      // The lid has advanced by exactly one step, so the late landing neither opened it a second
      // time nor undid the opening.
      EXPECT_EQ(at<game::ItemEvent>("pinwheel_tin_lid").Item_nowcount, 1);
      play("reach pinwheel_tin_screwdriver");
    }
    quit();
  }
}

class SafeTest : public ItemModelTest {
 protected:
  /// By how far the die is turned.
  static int digit_shown(int die) {
    // A die turned by t degrees about its x axis has a forward of (0, -sin t, cos t), from which
    // atan2 gets t back between -180 and 180. One digit is 36 degrees. A die at 9, turned by 324,
    // reads as -36, which is -1 step, and (-1 + 10) % 10 gives 9.
    const engine::vec3 front = at(fmt::format("{}_green_safe_die", die)).forward();
    const float steps = glm::degrees(std::atan2(-front.y, front.z)) / 36;
    // A die at rest must lie squarely on a digit; without this check the rounding below would hide
    // one that stopped between two.
    EXPECT_NEAR(steps, std::round(steps), 0.01F);
    return (std::lround(steps) + 10) % 10;
  }
};

TEST_F(SafeTest, OpensToWhatTheDiscShows) {
  // Twelve seeds give the disc and the safe different chances to disagree. The disc comes first in
  // the list because hold opens the first item, and its digits have to be read before the safe is
  // worked.
  for (options.seed = 1; options.seed <= 12; ++options.seed) {
    hold({kDisc, kSafe});
    play(part("silver_disc") + "select green_safe \n tap button_inspect \n settle \n" +
         part("green_safe"));
    EXPECT_THAT(bar(), testing::UnorderedElementsAre(kDisc, kGearBlank));
    quit();
  }
}

TEST_F(SafeTest, DiceWrapRoundAndAlwaysShowWhatTheyCountAs) {
  hold({kSafe});
  // Die 0 goes back from 0 to 9. Die 1 goes to 9, then to 0 and 1. Die 2 ends at 2. These presses
  // settle one by one, so each counts.
  tap_each("green_safe_", {"minus_0", "minus_1", "plus_1", "plus_1", "plus_2", "plus_2"});
  play("tap green_safe_plus_3 \n tap green_safe_minus_3 \n settle");  // One turn at a time.
  leave_and_reopen();
  // This turn is cut short by hiding the stage and does not count: die 2 stays at 2, both in
  // inputNum and on its face. The order matters, as a settle before the hiding would make it 1.
  tap("green_safe_minus_2");
  at("/ItemView/stage").hide();
  at("/ItemView/stage").show();
  settle();

  EXPECT_EQ(field("Handle_ToyBox.inputNum"), "[9,1,2,1]");
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_THAT((Ids{digit_shown(0), digit_shown(1), digit_shown(2), digit_shown(3)}),
              ElementsAre(9, 1, 2, 1));
  // The second tap falls within the handle's movement, so a wrong code gives one locked sound and
  // not two.
  play("tap green_safe_handle \n tap green_safe_handle \n settle");
  EXPECT_EQ(times_played("sfx_door_locked"), 1);
  EXPECT_FALSE(is_solved("green_safe_door"));
}

TEST_F(SafeTest, ACodeOfZerosOpensUntouchedAndTheDoorStaysOpenAfterALoad) {
  // Does the work of hold by hand, because the code has to be replaced after the launch and before
  // the safe is opened.
  start_with({kSafe}, "PuzzleShelf");
  at<game::ItemEvent>("green_safe_door").successNum = "0000";
  open(viewed_ = kSafe);
  // The die is tapped right behind the handle, while the door is opening, and must no longer turn;
  // inputNum therefore stays at four zeros.
  play("tap green_safe_handle \n tap green_safe_plus_0 \n settle");
  EXPECT_EQ(field("Handle_ToyBox.inputNum"), "[0,0,0,0]");

  reload_and_reopen();
  play("tap green_safe_gear \n settle");
  EXPECT_THAT(bar(), ElementsAre(kGearBlank));
}

TEST_F(SafeTest, TheDiscsDigitsAreSolidFromTheRightAngleAndAbsentFromOthers) {
  constexpr int kDiscRead = 30;
  // Text and material each carry an alpha and what is seen is their product, so a digit faded out
  // by either one counts as absent.
  const auto opacity = [] {
    const auto& digit = at<engine::Text3D>("silver_disc_digit_0");
    return digit.color.a * digit.material.color.a;
  };
  hold({kDisc});
  // Twelve level drags turn the model sideways without raising the camera. Neither the digit nor
  // the achievement may appear on the way.
  play("repeat 12 drag 400 540 550 540");  // All round, but from too low.
  EXPECT_LE(opacity(), 0);
  EXPECT_THAT(achievements(), Not(Contains(kDiscRead)));

  // The first drag raises the camera; the sideways ones then repeat until the disc reports itself
  // readable, as the right angle is not known beforehand.
  play("drag 400 400 400 570 \n until Set_CDnumber.is_readable true drag 400 540 490 540");
  EXPECT_GE(opacity(), 0.8F);
  EXPECT_LE(opacity(), 1.001F);
  EXPECT_THAT(achievements(), Contains(kDiscRead));
}

// Four lamps step through the same four colours, starting from a state before the first one, so
// grey takes one press, red two, yellow three and orange four.
class LampBoxTest : public ItemModelTest {
 protected:
  static constexpr Color kGrey{0.4F, 0.4F, 0.4F, 1}, kRed{1, 0, 0, 1};
  static constexpr Color kYellow{1, 235 / 255.0F, 4 / 255.0F, 1}, kOrange{1, 0.647F, 0, 1};

  // Returns a copy of the colour at the time of the call, so it must be called again after a
  // press.
  static Color lamp(int index) { return material(fmt::format("lamp_box_lamp_{}", index)).color; }
};

TEST_F(LampBoxTest, LampsCycleOnceTheCoinHasLiftedTheFlap) {
  hold({kLampBox, kCoin});
  play("expect lamp_box_lamp_0:touchable false");
  use(kCoin, "lamp_box_slot");
  // The fifth press wraps round to grey. Each round taps twice in a row and advances by one
  // colour, as the second tap meets a lamp that is still changing.
  for (const Color& next : {kGrey, kRed, kYellow, kOrange, kGrey}) {
    play("tap lamp_box_lamp_0 \n tap lamp_box_lamp_0 \n settle");
    EXPECT_EQ(lamp(0), next);
  }

  // Stops part of the way from grey to red. Hiding the stage there takes the press back: the lamp
  // is grey again, and the next full press gives red and not yellow.
  play("tap lamp_box_lamp_0 \n wait 0.15");
  ASSERT_NE(lamp(0), kGrey);
  at("/ItemView/stage").hide();
  at("/ItemView/stage").show();
  EXPECT_EQ(lamp(0), kGrey);
  tap_each("lamp_box_lamp_", {"0"});
  EXPECT_EQ(lamp(0), kRed);
}

TEST_F(LampBoxTest, GreyNeedsItsPressAndTheAnswerStaysLitAfterALoad) {
  hold({kLampBox, kCoin});
  use(kCoin, "lamp_box_slot");
  // The coin is not used again after this load, so the lamps below can be tapped only if the
  // lifted flap was saved.
  reload_and_reopen();
  tap_each("lamp_box_lamp_", {"0", "0", "0", "1", "1"});
  leave_and_reopen();
  tap_each("lamp_box_lamp_", {"2", "2", "2", "2"});
  // Lamp 3 is the one still unpressed. Its answer is grey, which has to be set by a press; the
  // state it starts in does not count.
  EXPECT_FALSE(is_solved("lamp_box_lid"));
  tap_each("lamp_box_lamp_", {"3"});

  reload_and_reopen();
  // The solved box ignores the press: lamp 1 stays red, where a working one would go on to yellow.
  tap_each("lamp_box_lamp_", {"1"});
  EXPECT_THAT((std::array{lamp(0), lamp(1), lamp(2), lamp(3)}),
              ElementsAre(kYellow, kRed, kOrange, kGrey));
  play("tap lamp_box_magnet \n settle");
  EXPECT_THAT(bar(), ElementsAre(kMagnet));
}

// The case opens to eight presses in order: up twice, left once, down twice, right three times.
class DanceCaseTest : public ItemModelTest {
 protected:
  static constexpr Color kTeal{0, 0.68F, 0.65F, 1}, kRed{1, 0, 0, 1};
};

TEST_F(DanceCaseTest, OneStepTooManyBlinksRedAndStartsAnewEvenIfTheBlinkIsCutShort) {
  hold({kCase});
  tap_each("dance_case_", {"up", "up"});
  // Kept as a reference, so the expectations below read the glow as it is at that moment.
  const engine::Material& glow = material("dance_case_left");
  EXPECT_EQ(glow.emission, kTeal);
  // A third up is one too many. The lock closes itself against input while the arrows blink red.
  play("tap dance_case_up \n until Triangle_Locker._Lock true");
  EXPECT_EQ(glow.emission, kRed);
  // Pressed during the blink and ignored. The wait ends in a dark phase, so the view is hidden
  // while the glow is off and has to be put right on return.
  play("tap dance_case_up \n wait 0.12");
  EXPECT_FALSE(glow.emits);

  at("/ItemView/stage").hide();
  at("/ItemView/stage").show();
  EXPECT_TRUE(glow.emits && glow.emission == kTeal);
  // The whole sequence works from its first step, which shows that the two correct presses before
  // the error were dropped as well.
  play(part("dance_case"));
  EXPECT_THAT(bar(), ElementsAre(kBedroomKey));
}

TEST_F(DanceCaseTest, RemembersItsStepsAndIgnoresAPressThatEndsAfterTheLast) {
  constexpr int kLockOpened = 41;
  hold({kCase});
  // Half of the eight steps are made before the view is closed and three more after it, so the
  // case can open on the next press only if the first four were kept.
  tap_each("dance_case_", {"up", "up", "left", "down"});
  leave_and_reopen();
  tap_each("dance_case_", {"down", "right", "right"});
  EXPECT_FALSE(is_solved("dance_case_lid"));
  // The up follows the eighth and last step at once. Taken as a ninth, it would be an error and
  // sound like one.
  play("tap dance_case_right \n tap dance_case_up \n settle");
  EXPECT_EQ(times_played("sfx_device_error"), 0);
  EXPECT_THAT(achievements(), Contains(kLockOpened));

  reload_and_reopen();
  // The lock flag is also set once the case is solved, so after a load it tells that the arrows
  // stay dead.
  play("expect Triangle_Locker._Lock true \n tap dance_case_key \n settle");
  EXPECT_THAT(bar(), ElementsAre(kBedroomKey));
}

class PhoneTest : public ItemModelTest {
 protected:
  // Types without settling between digits, so a full code is still being judged when this returns.
  void type(std::string_view digits) {
    for (const char digit : digits) tap(fmt::format("phone_keypad/{}", digit));
  }
  // Counts the dots on show, one for each digit entered so far.
  static auto dots() {
    return std::ranges::count_if(at("phone_dots").children(), &engine::Object::is_shown);
  }
  /// The pictures that can be seen on the display.
  static std::string screen() {
    // Joins the names of the layers with any opacity. While one picture fades into another both
    // names run together, so a comparison with a single name also proves that the fade is over.
    std::string seen;
    for (const auto& layer : at("phone_display").of_each_child<engine::MeshRenderer>()) {
      if (layer->material.color.a > 0) seen += layer->material.texture.name();
    }
    return seen;
  }
  bool talks_on_closing() {
    play("tap button_item_close \n settle");
    // Has to be read before talk, which carries the conversation to its end.
    const bool talks = field("Dialogue_Manager.isTalk") == "true";
    talk();
    return talks;
  }
};

TEST_F(PhoneTest, AWrongCodeClearsEvenIfTheViewIsClosedAndCancelTakesOneDigitBack) {
  constexpr int kPhoneUnlocked = 23;
  hold({kPhone});
  // Cancel on an empty entry does nothing.
  tap("phone_keypad/cancel");
  // The first four digits, 4791, are a wrong code. The fifth digit and the cancel come while it is
  // being refused and change nothing, so four dots remain until they are cleared together.
  type("47915");
  tap("phone_keypad/cancel");
  EXPECT_EQ(dots(), 4);
  settle();
  EXPECT_EQ(dots(), 0);
  // Closed before the refusal has run its course; the four dots must not be there on reopening.
  type("1111");
  leave_and_reopen();
  EXPECT_EQ(dots(), 0);

  // 48 less its last digit is 4, and 792 completes it to 4792, the right code.
  type("48");
  tap("phone_keypad/cancel");
  EXPECT_EQ(dots(), 1);
  type("792");
  settle();
  EXPECT_EQ(screen(), "Image/Phone/home");
  EXPECT_THAT(achievements(), Contains(kPhoneUnlocked));
}

TEST_F(PhoneTest, EachStepSurvivesALoadAndTheMessageIsRemarkedOnOnce) {
  hold({kPhone});
  type("4792");
  reload_and_reopen();
  EXPECT_EQ(screen(), "Image/Phone/home");
  EXPECT_FALSE(at("phone_keypad").is_shown());
  EXPECT_TRUE(at("phone_unread").is_shown());
  tap_each("phone_", {"envelope", "back", "envelope"});
  // Unlocking is the first step and reading the message the second. Opening the message again adds
  // none.
  EXPECT_EQ(at<game::ItemEvent>("phone_lock").Item_nowcount, 2);
  EXPECT_TRUE(talks_on_closing());

  reload_and_reopen();
  EXPECT_FALSE(at("phone_unread").is_shown());
  tap_each("phone_", {"envelope"});
  EXPECT_EQ(screen(), "Image/Phone/message_eng");
  // Compared with the puzzle manager's number after the load, so the phone and the lock it belongs
  // to must have kept the same code.
  EXPECT_EQ(at<engine::Text3D>("phone_code").text,
            game::Manager_Puzzle::instance->warehouselockRandomNum);
  EXPECT_FALSE(talks_on_closing());
}

TEST_F(PhoneTest, AStepCountBeyondItsLastLoadsAsTheLastAndDoesNotStallTheLoad) {
  hold({kPhone});
  type("4792");
  tap_each("phone_", {"envelope"});
  ASSERT_EQ(at<game::ItemEvent>("phone_lock").Item_nowcount, 2);
  ASSERT_TRUE(game::Json_Parser::instance->save_slot(game::LoadDataType::UserSave));

  const std::string file = "Episode1/UserSave_ItemEventData.json";
  std::string text = data.read(file);
  const std::string count = "\"item_data\": 2,";
  // Searches from the phone's own entry, as other items may have the same count. If the entry is
  // missing, the inner search gives npos, the outer one then fails too, and the assertion reports
  // both cases.
  const std::size_t place = text.find(count, text.find("\"phone_lock\""));
  ASSERT_NE(place, std::string::npos) << text;
  // The largest 32-bit signed value: a load that replayed the steps one by one would run for some
  // two thousand million rounds.
  data.write(file, text.replace(place, count.size(), "\"item_data\": 2147483647,"));

  // Not save_and_come_back, whose save would overwrite the edited file.
  relaunch();
  ASSERT_TRUE(game::Json_Parser::instance->restore_slot(game::LoadDataType::UserSave));
  settle();
  open(kPhone);
  EXPECT_FALSE(at("phone_keypad").is_shown());
  EXPECT_FALSE(at("phone_unread").is_shown());
  EXPECT_EQ(screen(), "Image/Phone/home");
}

TEST_F(PhoneTest, ItsButtonsMatchItsPictureAfterAHastyTapOrAnInterruption) {
  hold({kPhone});
  type("4792");
  // The envelope is tapped while the phone is still unlocking and must not respond, so the home
  // picture stays.
  play("tap phone_envelope \n settle");
  EXPECT_EQ(screen(), "Image/Phone/home");

  // Here the tap counts although the change of picture is interrupted: the message is shown in
  // full on return, and its back button works.
  tap("phone_envelope");
  at("/ItemView/stage").hide();
  at("/ItemView/stage").show();
  EXPECT_EQ(screen(), "Image/Phone/message_eng");
  tap_each("phone_", {"back"});
  EXPECT_EQ(screen(), "Image/Phone/home");
}

TEST_F(PhoneTest, ShowsThePlayersLanguageAndTheTimeOfDay) {
  // Language and clock are set before hold launches the game, so the first picture already depends
  // on them.
  device.locale = device::Locale::named("ja_JP");
  device.clock = engine::DateTime::from_local({.year = 2030, .hour = 9, .minute = 5}, 0);
  hold({kPhone});
  EXPECT_EQ(screen(), "Image/Phone/lock_jap");
  EXPECT_EQ(at<engine::Text3D>("phone_clock").text, "9:05");
  // Hours have no leading zero and minutes have two digits; midnight reads 0:00. The clock is
  // brought up to date by showing the stage again.
  for (const auto& [hour, minute, reads] : {std::tuple{0, 0, "0:00"}, {12, 30, "12:30"}}) {
    device.clock = engine::DateTime::from_local({.year = 2030, .hour = hour, .minute = minute}, 0);
    at("/ItemView/stage").hide();
    at("/ItemView/stage").show();
    EXPECT_EQ(at<engine::Text3D>("phone_clock").text, reads);
  }
  play(part("phone"));
  EXPECT_EQ(screen(), "Image/Phone/message_jap");
}

TEST_F(ItemModelTest, ThePlaythroughsOpenTheTinAndTheLampBox) {
  hold({kTin, kLampBox, kCoin});
  play(part("pinwheel_tin"));
  // open finds the lamp box by its id, so it does not matter whether the bar closed up when the
  // tin was used.
  open(kLampBox);
  play(part("lamp_box"));
  EXPECT_THAT(bar(), testing::UnorderedElementsAre(kScrewdriver, kMagnet));
}

}  // namespace
