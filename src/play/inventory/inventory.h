// What the player holds in a play scene, the bar that shows it, and the way into the item view.
//
// The bar never holds more items than it has slots. After a refresh it shows the held items in the
// order of their map, which is also the order that a save stores.
#pragma once

#include "engine/graphics/sprite.h"
#include "foundation/item_catalogue.h"

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

namespace game {

class Inventory_Slot;
class SlotEffect_GetItmen;

/// Stands for no item, and for no slot.
inline constexpr int kNothing = -1;

class Inventory_Manager : public Component {
 public:
  static inline Ref<Inventory_Manager> instance;

  // The held items.

  /// Counts the pickup and shows its popup. Without `b_ani` the caller fills slot `slotposnum`.
  Routine AddItem(int itemId, bool b_ani);
  /// Uses the item up, with a puff of smoke over the selected slot.
  Routine UseItem(int itemId);
  /// Uses the selected item up a frame later, with no effect.
  Routine UseSelectItem();
  void DeleteItem(int itemId);
  bool check_iteminfo(int id) const { return dic_myItems.contains(id); }
  /// From a save. An id that the catalogue lacks is logged and skipped.
  void SetLoadItemData(const std::vector<int>& itemIds);
  void Load_MyItemSlot();
  ItemMap& Get_MyItemSlot() { return dic_myItems; }
  /// No picture for an id that the catalogue lacks.
  Sprite UseItemImage(int itemId) const;

  // The bar.

  void SelectItem(int slotIdx);
  /// Ends the visible selection, but keeps `selectItemId`.
  void RefreshSlot();
  void InventoryShow();
  void InventoryHide();

  // The item view. However it closes, a list that waits for that plays exactly once.

  void Click_ShowItemDetail();
  void ShowDetailItem();
  void Click_HideItemDetail();
  void HideDetailItem();
  /// Closes after a pickup or a shortfall. With `effect` the last pickup then appears in its slot.
  Routine cHideDetailItem(bool effect);
  /// Gives the room back to the player after `delay` seconds.
  Routine Delay_State_Change(float delay);
  /// Takes an item out of the viewed one, which `active` uses up.
  void Itemview_getitem(int item_id, bool active);
  bool is_picking_up() const { return pickup_in_view_.is_running(); }
  /// The view is open, and no pickup is about to close it.
  bool is_view_ready() const;

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  ItemMap dic_allItem;
  ItemMap dic_myItems;
  int selectSlotNum = kNothing;
  int selectItemId = kNothing;
  int slotposnum = kNothing;  ///< Of the last pickup.
  ItemValue _itemValue;       ///< The last pickup.
  int count_getItem = 0;      ///< In all games so far.

  std::vector<Ref<Inventory_Slot>> slots;
  Ref<ClipPlayer> anim;
  Ref<Object> selectImage;
  Ref<ClipPlayer> effect_getItem;
  Ref<SlotEffect_GetItmen> effect_useItem;
  Ref<Button> button_detailView;

  Ref<Object> detailItemObj;
  Ref<Object> detailItemUI;
  Ref<Object> itemViewRoot;  ///< One child for each item, named after its model.
  Ref<Object> viewItem;
  Ref<Text> txt_itemTitle;
  Ref<Text> txt_itemHint;

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override;

  void count_pickup();
  int first_empty_slot() const;
  void puff_over(int slot);
  Routine Event_GetItem(int item_id, bool active);

  bool is_bar_hidden_ = false;
  Routine pickup_in_view_;
};

}  // namespace game
