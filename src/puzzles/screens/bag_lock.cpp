// The lock of the tool bag: four wheels of digits, which open it as soon as all are right.
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/ui/text.h"
#include "puzzles/screens/puzzle_screen.h"

namespace game {

// Both buttons of a wheel end in turn(), which judges the whole lock after each step, so there is
// no button to confirm.
class Puzzle_EP2_BagLocker : public PuzzleScreen {
 public:
  void Click_Button_Up(int order) { turn(order, 1); }
  void Click_Button_Down(int order) { turn(order, -1); }

  void describe(Fields& fields) override {
    PuzzleScreen::describe(fields);
    REQUIRED(text_nums);
    REQUIRED(arr_answer);
    REQUIRED(obj_lock);
    REQUIRED(obj_unlock);
    READOUT(arr_input);
    OPERATION(Click_Button_Up);
    OPERATION(Click_Button_Down);
  }

  void check(Problems& problems) const override {
    if (text_nums.size() != kWheels || arr_answer.size() != kWheels) {
      problems.add(where(), "the bag lock needs four texts and an answer of four digits");
    }
  }

  std::vector<Ref<Text>> text_nums;
  std::vector<int> arr_answer;
  // Starts at 0 0 0 0 and is not reset by on_enable, so the wheels keep their digits between
  // openings. A text is written only when its wheel turns, so the scene has to show zeros at
  // first.
  std::vector<int> arr_input = std::vector<int>(kWheels);
  Ref<Object> obj_lock;
  Ref<Object> obj_unlock;

 private:
  static constexpr std::size_t kWheels = 4;

  void on_enable() override {
    EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_zoomObject);
    PuzzleScreen::on_enable();
  }

  void turn(int wheel, int step) {
    EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_button_normal);
    // at() throws for a wheel outside 0 to 3, which a wrongly set button could pass.
    int& digit = arr_input.at(wheel);
    // Adding 10 keeps the remainder from going negative: 0 turned down gives 9 % 10 = 9, and 9
    // turned up gives 20 % 10 = 0.
    digit = (digit + step + 10) % 10;
    text_nums.at(wheel)->text = std::to_string(digit);
    if (arr_input != arr_answer) return;

    obj_lock->hide();
    obj_unlock->show();
    announce_success();
    start(finish_after(kAdmireTime));
  }
};

REGISTER_COMPONENT(Puzzle_EP2_BagLocker);

}  // namespace game
