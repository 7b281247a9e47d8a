// The seed box: eight presses on three colours, which stand for the digits 0, 1 and 2. Once it is
// solved its light stays on, and taps go to what lies in it.

#include <algorithm>

#include "engine/graphics/particle_system.h"
#include "engine/scene/fields.h"
#include "puzzles/boards/code_board.h"

namespace game {

class PuzzleColer : public CodeBoard {
 public:
  PuzzleColer() : CodeBoard(kCodeLength) {}

  void Set_SuccesData(const std::string& _num) override { successNum = _num; }

  void describe(Fields& fields) override {
    CodeBoard::describe(fields);
    REQUIRED(particle_hand);
  }

  void check(Problems& problems) const override {
    for (const std::string_view colour : kColours) expect_key(problems, colour);
  }

  Ref<ParticleSystem> particle_hand;

 private:
  static constexpr int kCodeLength = 8;
  static constexpr std::string_view kColours[] = {"white", "red", "blue"};  ///< By their digits.

  void Play_Puzzle(Ref<Object> key) override {
    if (Clear) return Play_Event(key, particle_hand);
    start_feedback(key, TouchAnimaion(key));
    play(button_sound);
    const auto colour = std::ranges::find(kColours, key->name);
    enter(*key, colour == std::end(kColours) ? "" : std::to_string(colour - kColours));
  }

  static Routine TouchAnimaion(Ref<Object> obj) { return flash(obj, kWhite); }
};

REGISTER_COMPONENT(PuzzleColer);

}  // namespace game
