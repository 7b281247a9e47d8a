/*
 * Keeps the map of held items and mirrors it in the row of slots. A pickup goes through AddItem,
 * which counts it, waits for the popup, finds a free slot and then adds the item to the map. A use
 * ends in DeleteItem, which erases the item and refills the row. SelectItem records a slot
 * together with its item; RefreshSlot drops the slot, while DeleteItem and Load_MyItemSlot drop
 * the item's id as well. Ids are looked up in the catalogue, so on_start has to load that first.
 */
#include "play/inventory/inventory.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/game_state.h"
#include "play/events/play_ctrl.h"
#include "play/hud/play_ui.h"
#include "play/inventory/get_item_window.h"
#include "play/inventory/slot.h"
#include "play/item_view/strip.h"
#include "play/milestones.h"
#include "story/tutorial/tutorial.h"

namespace game {
namespace {

constexpr char kPickupCountKey[] = "count.get_item";
/// For a slot's effect to cover the moment at which its item comes or goes.
constexpr float kEffectLeadTime = 0.2F;

constexpr Milestone kMilestones[]{{15, 2}, {30, 3}, {60, 4}};

}  // namespace

void Inventory_Manager::on_start() {
  dic_allItem = ItemParser::ItemJosnLoad();
  ItemView_Inventory::instance->Seting_DB_Data(dic_allItem, ItemView_Inventory::kCatalogue);
  Load_MyItemSlot();

  auto& preferences = service<Preferences>();
  if (!preferences.has(kPickupCountKey)) preferences.set_int(kPickupCountKey, 0);
  count_getItem = preferences.get_int(kPickupCountKey);
}

// An unknown id ends this before anything is counted or shown. `slotposnum` is then kNothing, as
// it is when the bar is full, so a caller that fills the slot itself has to test for that.
Routine Inventory_Manager::AddItem(int itemId, bool b_ani) {
  const ItemValue* item = dic_allItem.find(itemId);
  if (!item) {
    log_error("아이템 목록이 없습니다.");
    slotposnum = kNothing;
    co_return;
  }

  count_pickup();
  // The find ends the step that looked for it, also one that stays up through events.
  if (PlayCtrl::instance->isPlayTutorial) TutorialCtrl::instance->step_aside();
  // Goes on when the window begins to close, so the effect below plays while it leaves.
  co_await start(
      GetItemWindow::instance->ShowPopup_GetItem(item->itemName, item->hintText1, item->imageName));

  // Looked up after the popup, since the row may have changed while it was up.
  slotposnum = first_empty_slot();
  if (slotposnum == kNothing) {
    log_error("슬롯이 가득 찼습니다.");
    co_return;
  }
  dic_myItems.add(itemId, *item);

  const Ref<Inventory_Slot> slot = slots[slotposnum];
  if (b_ani) {
    slot->cover_with(effect_getItem->object());
    effect_getItem->restart();
  }
  // Waits without `b_ani` too; `_itemValue` is the new item only after this pause.
  co_await seconds(kEffectLeadTime);
  _itemValue = *item;
  if (b_ani) slot->SetItem(_itemValue);
}

// Offers the next number to count_towards, 8 if 7 are counted so far, together with the way to
// store it. The field follows only if that returns true.
void Inventory_Manager::count_pickup() {
  const int count = count_getItem + 1;
  if (count_towards(kMilestones, count,
                    [&] { service<Preferences>().set_int(kPickupCountKey, count); })) {
    count_getItem = count;
  }
}

// The index of the first slot with `isGet` off: 2 if slots 0 and 1 are taken. A full row gives
// kNothing.
int Inventory_Manager::first_empty_slot() const {
  const auto slot = std::ranges::find_if(slots, [](const auto& each) { return !each->isGet; });
  return slot == slots.end() ? kNothing : static_cast<int>(slot - slots.begin());
}

Routine Inventory_Manager::UseItem(int itemId) {
  // Has to come before DeleteItem, whose refresh forgets the slot. Without a selection there is no
  // slot to cover, and kNothing is no valid index.
  if (selectSlotNum != kNothing) puff_over(selectSlotNum);
  co_await seconds(kEffectLeadTime);
  ItemView_Inventory::instance->UseItem(itemId);
  DeleteItem(itemId);
}

// Reads `selectItemId` after the frame has passed, so what counts is the selection at that time.
// DeleteItem comes last because it clears that id.
Routine Inventory_Manager::UseSelectItem() {
  co_await next_frame();
  ItemView_Inventory::instance->UseItem(selectItemId);
  DeleteItem(selectItemId);
}

// The refill closes the gap: if the row shows A, B, C and B goes, C moves to slot 1 and slot 2
// becomes empty. The visible selection ends with it, as its slot may now show another item.
void Inventory_Manager::DeleteItem(int itemId) {
  dic_myItems.erase(itemId);
  RefreshSlot();
  selectItemId = kNothing;
}

void Inventory_Manager::puff_over(int slot) {
  slots[slot]->cover_with(effect_useItem->object());
  effect_useItem->PlayAnimation();
}

// Adds to what is already held and clears nothing first. The strip and the bar are brought up to
// date once, after the loop.
void Inventory_Manager::SetLoadItemData(const std::vector<int>& itemIds) {
  for (const int id : itemIds) {
    if (const ItemValue* item = dic_allItem.find(id)) {
      dic_myItems.add(id, *item);
    } else {
      log_error("the save holds item {}, which the catalogue lacks", id);
    }
  }
  Load_MyItemSlot();
}

void Inventory_Manager::Load_MyItemSlot() {
  ItemView_Inventory::instance->Seting_DB_Data(dic_myItems, ItemView_Inventory::kHeldItems);
  RefreshSlot();
  selectItemId = kNothing;
}

Sprite Inventory_Manager::UseItemImage(int itemId) const {
  const ItemValue* item = dic_allItem.find(itemId);
  if (!item) return {};
  log_info("이름 : {}", item->imageName);
  return Sprite::load(item->picture());
}

// Does not test whether the slot is empty; Inventory_Slot::SelectMyItem does so before it calls
// this. An index outside the row is ignored, such as -1, or 8 in a row of 8.
void Inventory_Manager::SelectItem(int slotIdx) {
  if (slotIdx < 0 || slotIdx >= std::ssize(slots)) return;
  const bool is_tutorial = PlayCtrl::instance->isPlayTutorial;
  // A second tap on the selected crank would show its tutorial step again.
  if (is_tutorial && slotIdx == selectSlotNum && selectItemId == tutorial_item::kCrank) return;

  const Inventory_Slot& slot = *slots[slotIdx];
  selectSlotNum = slotIdx;
  selectItemId = slot.myItemId;
  slot.cover_with(*selectImage);
  selectImage->show();
  const vec3 place = slot.object().world_position();
  PlayUI::instance->Show_SelectItemName(slot.itemName, place.x, place.y);
  button_detailView->interactable = true;
  log_info("선택한 아이템 : [{}] {}", selectItemId, slot.itemName);
  // What a selected item opens is its view, so its model gets ready meanwhile.
  for (const Ref<Object>& opened :
       {itemViewRoot ? itemViewRoot->child(slot.modelName) : nullptr, detailItemUI}) {
    // Null if there is no root, or no child with the name of the model.
    if (opened) service<Renderer>().foresee(*opened);
  }

  if (is_tutorial && selectItemId == tutorial_item::kCrank) {
    TutorialCtrl::instance->Show_Tutorial(tutorial_step::kUseCrank);
  } else if (is_tutorial && selectItemId == tutorial_item::kWindingKey) {
    TutorialCtrl::instance->Show_Tutorial(tutorial_step::kUseWindingKey);
  }
}

// Clears the selection before it fills the row, since a slot's number says nothing about which
// item it shows afterwards.
void Inventory_Manager::RefreshSlot() {
  selectSlotNum = kNothing;
  button_detailView->interactable = false;
  selectImage->hide();
  fill_row(slots, dic_myItems);
}

// Each clip begins where the other ends, so a repeated one would make the bar jump.

void Inventory_Manager::InventoryShow() {
  // The flag starts false, so a call before the first hide plays nothing.
  if (std::exchange(is_bar_hidden_, false)) anim->play("inventory_unhide");
}

void Inventory_Manager::InventoryHide() {
  if (!std::exchange(is_bar_hidden_, true)) anim->play("inventory_hide");
}

void Inventory_Manager::describe(Fields& fields) {
  REQUIRED(slots);
  REQUIRED(anim);
  REQUIRED(selectImage);
  REQUIRED(effect_getItem);
  REQUIRED(effect_useItem);
  REQUIRED(button_detailView);
  REQUIRED(detailItemObj);
  REQUIRED(detailItemUI);
  REQUIRED(itemViewRoot);
  REQUIRED(txt_itemTitle);
  REQUIRED(txt_itemHint);
  READOUT(viewItem);
  READOUT(selectSlotNum);
  READOUT(selectItemId);
  READOUT(count_getItem);
  OPERATION(Click_ShowItemDetail);
  OPERATION(Click_HideItemDetail);
}

// Compares the strip with the bar because fill_row drops the items that find no slot: with 8 slots
// in the bar and 6 in the strip, the last two of 8 items could not be seen there. A longer strip
// passes.
void Inventory_Manager::check(Problems& problems) const {
  check_row(slots, problems);
  if (!detailItemUI || !itemViewRoot) return;
  const auto strip_slots = detailItemUI->find_all_below<Inventory_Slot>(Among::All);
  if (strip_slots.size() < slots.size()) {
    problems.add(where(), "give the item view's strip as many slots as the bar has");
  }
  for (const auto& model : itemViewRoot->children()) {
    if (model->is_active()) problems.add(where(), model->path() + " must start inactive");
  }
}

REGISTER_COMPONENT(Inventory_Manager);

}  // namespace game
