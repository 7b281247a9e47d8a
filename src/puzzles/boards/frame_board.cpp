// Frames that turn a quarter clockwise at each tap, and a button that judges them. A frame always
// comes to rest on a quarter turn, also when the screen closes while it spins.

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "foundation/children.h"
#include "foundation/motion.h"
#include "puzzles/boards/board.h"

namespace game {

// A tap on a frame spins it and counts the turn in inputNum; a tap on the button compares inputNum
// with successNum. spin_from_ marks a turn under way: Spin_frame sets it, takes_presses answers no
// while it holds a value, and finish_spin clears it, called either by the spin itself or by
// on_disable.
class Puzzle_Frame : public Puzzle_Data {
 public:
  void describe(Fields& fields) override {
    Puzzle_Data::describe(fields);
    REQUIRED(successNum);
    REQUIRED(Frames);
    REQUIRED(button_normal);
    REQUIRED(cover_close);
    REQUIRED(cover_open);
    REQUIRED(obj_key);
    FIELD(frame_spin_sound);
    FIELD(button_sound);
    FIELD(shake_sound);
    FIELD(open_sound);
    READOUT(inputNum);
  }

  void check(Problems& problems) const override {
    if (!Frames) return;
    const auto frames = children_of(*Frames);
    expect(problems, successNum.size() <= frames.size(), "the answer is longer than the frames");
    expect(problems, successNum.find_first_not_of(kDigits.substr(0, kSteps)) == successNum.npos,
           "the answer must be digits from 0 to 3");
    // Click_Object uses the digit in a name as an index into _frames, so names and child order
    // must agree: "2_left" has to be the third child.
    for (std::size_t index = 0; index < frames.size(); ++index) {
      expect(problems, digit_below(token_of(frames[index]->name), kMostFrames) == index,
             "the frames must be named 0 to 5, in order");
    }
    const auto is_button = [](const Ref<Object>& key) { return token_of(key->name) == kButton; };
    expect(problems, std::ranges::any_of(keys(), is_button), "no key is named button");
  }

  std::string successNum;  ///< The quarter turns of each frame.
  Ref<Object> Frames;
  Ref<Object> button_normal;  ///< Hidden while the button is down.
  Ref<Object> cover_close;
  Ref<Object> cover_open;
  Ref<Object> obj_key;
  SFX_Sound_id frame_spin_sound = SFX_Sound_id::sfx_none;
  SFX_Sound_id button_sound = SFX_Sound_id::sfx_none;
  SFX_Sound_id shake_sound = SFX_Sound_id::sfx_none;
  SFX_Sound_id open_sound = SFX_Sound_id::sfx_none;

  std::vector<Ref<Object>> _frames;
  std::vector<int> inputNum;  ///< The quarter turns that each frame has made.
  std::size_t spint_num = 0;  ///< The frame chosen last.
  Routine button_cor;         ///< The check that runs.

 private:
  static constexpr std::string_view kButton = "button";
  static constexpr std::size_t kMostFrames = 6;
  static constexpr int kSteps = 4;
  static constexpr float kStepAngle = 90;
  static constexpr float kSpinSpeed = 4;  ///< Steps in a second.
  static constexpr float kShakeTime = 0.5F;
  static constexpr vec2 kShakeReach{3, 3};
  static constexpr float kOpenDelay = 0.2F;

  void on_create() override {
    _frames = children_of(*Frames);
    for (const Ref<Object>& frame : _frames) {
      const int quarters = static_cast<int>(std::lround(frame->euler().z / kStepAngle));
      // Clockwise turns lower z, so the count runs against the angle: 270 degrees are 3 quarters
      // and give (4 - 3) % 4 = 1 turn, while 0 degrees give 4 % 4 = 0.
      inputNum.push_back((kSteps - quarters) % kSteps);
    }
  }

  void on_disable() override {
    Puzzle_Data::on_disable();
    stop_routines();
    // With the routine stopped, the turn is completed in one go, so that the angle and inputNum
    // still agree when the board is shown again.
    if (spin_from_ && _frames[spint_num]) finish_spin();
  }

  bool takes_presses() const override { return !Clear && !spin_from_; }

  void Play_Puzzle(Ref<Object> key) override { Click_Object(key->name); }

  static std::string_view token_of(std::string_view name) { return name.substr(0, name.find('_')); }

  void Click_Object(std::string_view name) {
    const std::string_view token = token_of(name);
    if (token == kButton) {
      if (!button_cor.is_running()) button_cor = start(button_down());
      return;
    }
    // A token that is no digit below 6 keeps the old spint_num, so the frame chosen last turns
    // again. The test below covers boards with fewer than six frames.
    spint_num = digit_below(token, kMostFrames).value_or(spint_num);
    if (spint_num < _frames.size()) start(Spin_frame());
  }

  Routine Spin_frame() {
    play(frame_spin_sound);
    spin_from_ = _frames[spint_num]->euler();
    // The last pass takes timer past 1, so finish_spin is needed to bring the frame to exactly 90
    // degrees.
    for (float timer = 0; timer <= 1;) {
      timer += kFrameTime * kSpinSpeed;
      show_spin(timer);
      co_await next_frame();
    }
    finish_spin();
  }

  // Works from the starting angles and not the current ones, so rounding errors do not add up from
  // frame to frame. A share of 0.5 puts z 45 degrees below the start.
  void show_spin(float share) {
    _frames[spint_num]->set_euler(*spin_from_ - vec3(0, 0, share * kStepAngle));
  }

  // The reset must come last, because show_spin reads spin_from_ and an empty one lets presses in
  // again.
  void finish_spin() {
    show_spin(1);
    inputNum[spint_num] = Check_inputNum(inputNum[spint_num]);
    spin_from_.reset();
  }

  // Wraps after a full circle: 3 becomes 0.
  static int Check_inputNum(int step) { return (step + 1) % kSteps; }

  Routine button_down() {
    set_busy(true);
    play(button_sound);
    button_normal->hide();
    co_await seconds(kPressTime);
    button_normal->show();
    // The board stays busy from the press on; whichever routine is chosen here has to release it
    // at its end.
    const Routine verdict = Check_Succes() ? Success() : Fail();
    co_await verdict;
  }

  // Compares only as many frames as the answer has digits: "12" accepts turns of 1, 2, 3. An
  // answer longer than the frames never matches.
  bool Check_Succes() const {
    const auto is_step = [](char digit, int step) { return digit - '0' == step; };
    return std::ranges::mismatch(successNum, inputNum, is_step).in1 == successNum.end();
  }

  Routine Fail() {
    play(shake_sound);
    co_await shake(cover_close, kShakeTime, kShakeReach);
    set_busy(false);
  }

  Routine Success() {
    play_solved_sound();
    co_await seconds(kOpenDelay);
    cover_close->hide();
    cover_open->show();
    obj_key->show();
    play(open_sound);
    co_await seconds(kSolvedTime);
    report_success();
    set_busy(false);
  }

  std::optional<vec3> spin_from_;  ///< While a frame spins, the angles that it started from.
};

REGISTER_COMPONENT(Puzzle_Frame);

}  // namespace game
