// Opens and closes the boards of episode 1, and draws the codes that they and their clues share.
//
// At most one board is open at a time. The codes are drawn anew whenever the play scene starts, and
// are never saved. A board that has reported success can no longer be left, so the steps that wait
// for it always play.
#pragma once

#include "foundation/prelude.h"
#include "puzzles/puzzle_id.h"

namespace game {

class ItemEvent;

class Manager_Puzzle : public Component {
 public:
  using PUZZLE = game::PUZZLE;

  static inline Ref<Manager_Puzzle> instance;

  void StartPuzzle(PUZZLE myPuzzle, bool isFadeIn, bool isFadeOut);
  /// The open board is solved.
  void SuccessPuzzle();
  /// Leaves the board unsolved, and drops the rest of the event list that opened it.
  void Click_ExitButton();

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  PUZZLE puzzle = PUZZLE::None;  ///< The board that is open.
  bool isWait = false;           ///< A board is busy: neither it nor the exit takes a press.
  bool isPuzzleClear = false;    ///< The board was solved and has closed.
  bool isFadeClear = false;      ///< Success fades the screen out.

  std::string doorlockRandomNum;
  std::string pendantLockRandomNum;
  std::string kichenlockRandomNum;
  std::string ColorpuzzleRandomNum;
  std::string GreenminisafeRandomNum;
  std::string entrancelockRandomNum;
  std::string warehouselockRandomNum;

  Ref<Object> img_background;
  Ref<Object> button_exit;
  Ref<Object> puzzle_password;
  Ref<Object> puzzle_electroPiece;
  Ref<Object> puzzle_Color;
  Ref<Object> puzzle_Shape;
  Ref<Object> puzzle_Doorlock;
  Ref<Object> puzzle_ElectricBox;
  Ref<Object> puzzle_Locker_Hallway;
  Ref<Object> puzzle_Locker_Warehouse;
  Ref<Object> puzzle_Bookshelf;
  Ref<Object> puzzle_TelePhone;
  Ref<Object> puzzle_TileSafe;
  Ref<Object> puzzle_PendantLock;
  Ref<Object> puzzle_Boiler;
  Ref<Object> puzzle_frame;
  Ref<ItemEvent> Green_minisafe;

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override;

  void ActivePuzzle(PUZZLE myPuzzle, bool isFadeIn, bool isFadeOut);
  void Initialize();
  Routine ClosePuzzle_NextFrame();
  Routine FadeClose();
  void close_as_solved();
  Ref<Object> screen_of(PUZZLE board) const;

  bool has_reported_ = false;  ///< From a success until the next board opens.
};

}  // namespace game
