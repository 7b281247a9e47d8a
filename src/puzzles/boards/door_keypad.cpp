// The keypad of two doors: four keys and no display. It wants the kitchen's code, unless it is
// opened as DoorlockRandom, which its sticker shows. Its failure light is lit while it stands by.

#include "engine/scene/fields.h"
#include "puzzles/boards/code_board.h"
#include "puzzles/puzzle_manager.h"

namespace game {

class puzzleDoorlock : public CodeBoard {
 public:
  puzzleDoorlock() : CodeBoard(kCodeLength) {}

  void Set_SuccesData(const std::string& _num) override { successNum = _num; }

  void describe(Fields& fields) override {
    CodeBoard::describe(fields);
    REQUIRED(randomSticker);
  }

  void check(Problems& problems) const override { expect_keys(problems, kDigits); }

  Ref<Object> randomSticker;
  bool isKeyAnimation = false;  ///< A key is down: no other is taken, and the verdict waits.

 private:
  static constexpr int kCodeLength = 4;
  static constexpr vec3 kKeyDown{70, 70, 0};
  static constexpr vec3 kKeyUp{80, 80, 0};
  static constexpr float kThinkingTime = 0.1F;

  void Initialize() override {
    CodeBoard::Initialize();
    const Manager_Puzzle& manager = *Manager_Puzzle::instance;
    const bool is_random = manager.puzzle == PUZZLE::DoorlockRandom;
    randomSticker->set_active(is_random);
    successNum = is_random ? manager.doorlockRandomNum : manager.kichenlockRandomNum;
    sr_successLed->object().hide();
    sr_failedLed->object().show();
    isKeyAnimation = false;  // The screen may have closed on a key that was down.
  }

  bool takes_presses() const override { return !isKeyAnimation; }

  void Play_Puzzle(Ref<Object> key) override {
    start_feedback(key, TouchAnimaion(key));
    enter(*key, key->name);
  }

  Routine TouchAnimaion(Ref<Object> obj) {
    isKeyAnimation = true;
    play(button_sound);
    obj->scale = kKeyDown;
    co_await seconds(kPressTime);
    obj->scale = kKeyUp;
    isKeyAnimation = false;
  }

  Routine Success() override {
    while (isKeyAnimation) co_await next_frame();
    sr_failedLed->object().hide();
    switch_on_clear(sr_successLed, kWhite);
    co_await seconds(kThinkingTime);
    co_await CodeBoard::Success();
    set_busy(false);
  }

  Routine Failed() override {
    while (isKeyAnimation) co_await next_frame();
    co_await seconds(kThinkingTime);
    co_await CodeBoard::Failed();
  }
};

REGISTER_COMPONENT(puzzleDoorlock);

}  // namespace game
