/*
 * Shows items in rows of slots and sends a tap on a slot to the bar or to the item view's strip.
 * fill_row goes through a map and copies each item into a slot with SetItem, so a slot holds a
 * copy that is stale until the next fill. Taps pass on `slotIndex`, which therefore has to equal
 * the slot's place in its row; check_row tests that.
 */
#include "play/inventory/slot.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/ui/image.h"
#include "foundation/event_sound.h"
#include "foundation/motion.h"
#include "play/item_view/strip.h"

namespace game {
namespace {

constexpr float kThinnestSmoke = 0.99F;

}  // namespace

// Also the way to empty a slot: an item with the id kNothing turns `isGet` off, loads no picture
// and hides the image.
void Inventory_Slot::SetItem(const ItemValue& item) {
  isGet = item.id != kNothing;
  myItemId = item.id;
  itemName = item.itemName;
  modelName = item.modelName;
  isHint1 = item.isHint1;
  isHint2 = item.isHint2;
  isHint3 = item.isHint3;
  hintText1 = item.hintText1;
  hintText2 = item.hintText2;
  hintText3 = item.hintText3;
  itemImage->sprite = isGet ? Sprite::load(item.picture()) : Sprite();
  itemImage->object().set_active(isGet);
}

void Inventory_Slot::EmptySlot() {
  ItemValue nothing;
  nothing.id = kNothing;
  SetItem(nothing);
}

// An empty slot stays silent and leaves the selection as it is.
void Inventory_Slot::SelectMyItem() {
  if (!isGet) return;
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_selectItem);
  Inventory_Manager::instance->SelectItem(slotIndex);
}

// Passes the tap on from an empty slot too, sound included.
void Inventory_Slot::SelectMyItem_Inven() {
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_selectItem);
  ItemView_Inventory::instance->SelectItem(slotIndex);
}

void Inventory_Slot::describe(Fields& fields) {
  REQUIRED(slotIndex);
  REQUIRED(itemImage);
  READOUT(isGet);
  READOUT(myItemId);
  READOUT(itemName);
  READOUT(modelName);
  OPERATION(SelectMyItem);
  OPERATION(SelectMyItem_Inven);
}

// The items move up over the one left out: for 4, 7 and 9 without 7, a row of four shows 4, 9 and
// two empty slots. Items beyond the end of the row are dropped.
void fill_row(const SlotRow& row, const ItemMap& items, int left_out) {
  auto slot = row.begin();
  for (const auto& [id, item] : items) {
    if (id != left_out && slot != row.end()) (*slot++)->SetItem(item);
  }
  while (slot != row.end()) (*slot++)->EmptySlot();
}

// A slot at place 2 with the index 1 would select its neighbour. Unset entries are passed over.
void check_row(const SlotRow& row, Problems& problems) {
  for (int place = 0; place < std::ssize(row); ++place) {
    if (!row[place] || row[place]->slotIndex == place) continue;
    problems.add(row[place]->where(), fmt::format("set slotIndex to its place, {}", place));
  }
}

// Stops the routines of an earlier puff first, or both would write to the same image. The two new
// ones run side by side: with the default `alphaTime` the smoke is opaque after 0.2 seconds, just
// when Inventory_Manager::UseItem removes the item beneath it.
void SlotEffect_GetItmen::PlayAnimation() {
  stop_routines();
  start(ramp(0, kThinnestSmoke, smokeTime, [this](float now) { fx_smoke->effect_amount = now; }));
  start(fade_alpha(fx_smoke, 0, 1, alphaTime));
}

void SlotEffect_GetItmen::describe(Fields& fields) {
  REQUIRED(fx_smoke);
  FIELD(smokeTime);
  FIELD(alphaTime);
}

REGISTER_COMPONENT(Inventory_Slot);
REGISTER_COMPONENT(SlotEffect_GetItmen);

}  // namespace game
