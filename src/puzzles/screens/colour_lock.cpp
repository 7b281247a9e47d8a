// The lock of the hatch: rows of red, blue and yellow buttons, each of which is on or off.
#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "puzzles/screens/puzzle_screen.h"

namespace game {

// Button and screen refer to each other. Click_Button() calls into the screen, so its body stands
// below, where both classes are complete.
class Puzzle_EP2_ColorNumLock;

// One button, which carries its own right answer and knows its screen. The screen keeps no
// separate table of answers.
class Puzzle_EP2_ColorNumLock_Button : public Component {
 public:
  enum class STATET { ON = 0, OFF };

  void Click_Button();

  void describe(Fields& fields) override;

  Ref<Image> img_button;
  Color color_on = kWhite;
  Color color_off = kWhite;
  Ref<Puzzle_EP2_ColorNumLock> manager;
  STATET answerState = STATET::ON;
  STATET myState = STATET::OFF;

 private:
  // Goes through show() so that colour and size agree with myState from the start, whatever the
  // scene was drawn with.
  void on_start() override { show(STATET::OFF); }

  void show(STATET state) {
    myState = state;
    const bool is_on = state == STATET::ON;
    img_button->color = is_on ? color_on : color_off;
    object().scale = is_on ? vec3(1, 1, 0) : vec3(0.9F, 0.9F, 0);
  }
};

class Puzzle_EP2_ColorNumLock : public PuzzleScreen {
 public:
  void Check_Answer() {
    // A button whose answer is OFF has to be off as well, so lighting all of them opens the lock
    // only if every answer is ON.
    const auto is_right = [](const auto& button) { return button->myState == button->answerState; };
    if (!std::ranges::all_of(buttonList, is_right)) return;
    announce_success();
    start(finish_after(kAdmireTime));
  }

  void describe(Fields& fields) override {
    PuzzleScreen::describe(fields);
    REQUIRED(root_buttonRed);
    REQUIRED(root_buttonBlue);
    REQUIRED(root_buttonYellow);
  }

  Ref<Object> root_buttonRed;
  Ref<Object> root_buttonBlue;
  Ref<Object> root_buttonYellow;
  std::vector<Ref<Puzzle_EP2_ColorNumLock_Button>> buttonList;

 private:
  // Gathers the buttons from the three rows. Their order in the list does not matter, because each
  // is compared with its own answer.
  void on_start() override {
    for (const Ref<Object>& row : {root_buttonRed, root_buttonBlue, root_buttonYellow}) {
      std::ranges::copy(row->find_all_below<Puzzle_EP2_ColorNumLock_Button>(),
                        std::back_inserter(buttonList));
    }
  }
};

void Puzzle_EP2_ColorNumLock_Button::Click_Button() {
  EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_button_light);
  // The new state has to be set before Check_Answer(), which reads myState of every button,
  // including this one.
  show(myState == STATET::ON ? STATET::OFF : STATET::ON);
  manager->Check_Answer();
}

void Puzzle_EP2_ColorNumLock_Button::describe(Fields& fields) {
  REQUIRED(img_button);
  REQUIRED(color_on);
  REQUIRED(color_off);
  REQUIRED(manager);
  REQUIRED(answerState);
  READOUT(myState);
  OPERATION(Click_Button);
}

REGISTER_COMPONENT(Puzzle_EP2_ColorNumLock);
REGISTER_COMPONENT(Puzzle_EP2_ColorNumLock_Button);

}  // namespace game
