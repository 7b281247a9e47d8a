// Base of the boards that take a code of fixed length, and answer with one of two lights.
//
// The verdict falls at the last press and never before, so a wrong key gives nothing away. A wrong
// code costs only the wait: the entry is emptied and the screen stays open.
#pragma once

#include "puzzles/boards/board.h"
#include "puzzles/boards/lights.h"

namespace game {

class CodeBoard : public Puzzle_Data {
 public:
  void describe(Fields& fields) override;

  std::string successNum;
  Ref<SpriteRenderer> sr_successLed;
  Ref<SpriteRenderer> sr_failedLed;
  SFX_Sound_id button_sound = SFX_Sound_id::sfx_none;

  std::string inputAllNum;
  std::string touchNum;  ///< The name of the last key.
  int inputCount = 0;

 protected:
  explicit CodeBoard(int code_length) : code_length_(code_length) {}

  void Initialize() override;
  virtual Routine Success();
  virtual Routine Failed();

  /// Counts a press that adds `characters` to the entry. The last press starts the verdict.
  void enter(const Object& key, std::string_view characters);
  void switch_lights_off();
  Routine light_up(Color color);
  Routine refuse(SFX_Sound_id sound);

 private:
  int code_length_;
};

}  // namespace game
