// The two screens that take a fixed number of presses and only then judge them.
#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/ui/image.h"
#include "foundation/motion.h"
#include "puzzles/screens/puzzle_screen.h"

namespace game {

// Gathers presses in arr_input without judging them until the last slot is filled, then starts
// accept() or refuse(). A derived screen gives the length, the sound of a refusal and its own
// accept().
class SequenceScreen : public PuzzleScreen {
 public:
  void describe(Fields& fields) override {
    PuzzleScreen::describe(fields);
    REQUIRED(arr_answer);
    REQUIRED(obj_wrong);
    READOUT(_count);
  }

  void check(Problems& problems) const override {
    // The constructor fixes the size of arr_input, which makes it the measure for the answer set
    // in the scene.
    if (arr_answer.size() == arr_input.size()) return;
    problems.add(where(), fmt::format("the answer needs {} values", arr_input.size()));
  }

  std::vector<int> arr_answer;
  std::vector<int> arr_input;
  int _count = 0;  ///< Presses so far.
  Ref<Object> obj_wrong;

 protected:
  SequenceScreen(int length, SFX_Sound_id refusal) : arr_input(length), refusal_(refusal) {}

  void enter(int value) {
    EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_button_normal);
    // Writes to slot _count, then moves on. at() throws if a press comes after the last slot, so
    // _count has to return to 0 before input is allowed again.
    arr_input.at(_count++) = value;
    // With a length of 8, the eighth press raises _count to 8 and brings the judgement. The seven
    // before it give no hint of being right or wrong.
    if (_count == std::ssize(arr_input)) start(arr_input == arr_answer ? accept() : refuse());
  }

 private:
  void on_enable() override {
    PuzzleScreen::on_enable();
    // Drops a half-entered sequence when the screen is opened again. The old values may stay in
    // arr_input, since each is overwritten before the next comparison.
    _count = 0;
  }

  virtual Routine accept() = 0;

  Routine refuse() {
    Manager_Puzzle_EP2::instance->Block(true);
    EventSound::instance->Sfx_Effect_Sound_Play(refusal_);
    co_await blink(obj_wrong, 3, kBlinkTime);
    // Must come before the block is lifted, or a quick press would aim past the end of arr_input.
    _count = 0;
    Manager_Puzzle_EP2::instance->Block(false);
  }

  SFX_Sound_id refusal_;
};

/// The control of the steel blind: eight arrows.
class Puzzle_EP2_BlindDevice : public SequenceScreen {
 public:
  Puzzle_EP2_BlindDevice() : SequenceScreen(8, SFX_Sound_id::sfx_device_warnning) {}

  void Click_Arrow(int inputNum) { enter(inputNum); }

  void describe(Fields& fields) override {
    SequenceScreen::describe(fields);
    REQUIRED(img_led);
    OPERATION(Click_Arrow);
  }

  Ref<Image> img_led;

 private:
  // Leaves _count at 8. The block covers the wait, and on_enable() sets it back at the next
  // opening.
  Routine accept() override {
    announce_success();
    img_led->color = Color(0, 1, 0, 1);
    co_await finish_after(kAdmireTime);
  }
};

/// The door between the two hidden rooms: four buttons.
class Puzzle_EP2_MiddleDoorLock : public SequenceScreen {
 public:
  Puzzle_EP2_MiddleDoorLock() : SequenceScreen(4, SFX_Sound_id::sfx_device_error) {}

  void Click_Button(int inputNum) { enter(inputNum); }

  void describe(Fields& fields) override {
    SequenceScreen::describe(fields);
    REQUIRED(obj_clear);
    OPERATION(Click_Button);
  }

  Ref<Object> obj_clear;

 private:
  Routine accept() override {
    announce_success();
    obj_wrong->hide();
    co_await blink(obj_clear, 2, kBlinkTime);
    obj_clear->show();
    _count = 0;
    co_await finish_after(1);
  }
};

REGISTER_COMPONENT(Puzzle_EP2_BlindDevice);
REGISTER_COMPONENT(Puzzle_EP2_MiddleDoorLock);

}  // namespace game
