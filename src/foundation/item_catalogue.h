// The catalogue of everything that the player can hold, in the language of the game.
#pragma once

#include "foundation/ordered_map.h"
#include "foundation/prelude.h"

namespace game {

inline constexpr char kItemTable[] = "Data/Item_kor";
inline constexpr char kItemTranslationTable[] = "Data/item_Localization";
inline constexpr char kItemPictureFolder[] = "Image/Item/";

struct ItemValue {
  int id = 0;
  std::string itemName;
  std::string imageName;
  std::string modelName;
  bool isHint1 = false;
  bool isHint2 = false;
  bool isHint3 = false;
  std::string hintText1;  ///< The description.
  std::string hintText2;  ///< This and the next are never translated.
  std::string hintText3;

  std::string picture() const { return kItemPictureFolder + imageName; }
  void describe(Fields& fields);
};

/// Items by their id.
using ItemMap = OrderedMap<int, ItemValue>;

class ItemParser {
 public:
  /// Reads the tables anew at every call. An item without a translation keeps its Korean texts.
  static ItemMap ItemJosnLoad();
};

}  // namespace game
