// The popup that presents a found item. It goes by itself, and takes all touches while it is up.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class GetItemWindow : public Component {
 public:
  static inline Ref<GetItemWindow> instance;

  /// Ends when the window begins to go.
  Routine ShowPopup_GetItem(std::string itemName, std::string itemContents, std::string imageName);
  Routine HidePopup_GetItem();

  void describe(Fields& fields) override;

  Ref<Object> popup_getItem;
  Ref<Object> back_block;
  Ref<ClipPlayer> anim_getItem;
  Ref<Image> img_item;
  Ref<Text> txt_getItemName;
  Ref<Text> txt_getItemContents;

 private:
  void on_create() override { claim(instance, this); }

  Routine hiding_;
};

}  // namespace game
