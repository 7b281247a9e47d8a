/*
 * Presents a found item in a window that closes by itself. ShowPopup_GetItem fills and opens it,
 * waits for the opening clip, and then starts HidePopup_GetItem without waiting for it, so whoever
 * awaits the popup goes on while the window is still closing.
 */
#include "play/inventory/get_item_window.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/event_sound.h"
#include "foundation/item_catalogue.h"

namespace game {

Routine GetItemWindow::ShowPopup_GetItem(std::string itemName, std::string itemContents,
                                         std::string imageName) {
  hiding_.stop();  // Or the item before this one would take the window with it.
  back_block->show();
  txt_getItemName->text = itemName;
  txt_getItemContents->text = itemContents;
  img_item->sprite = Sprite::load(kItemPictureFolder + imageName);
  popup_getItem->show();
  anim_getItem->play("anim_getItemWindow_show");
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_getItem);
  co_await anim_getItem->finish();
  // Kept in `hiding_`, so that the next popup can stop it halfway.
  hiding_ = start(HidePopup_GetItem());
}

Routine GetItemWindow::HidePopup_GetItem() {
  anim_getItem->play("anim_getItemWindow_hide");
  co_await anim_getItem->finish();
  // Not before the clip has ended, or the window would vanish at once.
  popup_getItem->hide();
  back_block->hide();
}

void GetItemWindow::describe(Fields& fields) {
  REQUIRED(popup_getItem);
  REQUIRED(back_block);
  REQUIRED(anim_getItem);
  REQUIRED(img_item);
  REQUIRED(txt_getItemName);
  REQUIRED(txt_getItemContents);
}

REGISTER_COMPONENT(GetItemWindow);

}  // namespace game
