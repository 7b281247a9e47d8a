/*
 * Fills a row of slots from a map of held items that it reaches by pointer, and keeps track of the
 * slot that is picked. Seting_DB_Data has to hand over both maps first, since RefreshSlot
 * dereferences one and UseItem(int) the other without a test. RefreshSlot resets the selection, so
 * the code that uses an item up reads the slot and the id before it refreshes. A second, smaller
 * component switches a guide on or off by episode and room.
 */
#include "play/item_view/strip.h"

#include "engine/core/log.h"
#include "engine/graphics/highlight.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "foundation/game_state.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/slot.h"
#include "play/rooms/room_state.h"
#include "story/tutorial/tutorial.h"
#include "story/tutorial/tutorial_overlay.h"

namespace game {

void ItemView_Inventory::on_create() {
  if (!claim(instance, this)) object().destroy();
}

void ItemView_Inventory::Seting_DB_Data(ItemMap& items, int type) {
  // Any type other than kHeldItems sets the catalogue. Only the held map causes a refresh, since
  // the row is drawn from that one.
  if (type == kHeldItems) {
    dic_myItems = &items;
    RefreshSlot(kNothing);
  } else {
    dic_allItem = &items;
  }
}

void ItemView_Inventory::RefreshSlot(int check) {
  selectSlotNum = kNothing;
  selectItemId = kNothing;
  selectImage->hide();
  Puls_Icon->hide();
  fill_row(slots, *dic_myItems, check);
  for (const auto& slot : slots) slot->object().get<Button>()->interactable = slot->isGet;
}

void ItemView_Inventory::Hide_This_object(int id) {
  hiedItemId = id;
  RefreshSlot(id);
  if (!slots.empty()) slots.front()->cover_with(*Puls_Icon);
}

void ItemView_Inventory::SelectItem(int slotIdx) {
  // std::ssize is signed, so a negative index compares as expected. With 5 slots, 0 to 4 pass,
  // while -1 or 5 leaves the old selection as it was.
  if (slotIdx < 0 || slotIdx >= std::ssize(slots)) return;
  const Inventory_Slot& slot = *slots[slotIdx];
  selectSlotNum = slotIdx;
  selectItemId = slot.myItemId;
  for (const Ref<Object>& mark : {selectImage, Puls_Icon}) {
    slot.cover_with(*mark);
    mark->show();
  }

  if (PlayCtrl::instance->isPlayTutorial && selectItemId == tutorial_item::kRing) {
    TutorialUI::instance->pocus_itemView_slot2->hide();
    TutorialCtrl::instance->effect_ring->is_on = true;
  }
  log_info("선택한 아이템 : [{}] {}", selectItemId, slot.itemName);
  log_info("선택한 아이템 id : {}", selectItemId);
}

void ItemView_Inventory::UseItem(int id) {
  if (!dic_allItem->contains(id)) return;
  // The map belongs to the inventory too, so one erase serves both rows, and both are then
  // redrawn.
  dic_myItems->erase(id);
  Inventory_Manager::instance->RefreshSlot();
  RefreshSlot(hiedItemId);
}

void ItemView_Inventory::UseItem() {
  Inventory_Manager& inventory = *Inventory_Manager::instance;
  if (!inventory.check_iteminfo(selectItemId)) return;
  start(inventory.UseItem(selectItemId));
  // The slot must be read before RefreshSlot, which sets selectSlotNum and selectItemId back to
  // kNothing. The erase below needs the old id for the same reason.
  slots[selectSlotNum]->cover_with(effect_getItem->object());
  effect_getItem->PlayAnimation();
  dic_myItems->erase(selectItemId);
  RefreshSlot(hiedItemId);
}

void ItemView_Inventory::describe(Fields& fields) {
  REQUIRED(slots);
  REQUIRED(selectImage);
  REQUIRED(Puls_Icon);
  REQUIRED(effect_getItem);
  READOUT(selectSlotNum);
  READOUT(selectItemId);
  // UseItem has two overloads, so the cast is needed to pick the one without a parameter.
  fields.operation("UseItem", this,
                   static_cast<void (ItemView_Inventory::*)()>(&ItemView_Inventory::UseItem));
}

void ItemView_Inventory::check(Problems& problems) const { check_row(slots, problems); }

void ItemView_InventorySetting::on_enable() {
  // Outside episode 1 the guide keeps whatever state it has. Within it, the guide is switched off
  // as well as on.
  if (Manager_Game::instance->myEpisode != 1) return;
  guide_itemView->set_active(RoomState::instance->myRoom == ROOMTYPE::Door);
}

void ItemView_InventorySetting::describe(Fields& fields) { REQUIRED(guide_itemView); }

REGISTER_COMPONENT(ItemView_Inventory);
REGISTER_COMPONENT(ItemView_InventorySetting);

}  // namespace game
