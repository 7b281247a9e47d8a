// Lamps that are buttons: each press shows the next of four colours, and the right row opens the
// box.
#include <algorithm>
#include <array>

#include "engine/animation/clip_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "foundation/motion.h"
#include "play/item_view/item_part.h"
#include "puzzles/item_models/item_puzzle.h"

namespace game {

using GameManagers::SFX_Sound_id;

class LEDBox_Controll;

// A press is one routine: the clip, the fade, then the report to Puzzle_SetData. Until the fade is
// over neither pushcount nor shown_ moves, so a press that is stopped leaves only its look to
// undo.
class LEDBox_Button : public ItemPuzzle_Data {
 public:
  /// Grey, red, yellow, orange.
  static constexpr std::array<Color, 4> Change_Color{
      {{0.4F, 0.4F, 0.4F, 1}, {1, 0, 0, 1}, {1, 235 / 255.0F, 4 / 255.0F, 1}, {1, 0.647F, 0, 1}}};

  static bool is_color(int index) { return index >= 0 && index < std::ssize(Change_Color); }

  void Click_Button() override;

  /// Drops a press that is under way, and shows that colour at once.
  void hold(int color) {
    // Stopped first, or a fade under way would paint over the colour in its next frame. shown_
    // changes along with the material, so on_enable() brings back this colour and not an older
    // one.
    cor.stop();
    if (is_color(color)) _Renderer->material.color = shown_ = Change_Color[color];
  }

  void describe(Fields& fields) override {
    ItemPuzzle_Data::describe(fields);
    REQUIRED(button_index);
    REQUIRED(_Renderer);
    FIELD(Cange_Time);
    FIELD(button_sound);
    READOUT(pushcount);
  }

  void check(Problems& problems) const override { expect_clip(problems); }

  int button_index = 0;
  Ref<MeshRenderer> _Renderer;
  float Cange_Time = 0;
  SFX_Sound_id button_sound = SFX_Sound_id::sfx_none;

  Ref<LEDBox_Controll> Parent_data;
  int pushcount = 0;  ///< The colour that the next press shows.

 private:
  // The first fade starts from the scene's own colour, which need not be one of the four.
  void on_create() override { shown_ = _Renderer->material.color; }

  // A press that was cut short has not counted, so it must not show either.
  void on_enable() override {
    _Renderer->material.color = shown_;
    if (anim) anim->rewind();
  }

  Routine Push_Ledbutton();

  Color shown_ = kWhite;  ///< After the last whole press.
};

class LEDBox_Controll : public ItemPuzzle_Data {
 public:
  // Takes one finished press and compares the whole row. Value starts at -1 throughout, so with
  // colours from 0 to 3 in Answer each button has to be pressed at least once, even if its lamp
  // looks right from the start.
  void Puzzle_SetData(int button, int color) {
    if (button < 0 || button >= std::ssize(Value)) return;
    Value[button] = color;
    if (Value != Answer) return;
    if (anim) anim->play();
    // Locks the row before the owner hears of it. Another lamp may be fading away from its right
    // colour at this moment; hold() drops that press, which would otherwise report a wrong colour
    // to a solved box.
    hold_answer();
    Parent_data->Puzzle_Clear();
  }

  void Setting_ImageSet(int _count) override {
    // The box has a single step. Value stays at -1 after a load, which does no harm because
    // puzzle_clear already turns presses away.
    if (_count != 1) return;
    hold_answer();
    if (anim) anim->jump_to_end();
  }

  void describe(Fields& fields) override {
    ItemPuzzle_Data::describe(fields);
    REQUIRED(lEDBox_Buttons);
    REQUIRED(Parent_data);
    REQUIRED(Answer);
    READOUT(Value);
    READOUT(puzzle_clear);
  }

  void check(Problems& problems) const override {
    expect_clip(problems);
    // The sizes are compared first, so that the index below is valid in both lists.
    bool is_sound = lEDBox_Buttons.size() == Answer.size();
    for (int i = 0; is_sound && i < std::ssize(Answer); ++i) {
      const Ref<LEDBox_Button> button = lEDBox_Buttons[i];
      is_sound = button && button->button_index == i && LEDBox_Button::is_color(Answer[i]);
    }
    if (!is_sound) {
      problems.add(where(), "Answer needs a colour from 0 to 3 for each button, in their order");
    }
  }

  std::vector<Ref<LEDBox_Button>> lEDBox_Buttons;
  Ref<ItemEvent> Parent_data;
  std::vector<int> Answer;

  std::vector<int> Value;  ///< Each button's colour; -1 until its first press.
  bool puzzle_clear = false;

 private:
  void on_create() override {
    // The buttons get their owner here and not from the scene, hence the test for it in
    // Click_Button().
    for (const auto& button : lEDBox_Buttons) button->Parent_data = this;
    Value.assign(Answer.size(), -1);
  }

  void on_enable() override {
    if (puzzle_clear && anim) anim->jump_to_end();
  }

  void hold_answer() {
    puzzle_clear = true;
    for (std::size_t i = 0; i < std::min(Answer.size(), lEDBox_Buttons.size()); ++i) {
      lEDBox_Buttons[i]->hold(Answer[i]);
    }
  }
};

void LEDBox_Button::Click_Button() {
  // Only this lamp's own press blocks it; several lamps may be fading at once.
  if (!is_busy() && Parent_data && !Parent_data->puzzle_clear) cor = start(Push_Ledbutton());
}

Routine LEDBox_Button::Push_Ledbutton() {
  co_await Push_Button(button_sound);
  co_await ramp(Cange_Time, [this](float share) {
    // pushcount must keep its value during the fade, since each frame reads the target colour from
    // it.
    _Renderer->material.color = glm::mix(shown_, Change_Color[pushcount], share);
  });
  // Yields the colour just shown and stores the next: at 3 the lamp is orange, 3 is reported, and
  // (3 + 1) % 4 makes the next press grey.
  const int color = std::exchange(pushcount, (pushcount + 1) % Change_Color.size());
  _Renderer->material.color = shown_ = Change_Color[color];
  // Has to stay the last step: a winning press comes back through hold(), which stops this very
  // routine.
  Parent_data->Puzzle_SetData(button_index, color);
}

REGISTER_COMPONENT(LEDBox_Button);
REGISTER_COMPONENT(LEDBox_Controll);

}  // namespace game
