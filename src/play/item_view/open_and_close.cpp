// The inventory's way into the item view and out of it.
#include "engine/core/log.h"
#include "engine/graphics/highlight.h"
#include "engine/ui/text.h"
#include "foundation/event_sound.h"
#include "play/events/play_ctrl.h"
#include "play/hints/text_hints.h"
#include "play/hud/play_ui.h"
#include "play/inventory/slot.h"
#include "play/item_view/item_parts.h"
#include "play/item_view/strip.h"
#include "play/rooms/scroll_ctrl.h"
#include "story/screen/screen_effects.h"
#include "story/tutorial/tutorial.h"

namespace game {
namespace {

using State = PlayCtrl::STATE;

/// Until the room takes taps again, so that the one that closed the view does not reach it.
constexpr float kCloseTime = 0.3F;

// The box has two lessons: with the ring in hand the player is told to use it, without it to tap
// the seal. Other items leave the tutorial as it is.
void guide_after_opening(int item, bool has_ring) {
  TutorialCtrl& tutorial = *TutorialCtrl::instance;
  if (item == tutorial_item::kNote) {
    tutorial.Show_Tutorial(tutorial_step::kTurnNote);
    tutorial.effect_memo->is_on = true;
  } else if (item == tutorial_item::kBox && has_ring) {
    tutorial.Show_Tutorial(tutorial_step::kUseRing);
  } else if (item == tutorial_item::kBox) {
    tutorial.Show_Tutorial(tutorial_step::kTapSeal);
    tutorial.effect_lock->is_on = true;
  }
}

void guide_after_closing(int item) {
  TutorialCtrl& tutorial = *TutorialCtrl::instance;
  if (item == tutorial_item::kNote) tutorial.Show_Tutorial(tutorial_step::kFollowNote);
  if (item == tutorial_item::kBox) tutorial.Show_Tutorial(tutorial_step::kFindRing);
}

// Restores the search state that Click_ShowItemDetail put aside in `state_privious`.
// ShowDetailItem does not put one aside.
void bring_hud_back() {
  PlayUI& hud = *PlayUI::instance;
  hud.state_search = hud.state_privious;
  ScrollCtrl::instance->Set_ScrollViewActive();
  hud.Show_AllPlayUI();
}

}  // namespace

// Guards both the close button and the camera's taps on the model, so neither can interfere while
// a pickup is under way. HideDetailItem does not ask it, because the pickup itself has to close
// the view.
bool Inventory_Manager::is_view_ready() const {
  return detailItemObj->is_active() && !is_picking_up();
}

// Opens the view only from a running search and with a slot selected; otherwise the click does
// nothing, not even a sound.
void Inventory_Manager::Click_ShowItemDetail() {
  if (!PlayCtrl::instance->is_searching() || selectSlotNum == kNothing) return;
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_playPopup);
  ShowDetailItem();

  PlayUI& hud = *PlayUI::instance;
  // Puts the old state aside and sets the new one in a single step. The scroll view is then set
  // once more, because the call in ShowDetailItem came before this change.
  hud.state_privious = std::exchange(hud.state_search, PlayUI::UI_State::Search_ItemView);
  ScrollCtrl::instance->Set_ScrollViewActive();
  if (PlayCtrl::instance->isPlayTutorial) {
    guide_after_opening(selectItemId, check_iteminfo(tutorial_item::kRing));
  }
}

// Puts the game in State_ItemView, which outlasts the view itself: Delay_State_Change takes it
// back a moment after the close.
void Inventory_Manager::ShowDetailItem() {
  if (selectSlotNum == kNothing) return;
  const Inventory_Slot& slot = *slots[selectSlotNum];

  BlurCtrl::instance->Show_Blur(true, false);
  detailItemObj->show();
  detailItemUI->show();
  PlayCtrl::instance->state = State::State_ItemView;
  ScrollCtrl::instance->Set_ScrollViewActive();
  PlayUI::instance->Hide_ZoomObjectUI();

  ItemView_Inventory::instance->Hide_This_object(slot.myItemId);
  Manager_Hint::instance->Set_HintData(slot.myItemId);
  // The model is found by name among the children of the root and kept for HideDetailItem to hide.
  // If there is no such child, the view opens with its texts alone.
  viewItem = itemViewRoot->child(slot.modelName);
  if (viewItem) viewItem->show();
  txt_itemTitle->text = slot.itemName;
  txt_itemHint->text = slot.hintText1;
  PlayUI::instance->Hide_AllPlayUI();
  PlayUI::instance->put_away_labels();
}

void Inventory_Manager::Click_HideItemDetail() {
  if (!is_view_ready()) return;
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_button_light);
  HideDetailItem();
  if (PlayCtrl::instance->isPlayTutorial) guide_after_closing(selectItemId);
}

// A second call while the view is closed returns at once, so the HUD, the delayed state change and
// the waiting list are handled once for each opening.
void Inventory_Manager::HideDetailItem() {
  if (!detailItemObj->is_active()) return;
  BlurCtrl::instance->Show_Blur(false, false);
  detailItemObj->hide();
  detailItemUI->hide();
  if (viewItem) viewItem->hide();
  bring_hud_back();
  start(Delay_State_Change(kCloseTime));
  // Comes last because the waiting list may hide the HUD, and bring_hud_back would show it again
  // if it ran later.
  ItemEvent_manager::instance->Play_State_Evnet();
}

// Closes the view and waits as long as Delay_State_Change does before it touches the slots. If the
// view is closed already, the steps after the wait still run.
Routine Inventory_Manager::cHideDetailItem(bool effect) {
  HideDetailItem();
  co_await seconds(kCloseTime);

  if (effect && slotposnum != kNothing) {
    puff_over(slotposnum);
    // Fills the slot only if it is still empty and the player still holds the item, as either may
    // have changed during the waits.
    if (!slots[slotposnum]->isGet && check_iteminfo(_itemValue.id)) {
      slots[slotposnum]->SetItem(_itemValue);
    }
  }
  ScrollCtrl::instance->Set_ScrollViewActive();
  PlayUI& hud = *PlayUI::instance;
  // A list that waited for the close may have hidden the HUD again.
  if (hud.state_search == PlayUI::UI_State::Search_Nomal && !is_bar_hidden_) hud.Set_MoveButton();
}

// Runs beside the caller, so HideDetailItem returns while the state is still State_ItemView.
Routine Inventory_Manager::Delay_State_Change(float delay) {
  co_await seconds(delay);
  if (detailItemObj->is_active()) co_return;  // It has been opened again.

  // A batch sets the state itself as it begins and as it ends, and so does the menu.
  PlayCtrl& play = *PlayCtrl::instance;
  log_info("{}", play.isDoEvent ? "대화 진행" : "서치 진행");
  const State next = play.isDoEvent ? State::State_DoEvent : State::State_Search;
  // Only State_ItemView is replaced, so a state that something else has set during the delay
  // stands. `state_pausePre` gets the same treatment: if it still held State_ItemView, that state
  // could come back after the view has closed.
  if (play.state == State::State_ItemView) play.state = next;
  if (play.state_pausePre == State::State_ItemView) play.state_pausePre = next;
}

void Inventory_Manager::Itemview_getitem(int item_id, bool active) {
  // The routine has to read the earlier handle before this assignment replaces it, or it would
  // wait for itself.
  pickup_in_view_ = start(Event_GetItem(item_id, active));
}

Routine Inventory_Manager::Event_GetItem(int item_id, bool active) {
  // Two pickups at once would choose the same slot.
  if (const Routine earlier = pickup_in_view_; earlier.is_running()) co_await earlier;

  // The steps run strictly in turn: the selected item is used up if `active` is set, the new one
  // is added, and only then does the view close and show the slot's effect.
  if (active) co_await UseSelectItem();
  co_await AddItem(item_id, false);
  co_await cHideDetailItem(true);
  if (PlayCtrl::instance->isPlayTutorial) TutorialCtrl::instance->Show_Tutorial_Last();
}

}  // namespace game
