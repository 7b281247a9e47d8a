// The keypad of the hall: four keys, each shown in a window as it is pressed.

#include "engine/scene/fields.h"
#include "puzzles/boards/code_board.h"

namespace game {

class PuzzlePassword : public CodeBoard {
 public:
  PuzzlePassword() : CodeBoard(kWindows) {}

  void Set_SuccesData(const std::string& _num) override { successNum = _num; }

  void describe(Fields& fields) override {
    CodeBoard::describe(fields);
    REQUIRED(sr_drawNum);
    REQUIRED(sp_inputNum);
  }

  void check(Problems& problems) const override {
    expect(problems, sr_drawNum.size() == kWindows, "sr_drawNum must list four windows");
    // Ten digits at 0 to 9, the star at 10 and the picture for other keys at 11 make 12.
    expect(problems, sp_inputNum.size() == kOtherPicture + 1, "sp_inputNum must list 12 pictures");
    expect_keys(problems, kDigits);
  }

  std::vector<Ref<SpriteRenderer>> sr_drawNum;  ///< The windows, from the left.
  std::vector<Sprite> sp_inputNum;              ///< The digits, the star, and any other key.

 private:
  static constexpr int kWindows = 4;
  static constexpr std::size_t kStarPicture = 10;
  static constexpr std::size_t kOtherPicture = 11;

  // Runs on opening and again after a wrong code, through refuse, so the windows go blank along
  // with the entry.
  void Initialize() override {
    CodeBoard::Initialize();
    switch_lights_off();
    for (const auto& window : sr_drawNum) window->object().hide();
  }

  void Play_Puzzle(Ref<Object> key) override {
    start_feedback(key, TouchAnimaion(key));
    const Sprite picture = DrawNum(key->name);
    // The window is filled before enter raises inputCount, which is still the number of earlier
    // presses: the first key goes to window 0, the fourth to window 3.
    if (inputCount < std::ssize(sr_drawNum)) {
      sr_drawNum[inputCount]->sprite = picture;
      sr_drawNum[inputCount]->object().show();
    }
    // The whole name joins the entry, so a key named "*" adds a star and uses up one of the four
    // presses.
    enter(*key, key->name);
  }

  static Routine TouchAnimaion(Ref<Object> obj) { return flash(obj, kWhite); }

  Sprite DrawNum(const std::string& str) const {
    play(button_sound);
    // "7" gives 7, "*" gives 10, and any other name gives 11.
    const std::size_t index =
        digit_below(str, kDigits.size()).value_or(str == "*" ? kStarPicture : kOtherPicture);
    return index < sp_inputNum.size() ? sp_inputNum[index] : Sprite();
  }
};

REGISTER_COMPONENT(PuzzlePassword);

}  // namespace game
