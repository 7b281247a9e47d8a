/*
 * Collects the presses of a code and runs the verdict on it. Subclasses call enter for each key;
 * the last press locks the board and starts Success or Failed. Failed ends in Initialize, which
 * empties the entry and unlocks, while Success here leaves the board locked.
 */
#include "puzzles/boards/code_board.h"

#include "engine/scene/fields.h"
#include "foundation/motion.h"

namespace game {

void CodeBoard::Initialize() {
  Puzzle_Data::Initialize();
  inputAllNum.clear();
  inputCount = 0;
}

void CodeBoard::enter(const Object& key, std::string_view characters) {
  touchNum = key.name;
  inputAllNum += characters;
  // Presses are counted, not characters, so a key that adds nothing still uses one up.
  if (++inputCount != code_length_) return;
  set_busy(true);
  start(inputAllNum == successNum ? Success() : Failed());
}

Routine CodeBoard::Success() {
  co_await light_up(kWhite);
  co_await seconds(kSolvedTime);
  report_success();
}

Routine CodeBoard::Failed() { return refuse(SFX_Sound_id::sfx_device_warnning); }

void CodeBoard::switch_lights_off() {
  sr_successLed->object().hide();
  sr_failedLed->object().hide();
}

Routine CodeBoard::light_up(Color color) {
  switch_on_clear(sr_successLed, color);
  play_solved_sound();
  co_await step_alpha(sr_successLed, 1, kLightFadeStep);
}

Routine CodeBoard::refuse(SFX_Sound_id sound) {
  play(sound);
  co_await blink_refusal(&sr_failedLed->object());
  // Being virtual, this also resets what the subclass shows.
  Initialize();
}

void CodeBoard::describe(Fields& fields) {
  Puzzle_Data::describe(fields);
  REQUIRED(sr_successLed);
  REQUIRED(sr_failedLed);
  FIELD(button_sound);
  READOUT(successNum);
  READOUT(inputAllNum);
  READOUT(inputCount);
}

}  // namespace game
