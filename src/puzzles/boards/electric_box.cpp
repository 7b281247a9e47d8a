// The fuse box. Pieces are turned until a line runs from the start to an end, whose cover then
// stays open on a switch. Pressing enough switches solves it.

#include <algorithm>

#include "engine/scene/fields.h"
#include "puzzles/boards/board.h"
#include "puzzles/boards/circuit.h"

namespace game {

class puzzleElectricBox : public Puzzle_Data {
 public:
  void describe(Fields& fields) override {
    Puzzle_Data::describe(fields);
    REQUIRED(Starter);
    REQUIRED(slot_folder);
    REQUIRED(Clear_Number);
    FIELD(button_sound);
    FIELD(switch_sound);
    READOUT(ClearCount);
  }

  void check(Problems& problems) const override {
    if (!slot_folder) return;
    const auto pieces = slot_folder->of_each_child<Electric_Slot>();
    // A child without the component comes back as an empty reference, which is what is counted
    // here.
    expect(problems, std::ranges::count(pieces, Ref<Electric_Slot>()) == 0,
           "every child of slot_folder must be a piece");
    expect(problems, std::ranges::count(pieces, Starter) == 1, "Starter must be in slot_folder");
    // Pieces that are switched off count too, since a switch may be hidden when the check runs.
    const auto switches =
        std::ranges::count(object().find_all_below<Electric_Slot>(Among::All), Kind::Switch,
                           [](const Ref<Electric_Slot>& piece) { return piece->_type; });
    // With 0, the first press on any piece would solve the box, as ClearCount starts there. With
    // more than there are switches, it could never be solved.
    expect(problems, Clear_Number >= 1 && Clear_Number <= switches,
           "Clear_Number must be from 1 to the number of switches");
  }

  Ref<Electric_Slot> Starter;
  Ref<Object> slot_folder;  ///< Its children are the pieces.
  int Clear_Number = 1;     ///< The switches to press.
  SFX_Sound_id button_sound = SFX_Sound_id::sfx_none;
  SFX_Sound_id switch_sound = SFX_Sound_id::sfx_none;

  std::vector<Ref<Electric_Slot>> all_slot;
  // Initialize does not reset it, so switches pressed before the screen closed still count when it
  // opens again.
  int ClearCount = 0;

 private:
  using Kind = Electric_Slot::Kind;

  static constexpr vec3 kQuarterTurn{0, 0, 90};
  static constexpr float kTurnTime = 0.25F;

  void on_create() override { all_slot = slot_folder->of_each_child<Electric_Slot>(); }

  bool takes_presses() const override { return !Clear; }

  void Play_Puzzle(Ref<Object> key) override {
    const auto piece = key->get<Electric_Slot>();
    if (!piece) return;
    if (piece->_type == Kind::Slot) start(TouchAnimaion(key));
    if (piece->_type == Kind::Switch) {
      ++ClearCount;
      piece->Push_Swich();
      play(switch_sound);
    }
    // Also reached after turning a piece, which leaves the count as it was. With Clear_Number at
    // 2, the first switch returns here and the second goes on to solve the box.
    if (ClearCount != Clear_Number) return;
    set_busy(true);
    Clear = true;
    start(Success());
  }

  Routine TouchAnimaion(Ref<Object> obj) {
    // Holds off further presses until the trace is done, so that no other piece turns while the
    // contacts are changing.
    set_busy(true);
    play(button_sound);
    obj->set_euler(obj->euler() + kQuarterTurn);
    co_await seconds(kTurnTime);  // The terminals find their new neighbours meanwhile.
    // All pieces are loaded before the trace begins, because it reads and erases links in
    // neighbours as well. Loading them one by one during the trace would bring back links already
    // used up.
    for (const auto& piece : all_slot) {
      if (piece) piece->Load_SlotData();
    }
    Starter->LineCheck();
    // Next_solt is empty if no piece is linked to the start, and then there is no line to follow.
    if (Starter->Next_solt) Starter->Next_solt->NextCheck();
    set_busy(false);
  }

  Routine Success() {
    play_solved_sound();
    co_await seconds(kSolvedTime);
    report_success();
  }
};

REGISTER_COMPONENT(puzzleElectricBox);

}  // namespace game
