// Four glowing arrows that are pressed in a sequence. A wrong one blinks red and starts it anew.
#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "play/item_view/item_part.h"
#include "puzzles/item_models/item_puzzle.h"
#include "services/achievements.h"

namespace game {

using GameManagers::SFX_Sound_id;

// Declared ahead because a button refers to its locker; the button's methods that use the locker's
// members are defined below both classes.
class Triangle_Locker;

class Triangle_Button : public ItemPuzzle_Data {
 public:
  void Click_Button() override;

  void describe(Fields& fields) override {
    ItemPuzzle_Data::describe(fields);
    REQUIRED(button_index);
    FIELD(button_sound);
  }

  void check(Problems& problems) const override { expect_clip(problems); }

  int button_index = 0;  ///< Its Triangle_Locker::Arrow.
  SFX_Sound_id button_sound = SFX_Sound_id::sfx_none;

  // Set by the locker's on_start. Until then it is null and Click_Button ignores taps.
  Ref<Triangle_Locker> _head;

 private:
  void on_enable() override {
    if (anim) anim->rewind();
  }

  Routine press();
};

// Buttons report their index to Push_Answer, which walks through _answer_arrow with _answer_id and
// counts repeats in _push_count. _Lock holds off taps for a while or for good; is_open_ records
// that the lock is solved and is not taken back.
class Triangle_Locker : public ItemPuzzle_Data {
 public:
  // The order matters, since button_index is compared with these values: Left is 0 and Up is 3.
  enum class Arrow { Left, Right, DOwn, Up };

  // With the answer Left, Up and the counts 2, 1, the first Left only counts, the second moves
  // _answer_id to 1, and Up opens the lock. A third Left would be a wrong arrow and start the
  // sequence anew.
  void Push_Answer(int arrow) {
    // A press that began before the last one ended can still report.
    if (is_open_ || _answer_id >= _answer_max) return;
    if (arrow != static_cast<int>(_answer_arrow[_answer_id])) {
      _answer_id = 0;
      // Counts of finished steps must go too, or the test for equality below would be passed over
      // on the next try.
      std::ranges::fill(_push_count, 0);
      // Ends a glow that is still fading to teal, which would otherwise work against the red
      // blink.
      stop_routines();
      cor = start(Blick_FailColor());
      return;
    }
    if (++_push_count[_answer_id] != _answer_count[_answer_id]) return;
    if (++_answer_id < _answer_max) return;
    _Lock = is_open_ = true;
    if (anim) anim->play();
    AchivementCtrl::instance->Check_Achivement(kLockOpened);
    Parent_data->Puzzle_Clear();
  }

  // Puts the lock straight into its opened state, without the achievement or the call to
  // Puzzle_Clear.
  void Setting_ImageSet(int _count) override {
    if (_count != 1) return;
    _Lock = is_open_ = true;
    if (anim) anim->jump_to_end();
  }

  void describe(Fields& fields) override {
    ItemPuzzle_Data::describe(fields);
    REQUIRED(Parent_data);
    REQUIRED(_Buttones);
    REQUIRED(_answer_arrow);
    REQUIRED(_answer_count);
    FIELD(_mesh);
    FIELD(_color_time);
    FIELD(Fail_Sound);
    READOUT(_push_count);
    READOUT(_Lock);
  }

  void check(Problems& problems) const override {
    expect_clip(problems);
    // The test for an empty answer comes first, because the minimum of an empty list is undefined.
    if (_answer_arrow.empty() || _answer_arrow.size() != _answer_count.size() ||
        std::ranges::min(_answer_count) < 1) {
      problems.add(where(), "each arrow of the answer needs a count of 1 or more");
    }
    if (!_Buttones) return;
    const auto buttons = _Buttones->of_each_child<Triangle_Button>();
    for (const Arrow arrow : _answer_arrow) {
      const auto presses_it = [arrow](const Ref<Triangle_Button>& button) {
        return button && button->button_index == static_cast<int>(arrow);
      };
      if (std::ranges::none_of(buttons, presses_it)) {
        problems.add(where(), "no button presses " + std::string(enum_name(arrow)));
      }
    }
  }

  Ref<ItemEvent> Parent_data;
  Ref<Object> _Buttones;
  std::vector<Ref<MeshRenderer>> _mesh;  ///< What glows.
  float _color_time = 0;
  std::vector<Arrow> _answer_arrow;
  std::vector<int> _answer_count;  ///< How often each is pressed in a row.
  SFX_Sound_id Fail_Sound = SFX_Sound_id::sfx_none;

  std::vector<Ref<Triangle_Button>> _button_scr;
  std::vector<int> _push_count;
  int _answer_id = 0;
  int _answer_max = 0;
  bool _wakeup = false;  ///< It has been shown before.
  bool _Lock = false;    ///< The buttons take no taps.

 private:
  static constexpr int kLockOpened = 41;  // The achievement.
  static constexpr Color kTeal{0, 0.68F, 0.65F, 1};
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr float kBlinkTime = 0.1F;

  void on_start() override {
    _answer_max = std::min(_answer_arrow.size(), _answer_count.size());
    _push_count.assign(_answer_count.size(), 0);
    _button_scr = _Buttones->of_each_child<Triangle_Button>();
    // Children without a Triangle_Button come as null and would break the loop below.
    std::erase(_button_scr, nullptr);
    for (const auto& button : _button_scr) button->_head = this;
  }

  void on_enable() override {
    if (is_open_ && anim) anim->jump_to_end();
    // Only the first showing fades the glow in. Later ones set it at once, and _Lock is worked out
    // again from is_open_, whatever a blink had left in it.
    if (std::exchange(_wakeup, true)) return come_to_rest();
    for (const auto& mesh : _mesh) start(Change_EmissionColor(mesh, kTeal, _color_time));
  }

  Routine Blick_FailColor() {
    _Lock = true;
    play(Fail_Sound);
    // Phases 0 and 2 glow and 1 and 3 are dark, 0.1 seconds each, so taps are held off for about
    // 0.4 seconds.
    for (int phase = 0; phase < 4; ++phase) {
      glow(kRed, phase % 2 == 0);
      co_await seconds(kBlinkTime);
    }
    come_to_rest();
  }

  void come_to_rest() {
    glow(kTeal, true);
    // Frees the buttons after a blink but keeps an opened lock shut to taps.
    _Lock = is_open_;
  }

  void glow(Color color, bool is_on) const {
    for (const auto& mesh : _mesh) {
      mesh->material.set_color("_EmissionColor", color);
      mesh->material.set_keyword("_EMISSION", is_on);
    }
  }

  bool is_open_ = false;
};

void Triangle_Button::Click_Button() {
  if (!is_busy() && _head && !_head->_Lock) cor = start(press());
}

// The locker hears of the press only when the push has ended. _Lock was tested at the tap and may
// have changed since, which is why Push_Answer tests is_open_ itself.
Routine Triangle_Button::press() {
  co_await Push_Button(button_sound);
  _head->Push_Answer(button_index);
}

REGISTER_COMPONENT(Triangle_Button);
REGISTER_COMPONENT(Triangle_Locker);

}  // namespace game
