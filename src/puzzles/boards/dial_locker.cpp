// A combination lock. The keys "2_up" and "2_down" turn dial 2, and the lock opens as soon as every
// dial shows its digit. The dials stay as they are left.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "foundation/children.h"
#include "foundation/motion.h"
#include "puzzles/boards/board.h"
#include "puzzles/boards/lights.h"

namespace game {

class puzzleLocker : public Puzzle_Data {
 public:
  /// Adds the code to the answer as in a written sum. A carry out of the first digit is lost.
  void Set_SuccesData(const std::string& _num) override {
    int carry = 0;
    for (std::size_t dial = successNum.size(); dial-- > 0;) {
      const int added = dial < _num.size() ? _num[dial] - '0' : 0;
      const int sum = successNum[dial] + added + carry;
      successNum[dial] = sum % kPositions;
      carry = sum / kPositions;
    }
  }

  void describe(Fields& fields) override {
    Puzzle_Data::describe(fields);
    REQUIRED(Numbers);
    REQUIRED(successNum);
    REQUIRED(inputNum);
    REQUIRED(sp_inputNum);
    REQUIRED(LockImage);
    REQUIRED(UnLockImage);
    FIELD(button_sound);
    FIELD(Lockoff_sound);
  }

  void check(Problems& problems) const override {
    if (!Numbers) return;
    const auto dials = Numbers->of_each_child<SpriteRenderer>();
    const auto is_digit = [](int value) { return value >= 0 && value < kPositions; };
    expect(problems, successNum.size() <= dials.size(), "the answer is longer than the dials");
    expect(problems, std::ranges::all_of(successNum, is_digit), "the answer must list digits");
    expect(problems, sp_inputNum.size() == kPositions, "sp_inputNum must list ten pictures");
    for (std::size_t dial = 0; dial < dials.size(); ++dial) {
      const bool is_shown = dial < inputNum.size() && dials[dial] &&
                            dials[dial]->sprite == picture_of(std::to_string(inputNum[dial]));
      expect(problems, is_shown, fmt::format("dial {} must show its digit of inputNum", dial));
      expect_key(problems, fmt::format("{}_up", dial));
      expect_key(problems, fmt::format("{}_down", dial));
    }
  }

  Ref<Object> Numbers;  ///< Its children are the dials.
  std::vector<int> successNum;
  std::vector<int> inputNum;        ///< What each dial shows.
  std::vector<Sprite> sp_inputNum;  ///< The digits from 0 to 9.
  Ref<Object> LockImage;
  Ref<Object> UnLockImage;
  SFX_Sound_id button_sound = SFX_Sound_id::sfx_none;
  SFX_Sound_id Lockoff_sound = SFX_Sound_id::sfx_none;

  Ref<Object> Input_Data;  ///< The last key.
  std::vector<Ref<Object>> number_display;

 private:
  static constexpr int kPositions = 10;

  void on_create() override { number_display = children_of(*Numbers); }

  void Play_Puzzle(Ref<Object> key) override {
    Input_Data = key;
    start_feedback(key, TouchAnimaion(key));
    if (Check_ButtonType(key->name)) start(Success());
  }

  /// Obeys the key of that name. True if the lock is open now.
  bool Check_ButtonType(std::string_view _name) {
    const auto dial = digit_below(_name.substr(0, 1), kPositions);
    if (!dial) return false;
    const std::size_t mark = _name.find('_');
    const std::string_view way = mark == _name.npos ? "" : _name.substr(mark + 1);
    if (way == "up" || way == "down") {
      if (*dial >= inputNum.size() || *dial >= number_display.size()) return false;
      Number_update(*dial, way == "up");
    }
    return Check_Success();
  }

  /// `type` is true for up.
  void Number_update(std::size_t num, bool type) {
    inputNum[num] = (inputNum[num] + (type ? 1 : kPositions - 1)) % kPositions;
    number_display[num]->get<SpriteRenderer>()->sprite = DrawNum(std::to_string(inputNum[num]));
  }

  bool Check_Success() const {
    return std::ranges::mismatch(successNum, inputNum).in1 == successNum.end();
  }

  Sprite DrawNum(const std::string& str) const {
    play(button_sound);
    return picture_of(str);
  }

  Sprite picture_of(std::string_view digit) const {
    const auto index = digit_below(digit, sp_inputNum.size());
    return index ? sp_inputNum[*index] : Sprite();
  }

  Routine TouchAnimaion(Ref<Object> obj) {
    play(button_sound);
    const auto picture = obj->get<SpriteRenderer>();
    if (!picture) co_return;
    switch_on_clear(picture, kWhite);
    co_await seconds(kPressTime);
    co_await step_alpha(picture, 1, kKeyFadeStep);
  }

  Routine Success() {
    play_solved_sound();
    LockImage->hide();
    UnLockImage->show();
    play(Lockoff_sound);
    set_busy(true);
    co_await seconds(kSolvedTime);
    report_success();
    set_busy(false);
  }
};

REGISTER_COMPONENT(puzzleLocker);

}  // namespace game
