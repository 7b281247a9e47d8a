/*
 * Lists what a player could do at this moment, each as a named move with a promise and the script
 * commands that carry it out. open_moves() sorts what touchables() finds into places to look at
 * and buttons, then adds inspections, drags and parts of a viewed item where the state allows
 * them. The names must stay the same from turn to turn, because the explorer remembers by name
 * when a move was last tried. is_in_the_room() and is_at_a_lock() also tell the explorer when
 * mischief may start and when wild tapping must stop.
 */
#include "playtest/explore/moves.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/graphics/text/text_3d.h"
#include "engine/physics/collider.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/survey.h"
#include "play/events/my_state.h"
#include "play/events/play_ctrl.h"
#include "play/hud/play_ui.h"
#include "play/inventory/inventory.h"
#include "play/inventory/slot.h"
#include "play/item_view/item_part.h"
#include "play/rooms/room_direction.h"
#include "play/rooms/scroll_ctrl.h"
#include "playtest/aim.h"
#include "playtest/game_state.h"
#include "puzzles/puzzle_manager.h"
#include "puzzles/screens/puzzle_screen.h"

namespace playtest {
namespace {

using namespace game;
using enum Move::Promise;

/// The controls that lead somewhere. Any other is pressed now and then, for no reason.
constexpr std::array kWaysOn{"button_left",       "button_right",      "button_back", "button_turn",
                             "button_zoom_close", "button_item_close", "button_exit"};

std::string tap_at(vec2 point) { return fmt::format("tap {} {}", flip(point).x, flip(point).y); }

/// What the player looks at. The same button is another move in another place.
std::string place() {
  const Ref<PlayUI> hud = PlayUI::instance;
  // There may be no play interface or no current room, and buttons are then named without a place.
  if (!hud || !hud->myRoom) return "";
  return (PlayCtrl::instance->isZoomSearch ? *hud->myZoomObject : hud->myRoom->object()).path();
}

bool holds(int item) { return Inventory_Manager::instance->check_iteminfo(item); }

// The id must be one that dic_allItem holds, because the entry found is used directly.
std::string select(int item) {
  return "select " + Inventory_Manager::instance->dic_allItem.find(item)->modelName;
}

bool leads_somewhere(const MyEvent& step) {
  using enum MyEventType;
  constexpr std::array kKinds{StateChanger, MoveRoom, Puzzle, GetItem, TimeLineEvent};
  return std::ranges::count(kKinds, step.myEventType) > 0;
}

// The promise depends on what is held. A look that wants an item is Progress once the item is held
// and can be selected. Until then it is judged by its events, so it is still tapped now and then.
Move move_on_look(const MyState& look, vec2 point, bool can_select) {
  Move move{look.object().path(), Idle, {tap_at(point)}};
  if (look.touchItemCondition && holds(look.useItemId) && can_select) {
    move.promise = Progress;
    // The item has to be selected before the tap that uses it, hence the insertion at the front.
    move.commands.insert(move.commands.begin(), select(look.useItemId));
  } else if (look.objectType == MyObjectType::Item && !look.touchItemCondition) {
    move.promise = Progress;
  } else if (std::ranges::any_of(look.handEvents, leads_somewhere)) {
    move.promise = Worthwhile;
  }
  return move;
}

bool is_viewing_item() {
  const Ref<Inventory_Manager> inventory = Inventory_Manager::instance;
  // An open hint does not count, even when the item view reports that it is ready.
  return inventory && inventory->is_view_ready() && !PlayCtrl::instance->isShowHint;
}

void add_inspections(std::vector<Move>& moves) {
  const Inventory_Manager& inventory = *Inventory_Manager::instance;
  for (const Ref<Inventory_Slot>& slot : inventory.slots) {
    const Ref<Object> model =
        slot->isGet ? inventory.itemViewRoot->child(slot->modelName) : nullptr;
    // An empty slot, or an item without a model under itemViewRoot, has nothing to inspect.
    if (!model) continue;
    const bool is_of_interest =
        model->find_below<ItemEvent>(Among::All) || model->find_below<Text3D>(Among::All);
    // Selecting comes first, since the inspect button does not say which item is meant.
    moves.push_back({"inspect " + slot->modelName,
                     is_of_interest ? Worthwhile : Idle,
                     {"select " + slot->modelName, "tap button_inspect"}});
  }
}

/// A part that is out of sight is turned towards the player first.
void add_item_parts(std::vector<Move>& moves) {
  for (const Ref<ItemEvent>& part :
       Inventory_Manager::instance->viewItem->find_all_below<ItemEvent>()) {
    const Ref<Collider> collider = part->object().get<Collider>();
    if (!collider || !collider->is_live() || part->state == Item_STATE::Puzzle_item) continue;
    const std::string path = part->object().path();
    Move move{path, Progress, {"reach " + path, "tap " + path}};
    if (part->state == Item_STATE::Using_Item) {
      const auto item = std::ranges::find_if(part->using_item_id, holds);
      // A part that needs an item is left out while none of the accepted ones is held. Otherwise
      // the first one held is selected before the part is reached and tapped.
      if (item == part->using_item_id.end()) continue;
      move.commands.insert(move.commands.begin(), select(*item));
    }
    moves.push_back(std::move(move));
  }
}

void add_drags(std::vector<Move>& moves) {
  // Content of no width leaves nothing to drag.
  if (ScrollCtrl::instance->scrollRect->content->rect().size().x == 0) return;
  moves.push_back({"drag left", Worthwhile, {"drag 1500 100 300 100"}});
  moves.push_back({"drag right", Worthwhile, {"drag 300 100 1500 100"}});
}

}  // namespace

bool is_in_the_room() {
  // Aiming at an inventory slot as well means that anything covering or locking the slot counts as
  // not being in the room. PlayCtrl is tested first because the rest needs a running episode.
  return PlayCtrl::instance && !why_busy() && !why_no_taps(*find_layer("Play Background")) &&
         aim_at(Inventory_Manager::instance->slots[1]->object()).point;
}

bool is_at_a_lock() {
  const Ref<Manager_Puzzle_EP2> screens = Manager_Puzzle_EP2::instance;
  // Either puzzle manager may be absent, so each is tested before use. Viewing an item counts as
  // well, as its parts can hold a puzzle.
  return (Manager_Puzzle::instance && Manager_Puzzle::instance->puzzle != PUZZLE::None) ||
         (screens && screens->button_exit->is_shown()) || is_viewing_item();
}

std::vector<Move> open_moves() {
  // Items are selected, inspected and dragged past only when the room is free and no tutorial
  // runs, since their commands need the inventory or the open room.
  const bool is_free = is_in_the_room() && !PlayCtrl::instance->isPlayTutorial;
  std::vector<Move> moves;
  for (const auto& [object, point] : touchables()) {
    // The tap lands on a child, while the state that describes the look sits on its parent.
    const Ref<MyState> look = object->parent() ? object->parent()->get<MyState>() : nullptr;
    // An object with a frame is treated as a button even if its parent has a MyState. One with
    // neither a frame nor such a parent gives no move.
    if (look && !object->frame) {
      moves.push_back(move_on_look(*look, point, is_free));
    } else if (object->frame) {
      const bool is_way_on = std::ranges::count(kWaysOn, object->name) > 0;
      // Inside a puzzle screen only the ways out are offered. Working the lock itself is left to
      // the guide, whose answers would be upset by stray presses.
      if (!is_way_on && object->find_above<PuzzleScreen>()) continue;
      moves.push_back(
          {place() + " " + object->name, is_way_on ? Worthwhile : Idle, {tap_at(point)}});
    }
  }
  if (is_free) add_inspections(moves);
  // A zoomed view is left out, as these drags are meant for the room as a whole.
  if (is_free && !PlayCtrl::instance->isZoomSearch) add_drags(moves);
  if (is_viewing_item() && !PlayCtrl::instance->isPlayTutorial) add_item_parts(moves);
  return moves;
}

}  // namespace playtest
