// The item view's own row of the held items, from which the player picks one to use on the model.
//
// It shows the inventory's own map, less the item that is being viewed. Every refresh ends the
// selection, so the player picks again after each use.
#pragma once

#include "play/inventory/inventory.h"

namespace game {

class ItemView_Inventory : public Component {
 public:
  /// Which of the inventory's maps Seting_DB_Data is handed.
  static constexpr int kHeldItems = 0;
  static constexpr int kCatalogue = 1;

  static inline Ref<ItemView_Inventory> instance;

  /// The map is shared, not copied.
  void Seting_DB_Data(ItemMap& items, int type);
  /// Leaves the item `check` out.
  void RefreshSlot(int check);
  void Hide_This_object(int id);
  void SelectItem(int slotIdx);
  /// Takes the item out of the strip and the bar.
  void UseItem(int id);
  /// Uses the selected item up, with smoke over its slot.
  void UseItem();

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  const ItemMap* dic_allItem = nullptr;
  ItemMap* dic_myItems = nullptr;
  int selectSlotNum = kNothing;
  int selectItemId = kNothing;
  int hiedItemId = kNothing;  ///< The item that is being viewed.

  std::vector<Ref<Inventory_Slot>> slots;
  Ref<Object> selectImage;
  Ref<Object> Puls_Icon;
  Ref<SlotEffect_GetItmen> effect_getItem;

 private:
  void on_create() override;
};

/// Shows how to turn a model, while the player is still at the front door of episode 1.
class ItemView_InventorySetting : public Component {
 public:
  void describe(Fields& fields) override;

  Ref<Object> guide_itemView;

 private:
  void on_enable() override;
};

}  // namespace game
