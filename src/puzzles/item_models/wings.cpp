// Wings that spin at the press of a button. Each lands at random until it has been spun often
// enough, and from then on where it belongs.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/scene/stage.h"
#include "play/item_view/item_part.h"
#include "puzzles/item_models/item_puzzle.h"

namespace game {

using GameManagers::SFX_Sound_id;

class Button_Rotation;

/// On the parent of the buttons.
class Header_Rotation : public Component {
 public:
  /// Every wing stands where it belongs, or is on its way there.
  bool clear_check() const;

  void check(Problems& problems) const override;

  std::vector<Ref<Button_Rotation>> bu_ro;
  std::vector<int> clear_num;

 private:
  void on_create() override;
};

/// Its object's name begins with the number of its wing.
class Button_Rotation : public ItemPuzzle_Data {
 public:
  enum class _anlgle { angle_0, angle_60, angle_120, angle_180, angle_240, angle_300 };

  static constexpr std::array rotition_data{0, 60, 120, 180, 240, 300};

  void Click_Button() override {
    if (is_busy() || Parent_data->puzzle_clear || header_scr->clear_check()) return;
    ++button_count;
    cor = start(Rotition_Wing());
  }

  int solving_index() const { return static_cast<int>(Clear_Data); }

  void describe(Fields& fields) override {
    ItemPuzzle_Data::describe(fields);
    REQUIRED(Parent_data);
    REQUIRED(Wing);
    REQUIRED(Clear_Data);
    FIELD(Max_Random_Spin);
    FIELD(_index);
    FIELD(button_sound);
    FIELD(Spin_sound);
    READOUT(button_count);
  }

  void check(Problems& problems) const override {
    expect_clip(problems);
    if (!object().parent() || !object().parent()->get<Header_Rotation>()) {
      problems.add(where(), "the parent of " + object().name + " needs a Header_Rotation");
    }
    if (!Parent_data) return;
    const std::string& answer = Parent_data->successNum;
    const int wing = place_in_code(object());
    if (wing < 0 || wing >= std::ssize(answer) || answer[wing] - '0' != solving_index()) {
      problems.add(where(),
                   object().name + " must begin with the place of its Clear_Data in " + answer);
    }
  }

  Ref<Header_Rotation> header_scr;
  Ref<ItemEvent> Parent_data;
  Ref<Object> Wing;
  _anlgle Clear_Data = _anlgle::angle_0;
  int Max_Random_Spin = 0;  ///< The first press that is sure to land on `Clear_Data`.
  SFX_Sound_id button_sound = SFX_Sound_id::sfx_none;
  SFX_Sound_id Spin_sound = SFX_Sound_id::sfx_none;

  int button_count = 0;
  int _index = 0;  ///< Where the wing stands, or is going to.
  float yVelocity = 0;

 private:
  static constexpr int kExtraDegrees = 4 * 360;
  static constexpr float kShortestSpin = 1;
  static constexpr float kLongestSpin = 2.5F;

  void on_create() override { header_scr = object().parent()->get<Header_Rotation>(); }

  void on_enable() override {
    if (!is_in_the_air_) return;
    if (anim) anim->rewind();
    land();
  }

  Routine Rotition_Wing() {
    Random& random = chance();
    const bool is_sure = button_count >= Max_Random_Spin;
    _index = is_sure ? solving_index() : random.integer(0, std::ssize(rotition_data));
    is_in_the_air_ = true;
    const float target = rotition_data[_index] + kExtraDegrees;
    const float duration = random.real(kShortestSpin, kLongestSpin);
    float angle = std::trunc(to_euler(Wing->world_rotation()).z);

    co_await Push_Button(button_sound);
    play(Spin_sound);
    // The spring stiffens as the cosine falls, and snaps home when it reaches 0.
    for (float t = kFrameTime;; t += kFrameTime) {
      angle = spring_towards(angle, target, yVelocity, std::cos(t / duration), kFrameTime);
      if (angle >= target) break;
      turn_wing_to(angle);
      co_await next_frame();
    }
    land();
  }

  void land() {
    is_in_the_air_ = false;
    turn_wing_to(rotition_data[_index]);
    // The others may have finished meanwhile, and a part must not be solved twice.
    if (!Parent_data->puzzle_clear) Parent_data->Puzzle_SetData(place_in_code(object()), _index);
  }

  void turn_wing_to(float degrees) const { Wing->set_world_rotation(from_euler({0, 0, degrees})); }

  bool is_in_the_air_ = false;  ///< `_index` has been drawn, and not yet reported.
};

void Header_Rotation::on_create() {
  bu_ro = object().of_each_child<Button_Rotation>();
  std::erase(bu_ro, nullptr);
  for (const auto& button : bu_ro) clear_num.push_back(button->solving_index());
}

bool Header_Rotation::clear_check() const {
  return std::ranges::equal(bu_ro, clear_num, {},
                            [](const auto& button) { return button->_index; });
}

void Header_Rotation::check(Problems& problems) const {
  const auto buttons = object().of_each_child<Button_Rotation>();
  for (const auto& button : buttons) {
    if (!button) return problems.add(where(), "each child needs a Button_Rotation");
    if (button->Parent_data && button->Parent_data->successNum.size() != buttons.size()) {
      return problems.add(where(), "successNum needs one digit for each wing");
    }
  }
}

REGISTER_COMPONENT(Header_Rotation);
REGISTER_COMPONENT(Button_Rotation);

}  // namespace game
