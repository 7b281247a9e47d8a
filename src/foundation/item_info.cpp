// A note that an object may carry about the item that it shows. The game never reads it: what it
// knows about items comes from the catalogue.
#include "engine/graphics/sprite.h"
#include "engine/scene/fields.h"
#include "foundation/prelude.h"

namespace game {

class ItemInfo : public Component {
 public:
  void describe(Fields& fields) override {
    FIELD(id);
    FIELD(itemName);
    FIELD(itemImage);
    FIELD(modelName);
    FIELD(hintText1);
    FIELD(hintText2);
    FIELD(hintText3);
  }

  int id = 0;
  std::string itemName;
  Sprite itemImage;
  std::string modelName;
  std::string hintText1;
  std::string hintText2;
  std::string hintText3;
};

REGISTER_COMPONENT(ItemInfo);

}  // namespace game
