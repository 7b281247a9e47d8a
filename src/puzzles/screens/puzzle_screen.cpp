/*
 * Swaps the play interface for a puzzle screen and back again. A screen that is switched on calls
 * Show_Puzzle(), and a solved one calls announce_success(), then finish_after(), which ends in
 * Close_Puzzle() and the screen's own list.
 */
#include "puzzles/screens/puzzle_screen.h"

#include "engine/scene/fields.h"
#include "play/events/my_state.h"
#include "play/hud/play_ui.h"
#include "play/inventory/inventory.h"

namespace game {

void Manager_Puzzle_EP2::Show_Puzzle() {
  button_exit->show();
  img_background->show();
  PlayUI::instance->Hide_AllPlayUI();
  PlayUI::instance->put_away_labels();
  Inventory_Manager::instance->InventoryHide();
}

void Manager_Puzzle_EP2::Close_Puzzle() {
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_button_light);
  // The manager does not note which screen is open, so it hides them all. A screen absent from
  // this list would stay up.
  for (const Ref<Object>& screen : obj_puzzleAll) screen->hide();
  button_exit->hide();
  img_background->hide();
  PlayUI::instance->Show_AllPlayUI();
  Inventory_Manager::instance->InventoryShow();
  // Lifts the block that announce_success() set, or the next screen could not be touched.
  Block(false);
}

void Manager_Puzzle_EP2::Block(bool active) { obj_block->set_active(active); }

void Manager_Puzzle_EP2::describe(Fields& fields) {
  REQUIRED(obj_puzzleAll);
  REQUIRED(button_exit);
  REQUIRED(img_background);
  REQUIRED(obj_block);
  OPERATION(Close_Puzzle);
}

void PuzzleScreen::on_enable() { Manager_Puzzle_EP2::instance->Show_Puzzle(); }

void PuzzleScreen::announce_success() {
  Manager_Puzzle_EP2::instance->Block(true);
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_puzzleClear);
}

Routine PuzzleScreen::finish_after(float time) {
  co_await seconds(time);
  Manager_Puzzle_EP2::instance->Close_Puzzle();
  // Comes after the closing, so the routine has to run on although its own screen has just been
  // hidden.
  state_clear->play_hand_events();
}

void PuzzleScreen::describe(Fields& fields) { REQUIRED(state_clear); }

/// Marks a screen that needs no behaviour.
class Puzzle_EP2_Locker : public Component {};

REGISTER_COMPONENT(Manager_Puzzle_EP2);
REGISTER_COMPONENT(Puzzle_EP2_Locker);

}  // namespace game
