// The telephone: a number is dialled and corrected at leisure, and tried with the key "call". The
// right one opens its tray for good.

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/motion.h"
#include "puzzles/boards/board.h"
#include "puzzles/boards/lights.h"

namespace game {

class PuzzlePhone : public Puzzle_Data {
 public:
  void describe(Fields& fields) override {
    Puzzle_Data::describe(fields);
    REQUIRED(successNum);
    REQUIRED(LED);
    REQUIRED(Number_display);
    REQUIRED(_tray);
    FIELD(button_sound);
    FIELD(LockOff_sound);
    READOUT(answerNum);
  }

  void check(Problems& problems) const override {
    expect(problems, successNum.size() <= kLineLength, "the answer is longer than the line");
    expect_keys(problems, successNum);
    expect_key(problems, "call");
  }

  std::string successNum;
  Ref<Image> LED;
  Ref<Text> Number_display;
  Ref<Object> _tray;
  SFX_Sound_id button_sound = SFX_Sound_id::sfx_none;
  SFX_Sound_id LockOff_sound = SFX_Sound_id::sfx_none;

  std::string answerNum;     ///< What has been dialled.
  bool check_Clear = false;  ///< A call waits for its verdict.
  Ref<Object> input_data;    ///< The last key.
  vec3 local_scale{1};       ///< That key's, at rest.

 private:
  static constexpr std::size_t kLineLength = 6;
  static constexpr float kKeyTravel = 5;
  static constexpr float kKeyShrink = 0.8F;
  static constexpr Color kConnected{0, 1, 0, 0.65F};
  static constexpr float kTrayTime = 1;

  void Initialize() override {
    Puzzle_Data::Initialize();
    answerNum.clear();
    Number_display->text.clear();
    if (!Clear) LED->object().hide();  // The screen may have closed in the middle of a blink.
  }

  bool takes_presses() const override { return !Clear; }

  void Play_Puzzle(Ref<Object> key) override {
    input_data = key;
    start_feedback(key, TouchAnimaion(key));
    if (Check_ObjectName(key->name) && answerNum.size() < kLineLength) answerNum += key->name;
    Number_display->text = answerNum;
    if (!std::exchange(check_Clear, false)) return;

    // Keys are taken while a wrong call blinks, whose end must not undo this one's verdict.
    verdict_.stop();
    LED->object().hide();
    verdict_ = start(answerNum == successNum ? Success() : Failed());
  }

  /// Obeys a command key. True for any other, which is dialled.
  bool Check_ObjectName(const std::string& _num) {
    if (_num == "del") {
      answerNum = del_text(answerNum);
    } else if (_num == "clear") {
      answerNum.clear();
    } else if (_num == "call") {
      check_Clear = true;
    } else {
      return true;
    }
    return false;
  }

  static std::string del_text(std::string text) {
    if (!text.empty()) text.pop_back();
    return text;
  }

  Routine TouchAnimaion(Ref<Object> obj) {
    play(button_sound);
    const vec3 rest = local_scale = obj->scale;
    obj->position.y -= kKeyTravel;
    obj->scale *= kKeyShrink;
    co_await seconds(kPressTime);
    obj->position.y += kKeyTravel;
    obj->scale = rest;
  }

  Routine Failed() {
    play(SFX_Sound_id::sfx_device_warnning);
    co_await blink_refusal(&LED->object());
    Initialize();
  }

  Routine Success() {
    set_busy(true);
    switch_on_clear(LED, kConnected);
    play_solved_sound();
    co_await step_alpha(LED, kConnected.a, kLightFadeStep);
    co_await seconds(kSolvedTime);
    Clear = true;
    _tray->show();
    play(LockOff_sound);
    co_await seconds(kTrayTime);
    set_busy(false);
    report_success();
  }

  Routine verdict_;
};

REGISTER_COMPONENT(PuzzlePhone);

}  // namespace game
