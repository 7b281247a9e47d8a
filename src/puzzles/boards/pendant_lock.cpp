// The last lock of the house: four keys, after which its cover springs open.

#include "engine/scene/fields.h"
#include "puzzles/boards/code_board.h"
#include "puzzles/puzzle_manager.h"

namespace game {

// Adds to CodeBoard a code drawn from the puzzle manager, a red flash on each key, and the two
// covers that trade places on success.
class PuzzlePendantLock : public CodeBoard {
 public:
  PuzzlePendantLock() : CodeBoard(kCodeLength) {}

  void describe(Fields& fields) override {
    CodeBoard::describe(fields);
    REQUIRED(cover_close);
    REQUIRED(cover_open);
  }

  void check(Problems& problems) const override { expect_keys(problems, kDigits); }

  Ref<Object> cover_close;
  Ref<Object> cover_open;

 private:
  static constexpr int kCodeLength = 4;
  static constexpr float kKeyFadeSpeed = 5;  ///< Opacity in a second.
  static constexpr float kCoverTime = 0.5F;  ///< Before the cover opens, and after.

  void Initialize() override {
    CodeBoard::Initialize();
    switch_lights_off();
    // Read anew at each Initialize, so the manager's instance must exist by then.
    successNum = Manager_Puzzle::instance->pendantLockRandomNum;
  }

  void Play_Puzzle(Ref<Object> key) override {
    start_feedback(key, TouchAnimaion(key));
    enter(*key, key->name);
  }

  Routine TouchAnimaion(Ref<Object> obj) {
    play(button_sound);
    // Opacity per second times the length of a frame gives the step per frame: at 5 a second, full
    // red fades in about 0.2 seconds once flash has held it.
    co_await flash(obj, kPureRed, kKeyFadeSpeed * kFrameTime);
  }

  Routine Success() override {
    co_await light_up(kPureRed);
    co_await seconds(kCoverTime);
    play(SFX_Sound_id::sfx_cabinet_wood_wild);
    cover_close->hide();
    cover_open->show();
    co_await seconds(kCoverTime);
    // Reported last, so that the open cover is seen for half a second first.
    report_success();
  }

  Routine Failed() override { return refuse(SFX_Sound_id::sfx_device_error); }
};

REGISTER_COMPONENT(PuzzlePendantLock);

}  // namespace game
