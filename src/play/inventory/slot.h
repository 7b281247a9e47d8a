// One place for an item, in the bar or in the item view's strip, and the smoke that rises over it.
#pragma once

#include "play/inventory/inventory.h"

namespace engine {
class Image;
}

namespace game {

class Inventory_Slot : public Component {
 public:
  void SetItem(const ItemValue& item);
  void EmptySlot();

  /// The button of a slot in the bar.
  void SelectMyItem();
  /// The button of a slot in the strip.
  void SelectMyItem_Inven();

  /// Lays a frame or an effect over this slot.
  void cover_with(Object& mark) const { mark.set_world_position(object().world_position()); }

  void describe(Fields& fields) override;

  int slotIndex = 0;
  Ref<Image> itemImage;

  bool isGet = false;
  int myItemId = kNothing;
  std::string itemName;
  std::string modelName;
  bool isHint1 = false;
  bool isHint2 = false;
  bool isHint3 = false;
  std::string hintText1;
  std::string hintText2;
  std::string hintText3;
};

using SlotRow = std::vector<Ref<Inventory_Slot>>;

/// Shows the items, all but `left_out`, from the first slot on, and empties the other slots.
void fill_row(const SlotRow& row, const ItemMap& items, int left_out = kNothing);
/// Reports a slot whose `slotIndex` is not its place in the row.
void check_row(const SlotRow& row, Problems& problems);

class SlotEffect_GetItmen : public Component {
 public:
  void PlayAnimation();

  void describe(Fields& fields) override;

  Ref<Image> fx_smoke;
  float smokeTime = 1;     ///< Seconds until it has blown away.
  float alphaTime = 0.2F;  ///< Seconds until it hides what is behind it.
};

}  // namespace game
