// The light panel: each switch counts its presses on five lamps and weighs them, and the weights
// have to add up to the answer.
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/ui/image.h"
#include "foundation/motion.h"
#include "puzzles/screens/puzzle_screen.h"

namespace game {

class Puzzle_EP2_LightSwitch;

// One switch. It keeps its weighted total in sumNum, and the panel adds up those totals after each
// press.
class Puzzle_EP2_LightSwitch_Item : public Component {
 public:
  void Click_Button();

  void describe(Fields& fields) override;

  void check(Problems& problems) const override {
    // More than five lamps are allowed, but as count stops at 5, the extra ones stay in
    // color_origin.
    if (img_leds.size() < kLamps) problems.add(where(), "a switch needs five lamps");
  }

  Ref<Puzzle_EP2_LightSwitch> manager;
  std::vector<Ref<Image>> img_leds;
  Color color_origin = kWhite;  ///< Of an unlit lamp.
  int plusNum = 0;              ///< What each lit lamp is worth.
  int count = 0;
  int sumNum = 0;

 private:
  static constexpr int kLamps = 5;
};

class Puzzle_EP2_LightSwitch : public PuzzleScreen {
 public:
  // Adds everything afresh on each press. A sum that overshoots is not refused: the player presses
  // on until the switches wrap round and the sum fits exactly.
  void Check_Answer() {
    int sum = 0;
    for (const auto& item : items) sum += item->sumNum;
    if (sum == answerNum) start(accept());
  }

  void describe(Fields& fields) override {
    PuzzleScreen::describe(fields);
    REQUIRED(items);
    REQUIRED(answerNum);
    REQUIRED(obj_hint);
    REQUIRED(obj_clear);
  }

  std::vector<Ref<Puzzle_EP2_LightSwitch_Item>> items;
  int answerNum = 0;
  Ref<Object> obj_hint;
  Ref<Object> obj_clear;

 private:
  // Runs in sequence: input is blocked first, so no press can change the sum while the lamp blinks
  // and the solved panel is admired.
  Routine accept() {
    announce_success();
    obj_hint->hide();
    co_await blink(obj_clear, 3, kBlinkTime);
    // Leaves the sign on, whichever state the blinking ended in.
    obj_clear->show();
    co_await finish_after(kAdmireTime);
  }
};

void Puzzle_EP2_LightSwitch_Item::Click_Button() {
  constexpr Color kLit{1, 0, 0, 1};

  EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_button_normal);
  // Runs through six values, 0 to 5: after five lit lamps the next press gives 6 % 6 = 0 and puts
  // them all out.
  count = (count + 1) % (kLamps + 1);
  for (int lamp = 0; lamp < std::ssize(img_leds); ++lamp) {
    img_leds[lamp]->color = lamp < count ? kLit : color_origin;
  }
  // With plusNum 3, two lit lamps are worth 6. This has to be stored before Check_Answer(), which
  // sums the stored values.
  sumNum = count * plusNum;
  manager->Check_Answer();
}

void Puzzle_EP2_LightSwitch_Item::describe(Fields& fields) {
  REQUIRED(manager);
  REQUIRED(img_leds);
  REQUIRED(color_origin);
  REQUIRED(plusNum);
  READOUT(count);
  OPERATION(Click_Button);
}

REGISTER_COMPONENT(Puzzle_EP2_LightSwitch);
REGISTER_COMPONENT(Puzzle_EP2_LightSwitch_Item);

}  // namespace game
