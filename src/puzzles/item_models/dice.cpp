// Dice that are turned by a plus and a minus button each, and a handle that tries their code.
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "foundation/motion.h"
#include "play/item_view/item_part.h"
#include "puzzles/item_models/item_puzzle.h"

namespace game {

using GameManagers::SFX_Sound_id;

class Handle_ToyBox : public ItemPuzzle_Data {
 public:
  void Click_Button() override {
    if (is_busy()) return;
    if (!_clear) {
      cor = start(Push_Button(Fail_sound));
      return;
    }
    play(Succes_sound);
    Parent_Data->Puzzle_Clear();
    if (col) col->set_enabled(false);
    _end = true;
  }

  /// The die `a` has been turned by a button of the type `b`.
  void Check_Number(int a, int b) override;

  void describe(Fields& fields) override {
    ItemPuzzle_Data::describe(fields);
    REQUIRED(Parent_Data);
    REQUIRED(Min_number);
    REQUIRED(Max_number);
    FIELD(Fail_sound);
    FIELD(Succes_sound);
    READOUT(inputNum);
    READOUT(_end);
  }

  void check(Problems& problems) const override {
    expect_clip(problems);
    if (!object().get<Collider>()) problems.add(where(), "the handle needs a collider");
  }

  Ref<ItemEvent> Parent_Data;
  int Min_number = 0;
  int Max_number = 0;
  SFX_Sound_id Fail_sound = SFX_Sound_id::sfx_none;
  SFX_Sound_id Succes_sound = SFX_Sound_id::sfx_none;

  Ref<Collider> col;
  std::vector<int> succesNum;
  std::vector<int> inputNum;
  bool _clear = false;  ///< Every die shows its digit.
  bool _end = false;    ///< The handle has opened the lock.

 private:
  void on_start() override {
    col = object().get<Collider>();
    for (const char digit : Parent_Data->successNum) succesNum.push_back(digit - '0');
    inputNum.assign(succesNum.size(), Min_number);
    _clear = inputNum == succesNum;  // A drawn code can be what the dice show already.
  }

  void on_disable() override {
    if (anim && !_end) anim->rewind();
  }
};

/// The name of its die begins with the die's place in the code.
class Button_ToyBox : public ItemPuzzle_Data {
 public:
  enum class Type { Plus, Minus };
  enum class Rot { right, up, forward };
  enum class Angle { A_36, A_60 };

  void Click_Button() override {
    if (is_busy() || another_button->is_busy() || Parent_data->_end) return;
    sinking_.stop();
    sinking_ = start(Push_Button());
    cor = start(Rolling_Dice());
  }

  void describe(Fields& fields) override {
    REQUIRED(Parent_data);
    REQUIRED(dice);
    REQUIRED(another_button);
    REQUIRED(button_type);
    FIELD(button_push);
    FIELD(button_num);
    FIELD(dice_turn);
    FIELD(_angle);
    FIELD(button_sound);
  }

  void check(Problems& problems) const override {
    if (!Parent_data || !dice || !another_button) return;
    if (place_in_code(*dice) < 0) problems.add(where(), dice->name + " must begin with a digit");
    if (another_button->dice != dice || another_button->button_type == button_type) {
      problems.add(where(), "another_button must turn the same die the other way");
    }
    if ((Parent_data->Max_number - Parent_data->Min_number + 1) * degrees_per_step() != 360) {
      problems.add(where(), "a whole turn of " + dice->name + " must be the handle's range");
    }
  }

  Ref<Handle_ToyBox> Parent_data;
  Ref<Object> dice;
  Ref<Button_ToyBox> another_button;
  Type button_type = Type::Plus;
  Rot button_push = Rot::right;  ///< The axis along which it sinks...
  float button_num = 0;          ///< ...and how far.
  Rot dice_turn = Rot::right;
  Angle _angle = Angle::A_36;
  SFX_Sound_id button_sound = SFX_Sound_id::sfx_none;

  float roll_vec = 0;
  vec3 turn_vec{0};
  vec3 push_vec{0};
  vec3 my_pos{0};
  quat my_rot{1, 0, 0, 0};  ///< How the die stood before this button's turn, and then after it.

 private:
  static constexpr float kTurnTime = 0.25F;
  static constexpr float kSinkRate = 10;  // Radians of a sine each second...
  static constexpr float kSinkEnd = 3;    // ...until it is almost back at 0.

  static vec3 unit_along(Rot axis) { return glm::mat3(1)[static_cast<int>(axis)]; }
  int degrees_per_step() const { return _angle == Angle::A_36 ? 36 : 60; }

  void on_create() override {
    my_pos = object().position;
    my_rot = dice->rotation;
    roll_vec = degrees_per_step();
    turn_vec = unit_along(dice_turn) * roll_vec;
    push_vec = unit_along(button_push);
  }

  // A turn that was cut short has not been reported, so it is undone.
  void on_enable() override {
    object().position = my_pos;
    if (std::exchange(is_turning_, false)) dice->rotation = my_rot;
  }

  Routine Push_Button() {
    // One fixed step a frame, so the press always takes the same number of frames.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float s = kSinkRate * kFrameTime; s <= kSinkEnd; s += kSinkRate * kFrameTime) {
      object().position = my_pos + push_vec * (std::sin(s) * button_num);
      co_await next_frame();
    }
    object().position = my_pos;
  }

  Routine Rolling_Dice() {
    is_turning_ = true;
    my_rot = dice->rotation;  // The other button turns it too.
    play(button_sound);
    co_await ramp(kTurnTime, [this](float share) {
      const vec3 turn = turn_vec * (button_type == Type::Plus ? share : -share);
      dice->rotation = my_rot * from_euler(turn);
      log_info("({:.1f}, {:.1f}, {:.1f}) : 앵글", turn.x, turn.y, turn.z);
    });
    is_turning_ = false;
    my_rot = dice->rotation;
    Parent_data->Check_Number(place_in_code(*dice), static_cast<int>(button_type));
  }

  Routine sinking_;
  bool is_turning_ = false;
};

void Handle_ToyBox::Check_Number(int a, int b) {
  if (a < 0 || a >= std::ssize(inputNum)) return;
  const int value = inputNum[a] + (b == static_cast<int>(Button_ToyBox::Type::Minus) ? -1 : 1);
  inputNum[a] = value < Min_number ? Max_number : value > Max_number ? Min_number : value;
  _clear = inputNum == succesNum;
}

REGISTER_COMPONENT(Handle_ToyBox);
REGISTER_COMPONENT(Button_ToyBox);

}  // namespace game
