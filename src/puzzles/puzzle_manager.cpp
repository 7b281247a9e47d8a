/*
 * Draws the episode's codes when the component starts, then runs each board through one cycle:
 * StartPuzzle covers the room and shows the board's screen, and the board ends in either
 * SuccessPuzzle or Click_ExitButton. Both ways out go through Initialize, which hides the screens
 * and brings the interface back. The table kScreens ties a PUZZLE value to its screen and serves
 * opening, closing and the scene check alike. has_reported_ and isWait decide whether the exit
 * button still counts.
 */
#include "puzzles/puzzle_manager.h"

#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "foundation/event_sound.h"
#include "play/events/play_ctrl.h"
#include "play/hud/play_ui.h"
#include "play/inventory/inventory.h"
#include "play/item_view/item_part.h"
#include "play/rooms/scroll_ctrl.h"
#include "puzzles/boards/board.h"
#include "puzzles/random_codes.h"
#include "story/screen/fade.h"

namespace game {
namespace {

struct Screen {
  // Empty for a screen that no PUZZLE value opens. An empty optional equals no board, so screen_of
  // never returns such a row, while Initialize still hides its screen.
  std::optional<PUZZLE> opened_by;
  Ref<Object> Manager_Puzzle::*object;
};

/// In the order in which they are switched off.
constexpr Screen kScreens[] = {
    {PUZZLE::Password, &Manager_Puzzle::puzzle_password},
    {std::nullopt, &Manager_Puzzle::puzzle_electroPiece},
    {PUZZLE::Colorbox, &Manager_Puzzle::puzzle_Color},
    {PUZZLE::Shape, &Manager_Puzzle::puzzle_Shape},
    {PUZZLE::Doorlock, &Manager_Puzzle::puzzle_Doorlock},
    {PUZZLE::DoorlockRandom, &Manager_Puzzle::puzzle_Doorlock},
    {PUZZLE::ElectricBox, &Manager_Puzzle::puzzle_ElectricBox},
    {PUZZLE::Locker_Hallway, &Manager_Puzzle::puzzle_Locker_Hallway},
    {PUZZLE::Locker_Warehouse, &Manager_Puzzle::puzzle_Locker_Warehouse},
    {PUZZLE::BookShelf, &Manager_Puzzle::puzzle_Bookshelf},
    {PUZZLE::Telephone, &Manager_Puzzle::puzzle_TelePhone},
    {PUZZLE::TileSafe, &Manager_Puzzle::puzzle_TileSafe},
    {PUZZLE::PendantLockRandom, &Manager_Puzzle::puzzle_PendantLock},
    {PUZZLE::Boiler, &Manager_Puzzle::puzzle_Boiler},
    {PUZZLE::Frame, &Manager_Puzzle::puzzle_frame},
};

}  // namespace

// The code for the library door and the one for the pendant lock are only stored here; the mirror
// and the television read them from the instance to show them as clues.
void Manager_Puzzle::on_start() {
  doorlockRandomNum = RandomPassword();
  pendantLockRandomNum = RandomPassword();
  kichenlockRandomNum = RandomPassword();
  ColorpuzzleRandomNum = ColorPassword();
  GreenminisafeRandomNum = RandomPassword();
  entrancelockRandomNum = SpeiderPassword();
  warehouselockRandomNum = WarehousePassword(RandomPassword());

  // Each of these four screens must carry a Puzzle_Data, which is used here unchecked; check()
  // reports one that does not.
  puzzle_Doorlock->get<Puzzle_Data>()->Set_SuccesData(kichenlockRandomNum);
  puzzle_Color->get<Puzzle_Data>()->Set_SuccesData(ColorpuzzleRandomNum);
  puzzle_password->get<Puzzle_Data>()->Set_SuccesData(entrancelockRandomNum);
  puzzle_Locker_Hallway->get<Puzzle_Data>()->Set_SuccesData(warehouselockRandomNum);
  if (Green_minisafe) Green_minisafe->successNum = GreenminisafeRandomNum;
}

void Manager_Puzzle::StartPuzzle(PUZZLE myPuzzle, bool isFadeIn, bool isFadeOut) {
  PlayUI::instance->Hide_AllPlayUI();
  PlayUI::instance->put_away_labels();
  ScrollCtrl::instance->Set_ScrollViewActive(false);
  img_background->show();
  ActivePuzzle(myPuzzle, isFadeIn, isFadeOut);
}

void Manager_Puzzle::ActivePuzzle(PUZZLE myPuzzle, bool isFadeIn, bool isFadeOut) {
  // Cleared before the screen shows, so that a success reported on the last board neither blocks
  // the exit of this one nor passes for its result.
  has_reported_ = false;
  isPuzzleClear = false;
  isFadeClear = isFadeOut;
  PlayCtrl::instance->state = PlayCtrl::STATE::State_Puzzle;
  Inventory_Manager::instance->InventoryHide();
  button_exit->show();
  if (const Ref<Object> screen = screen_of(myPuzzle)) {
    puzzle = myPuzzle;
    screen->show();
  }
  if (isFadeIn) start(FadeCtrl::instance->Play_FadeIn());
}

Ref<Object> Manager_Puzzle::screen_of(PUZZLE board) const {
  for (const Screen& screen : kScreens) {
    // Two boards may share one screen: Doorlock and DoorlockRandom both lead to puzzle_Doorlock,
    // and the field puzzle tells which of them is open.
    if (screen.opened_by == board) return this->*screen.object;
  }
  return nullptr;
}

void Manager_Puzzle::SuccessPuzzle() {
  // Set before the fade starts, so that the exit button is refused for as long as the fade lasts.
  has_reported_ = true;
  if (isFadeClear) {
    start(FadeClose());
  } else {
    close_as_solved();
  }
}

Routine Manager_Puzzle::FadeClose() {
  // The board stays up until the fade has ended, so the room does not reappear in the middle of
  // it.
  co_await FadeCtrl::instance->Play_FadeOut();
  close_as_solved();
}

// Unlike the exit, this neither stops the event list nor changes PlayCtrl's state, so steps
// waiting for the result can go on.
void Manager_Puzzle::close_as_solved() {
  isPuzzleClear = true;
  Initialize();
  ScrollCtrl::instance->Set_ScrollViewActive();
}

void Manager_Puzzle::Click_ExitButton() {
  if (!isWait && !has_reported_) start(ClosePuzzle_NextFrame());
}

// The wait keeps the room from taking the release on the exit button for a tap of its own. A board
// may have taken its last key in the same frame, and then it has the last word.
Routine Manager_Puzzle::ClosePuzzle_NextFrame() {
  co_await end_of_frame();
  // Asked again because either value may have changed during the wait. After a success, closing
  // here would stop the very events that depend on it.
  if (isWait || has_reported_) co_return;
  button_exit->hide();
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_button_light);
  PlayCtrl::instance->state = PlayCtrl::STATE::State_Search;
  Initialize();
  PlayCtrl::instance->StopEvents();
  ScrollCtrl::instance->Set_ScrollViewActive();
}

// Leaves isPuzzleClear and has_reported_ alone, so the outcome can still be read once the board is
// gone. Scrolling is not restored here; both callers do that afterwards.
void Manager_Puzzle::Initialize() {
  isWait = false;
  for (const Screen& screen : kScreens) (this->*screen.object)->hide();
  puzzle = PUZZLE::None;
  button_exit->hide();
  img_background->hide();
  PlayUI::instance->Show_AllPlayUI();
  Inventory_Manager::instance->InventoryShow();
}

void Manager_Puzzle::describe(Fields& fields) {
  REQUIRED(img_background);
  REQUIRED(button_exit);
  REQUIRED(puzzle_password);
  REQUIRED(puzzle_electroPiece);
  REQUIRED(puzzle_Color);
  REQUIRED(puzzle_Shape);
  REQUIRED(puzzle_Doorlock);
  REQUIRED(puzzle_ElectricBox);
  REQUIRED(puzzle_Locker_Hallway);
  REQUIRED(puzzle_Locker_Warehouse);
  REQUIRED(puzzle_Bookshelf);
  REQUIRED(puzzle_TelePhone);
  REQUIRED(puzzle_TileSafe);
  REQUIRED(puzzle_PendantLock);
  REQUIRED(puzzle_Boiler);
  REQUIRED(puzzle_frame);
  FIELD(Green_minisafe);
  READOUT(puzzle);
  READOUT(isWait);
  READOUT(isPuzzleClear);
  READOUT(doorlockRandomNum);
  READOUT(pendantLockRandomNum);
  READOUT(kichenlockRandomNum);
  READOUT(ColorpuzzleRandomNum);
  READOUT(GreenminisafeRandomNum);
  READOUT(entrancelockRandomNum);
  READOUT(warehouselockRandomNum);
  OPERATION(Click_ExitButton);
}

void Manager_Puzzle::check(Problems& problems) const {
  if (!Green_minisafe) problems.add(where(), "Green_minisafe must name the green safe's lock");
  for (const auto& [opened_by, member] : kScreens) {
    const Ref<Object> screen = this->*member;
    if (!screen) continue;
    // ActivePuzzle shows one screen and hides no other, so a screen that starts active would lie
    // open beside it.
    if (screen->is_active()) problems.add(where(), screen->path() + " must start inactive");
    if (opened_by && !screen->get<Puzzle_Data>()) {
      problems.add(where(), screen->path() + " carries no board");
    }
  }
}

REGISTER_COMPONENT(Manager_Puzzle);

}  // namespace game
