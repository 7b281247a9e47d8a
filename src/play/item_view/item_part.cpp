/*
 * Plays the clips of one part and keeps its progress, while ItemEvent_manager decides what each
 * kind of part does. A button waits for its clip and hands the next part to DoEvent; a cover waits
 * for its clip and has the next part armed by SetEvent. Disabling a part stops its routines, so
 * `cover_playani` and `arms_next_` carry an unfinished opening over to the next on_enable.
 */
#include "play/item_view/item_part.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "play/item_view/item_parts.h"
#include "puzzles/item_models/item_puzzle.h"
#include "puzzles/puzzle_manager.h"

namespace game {

// One zero for each digit of the answer: "305" gives three. Puzzle_SetData relies on this length,
// both for its range and for the comparison.
void ItemEvent::on_create() {
  if (state == Item_STATE::Puzzle) inputNum.assign(successNum.size(), 0);
}

void ItemEvent::on_enable() {
  // Plays a cover's clip that was cut short when the model was hidden.
  if (state == Item_STATE::Box_cover && cover_playani) start(run_cover());
  if (state == Item_STATE::Get_Item && Awake_Get) ItemEvent_manager::instance->DoEvent(this);
}

void ItemEvent::press() { start(run_button()); }

Routine ItemEvent::run_button() {
  if (anim) co_await anim->play_through();
  log_info("버튼 이벤트 실행");
  if (!Next_Event) co_return;
  ItemEvent_manager::instance->DoEvent(Next_Event);
  // Forgotten once it has run, so a further press only plays the clip. A switch is kept, and each
  // press flips it again.
  if (Next_Event->state != Item_STATE::Active_object) Next_Event = nullptr;
}

void ItemEvent::open(bool arms_next) {
  // Before the clip starts, so that on_enable finds a cover to resume if the model is hidden
  // meanwhile.
  become_cover(arms_next);
  start(run_cover());
}

// Leaves `cover_playani` set, so a later on_enable still goes through run_cover. With `arms_next_`
// false that arms nothing.
void ItemEvent::show_as_opened() {
  become_cover(false);
  if (anim) anim->jump_to_end();
}

void ItemEvent::become_cover(bool arms_next) {
  // Reads first_state() and not `state`, so a second opening keeps the first answer: a Puzzle that
  // became a Box_cover is still remembered as a Puzzle.
  state_before_opening_ = first_state();
  state = Item_STATE::Box_cover;
  cover_playani = true;
  arms_next_ = arms_next;
}

Routine ItemEvent::run_cover() {
  if (anim) co_await anim->play_through();
  if (arms_next_) ItemEvent_manager::instance->SetEvent(Next_Event);
  // Cleared only after the clip; a hidden part never gets here and so plays it again.
  cover_playani = false;
  log_info("커버 이벤트 실행");
}

void ItemEvent::set_armed(bool is_armed) {
  for (const auto& collider : object().get_all<Collider>()) collider->set_enabled(is_armed);
}

// The object itself stays active, and with it its collider and clips. A caller that gets false has
// to hide it some other way.
bool ItemEvent::hide_mesh() {
  const Ref<MeshRenderer> mesh = object().get<MeshRenderer>();
  if (mesh) mesh->set_enabled(false);
  return static_cast<bool>(mesh);
}

// Gives all of them the same state, whatever each had before: the first flip shows them all, since
// `obj_active` starts false.
void ItemEvent::flip() {
  obj_active = !obj_active;
  for (const Ref<Object>& each : actives) each->set_active(obj_active);
}

// Places fill in the order of the list, whichever of the fitting items was used. The count goes up
// even when no object is left to show, because has_free_place() goes by it.
void ItemEvent::fill_place() {
  if (Item_nowcount < std::ssize(slot_activeobj)) slot_activeobj[Item_nowcount]->show();
  ++Item_nowcount;
}

void ItemEvent::Puzzle_Clear() {
  ++Item_nowcount;
  puzzle_clear = true;
  // DoEvent saves a part in the Puzzle state, so the progress has to be set by now.
  ItemEvent_manager::instance->DoEvent(this);
}

void ItemEvent::Puzzle_SetData(int index, int data) {
  if (index < 0 || index >= std::ssize(inputNum)) return;
  log_info("{} {}", index, data);
  inputNum[index] = data;
  // The answer is text and the input numbers: '4' - '0' is 4, so {4, 2} solves "42".
  const auto matches = [](int digit, char answer) { return digit == answer - '0'; };
  if (std::ranges::equal(inputNum, successNum, matches)) Puzzle_Clear();
}

Routine ItemEvent::Event_Puzzle(float _d) {
  co_await seconds(_d);
  Manager_Puzzle::instance->SuccessPuzzle();
}

void ItemEvent::describe(Fields& fields) {
  REQUIRED(state);
  FIELD(anim);
  FIELD(Next_Event);
  FIELD(active_next);
  FIELD(item_id);
  FIELD(item_disable);
  FIELD(Awake_Get);
  FIELD(Another_object);
  FIELD(using_item_id);
  FIELD(_type);
  FIELD(mesh_active);
  FIELD(get_item_id);
  FIELD(Using_item_disable);
  FIELD(use_active_next);
  FIELD(slot_count);
  FIELD(slot_activeobj);
  FIELD(actives);
  FIELD(successNum);
  FIELD(puzzel_child);
  READOUT(obj_active);
  READOUT(inputNum);
  READOUT(puzzle_clear);
  READOUT(cover_playani);
  READOUT(Item_nowcount);
  READOUT(is_taken);
  fields.operation("Event_Puzzle", this, &ItemEvent::report_board_after);
}

void ItemEvent::check(Problems& problems) const {
  const auto require = [&](bool holds, std::string_view what) {
    if (!holds) problems.add(where(), object().name + ": " + std::string(what));
  };
  const Ref<Collider> collider = object().get<Collider>();

  // DoEvent opens a Puzzle that has a clip without looking at its input.
  if (state == Item_STATE::Puzzle && anim) {
    require(!collider, "a tap would open this puzzle unsolved; take its collider away");
  }
  if (state != Item_STATE::Using_Item) return;
  require(static_cast<bool>(collider), "give it a collider, or no item can be used on it");
  require(!using_item_id.empty(), "say in using_item_id which item fits");
  if (_type == Item_Using_STATE::Slot) {
    // With `slot_count` 2 there must be two objects and at least two ids. More ids than objects
    // pass, but CheckUseItem accepts none of the surplus.
    require(slot_count > 0 && slot_count == std::ssize(slot_activeobj) &&
                using_item_id.size() >= slot_activeobj.size(),
            "each of its slot_count places needs an item and an object to show");
  }
}

void ItemState::describe(Fields& fields) {
  FIELD(itemName);
  FIELD(itemImage);
  FIELD(itemModel);
  FIELD(combineItemName);
  FIELD(hintText1);
  FIELD(hintText2);
  FIELD(hintText3);
}

REGISTER_COMPONENT(ItemEvent);
REGISTER_COMPONENT(ItemState);

}  // namespace game
