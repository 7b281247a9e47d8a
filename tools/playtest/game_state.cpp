/*
 * Polls the game's managers afresh at each call and keeps nothing between calls. A table pairs
 * small predicates with a phrase each; the first that holds says why the game is busy, and
 * Playtest::settle() waits until none has held for a while. The remaining functions tell whether a
 * tap on a layer or object would count, and which object to tap for a line of talk or an item. The
 * two halves share predicates: a popup, a hint or the tutorial's spotlight matters to both.
 */
#include "playtest/game_state.h"

#include <algorithm>
#include <limits>

#include "engine/animation/clip_player.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/survey.h"
#include "frontend/popup.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/get_item_window.h"
#include "play/inventory/inventory.h"
#include "play/inventory/slot.h"
#include "play/item_view/strip.h"
#include "play/rooms/scroll_ctrl.h"
#include "playtest/census.h"
#include "playtest/lookup.h"
#include "puzzles/item_models/item_puzzle.h"
#include "puzzles/puzzle_manager.h"
#include "puzzles/screens/puzzle_screen.h"
#include "story/dialogue/dialogue_box.h"
#include "story/screen/ending_screen.h"
#include "story/screen/fade.h"
#include "story/tutorial/tutorial.h"

namespace playtest {
namespace {

using namespace game;

bool is_room(Layer layer) { return layer == find_layer("Play Background"); }

bool is_popup_up() {
  return shown<PopupWindow>([](const PopupWindow& popup) { return popup.isShow; });
}

// The scenes named Loading and Restart count as changing even when the stage itself reports no
// load.
bool is_scene_changing() {
  const std::string& scene = stage().scene_name();
  return stage().is_loading() || scene == "Loading" || scene == "Restart";
}

bool is_screen_fading() { return FadeCtrl::instance && FadeCtrl::instance->isFadeOut; }

bool is_title_playing() { return find_shown("TitleCtrl") && reachable_controls().empty(); }

bool is_ending_appearing() {
  const auto* ending = shown<EndingUI>();
  return ending && ending->anim_ending->will_finish();
}

bool is_board_answering() { return Manager_Puzzle::instance && Manager_Puzzle::instance->isWait; }

bool is_screen_answering() {
  const Ref<Manager_Puzzle_EP2> screens = Manager_Puzzle_EP2::instance;
  return screens && screens->obj_block->is_active();
}

bool is_spotlight_moving() { return TutorialCtrl::instance && TutorialCtrl::instance->isPlay; }

// Only clips on the Item layer count, so an animation in the room does not make the item look
// busy.
bool is_item_moving() {
  return shown<ClipPlayer>([](const ClipPlayer& player) {
    return player.will_finish() && player.object().layer == find_layer("Item");
  });
}

bool is_item_puzzle_answering() {
  return shown<ItemPuzzle_Data>([](const ItemPuzzle_Data& puzzle) { return puzzle.is_busy(); });
}

// A view that is not ready is no sign of activity by itself: the play state must still be
// State_ItemView, or a pick-up must be under way.
bool is_item_view_closing() {
  const Ref<Inventory_Manager> inventory = Inventory_Manager::instance;
  if (!inventory || inventory->is_view_ready()) return false;
  const bool is_waiting_for_room = PlayCtrl::instance->state == PlayCtrl::STATE::State_ItemView;
  return is_waiting_for_room || inventory->is_picking_up();
}

bool is_item_being_presented() {
  return GetItemWindow::instance && GetItemWindow::instance->back_block->is_active();
}

// A batch also lasts for as long as one of its steps waits for the player.
bool are_events_running() {
  const Ref<PlayCtrl> play = PlayCtrl::instance;
  // While a hint, a talk, a popup or the ending is up, the batch is not counted, although the
  // state may still be State_DoEvent. Otherwise settle() would run out of patience in front of a
  // line of talk that waits for a tap.
  if (!play || play->isShowHint || talk_panel() || is_popup_up() || shown<EndingUI>()) return false;
  // The rest of a list plays in the state that its solved board has left behind.
  const bool is_after_board = play->state == PlayCtrl::STATE::State_Puzzle &&
                              Manager_Puzzle::instance && Manager_Puzzle::instance->isPuzzleClear;
  return play->state == PlayCtrl::STATE::State_DoEvent || is_after_board;
}

// The order decides which phrase is reported when several hold at once; whether the game is busy
// does not depend on it.
constexpr std::pair<bool (*)(), std::string_view> kActivities[] = {
    {is_scene_changing, "a scene is loading"},
    {is_screen_fading, "the screen is fading"},
    {are_events_running, "events are running"},
    {is_board_answering, "a board is answering"},
    {is_screen_answering, "a puzzle screen is answering"},
    {is_spotlight_moving, "the tutorial's spotlight is moving"},
    {is_item_moving, "a part of the item is moving"},
    {is_item_puzzle_answering, "the item's puzzle is answering"},
    {is_item_view_closing, "the item view is closing"},
    {is_item_being_presented, "a found item is being presented"},
    {is_title_playing, "the title offers nothing to tap"},
    {is_ending_appearing, "the ending is appearing"},
};

}  // namespace

// The phrase is a literal, so the view stays valid after the call; settle() keeps the last one for
// its failure message.
std::optional<std::string_view> why_busy() {
  for (const auto& [is_going_on, description] : kActivities) {
    if (is_going_on()) return description;
  }
  return {};
}

Ref<Object> talk_panel() {
  const auto* dialogue = shown<Dialogue_Manager>();
  const bool is_under_a_hint = PlayCtrl::instance && PlayCtrl::instance->isShowHint;
  return dialogue && dialogue->isTalk && !is_under_a_hint ? dialogue->dialogue_ui : nullptr;
}

Ref<Object> slot_showing(std::string_view model) {
  const Inventory_Manager& bar = *Inventory_Manager::instance;
  const auto& slots =
      bar.detailItemUI->is_shown() ? ItemView_Inventory::instance->slots : bar.slots;
  for (const Ref<Inventory_Slot>& slot : slots) {
    // Carrying the model is not enough: isGet must be set too.
    if (slot->isGet && slot->modelName == model) return &slot->object();
  }
  return nullptr;
}

std::optional<std::string> why_no_taps(Layer layer) {
  const Ref<PlayCtrl> play = PlayCtrl::instance;
  if (!play || !is_room(layer)) return {};
  if (!play->is_searching()) return "the game is in " + std::string(enum_name(play->state));
  if (play->isShowHint) return "a hint is open";
  if (is_popup_up()) return "a popup is open";
  if (play->isPlayTutorial && is_spotlight_moving()) return "the tutorial's spotlight is moving";
  return {};
}

// Only the room's drag surface lets a tap through to it. Boards and items pay no heed to any.
std::size_t elements_passed_through(Layer layer) {
  if (!is_room(layer)) return std::numeric_limits<std::size_t>::max();
  // The one element allowed is the drag surface itself. When that surface takes no touches, the
  // allowance drops to 0.
  return !ScrollCtrl::instance || ScrollCtrl::instance->img->takes_touches ? 1 : 0;
}

bool answers_taps(const Object& object) { return object.tag != "Ignore Search Area"; }

}  // namespace playtest
