/*
 * Shows and hides the buttons, labels and inventory over the room, and turns presses into calls to
 * the managers behind them. state_search decides the layout: Search_Nomal has the pause button and
 * whatever moves the room allows, Search_Zoom has the close button and perhaps a hint, and in
 * Search_ItemView Show_AllPlayUI does nothing. The Show and Hide pairs for close-ups and event
 * scenes switch between these. With hints the calls run both ways: this class gives Manager_Hint
 * the name of the close-up, and Manager_Hint calls back to set the hint button and its lock.
 */
#include "play/hud/play_ui.h"

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "foundation/event_sound.h"
#include "frontend/localisation/localisation.h"
#include "frontend/menus/main_menu.h"
#include "play/events/play_ctrl.h"
#include "play/hints/search_eye.h"
#include "play/hints/search_help.h"
#include "play/hints/text_hints.h"
#include "play/inventory/inventory.h"
#include "play/rooms/room_direction.h"
#include "play/rooms/room_state.h"
#include "play/rooms/scroll_ctrl.h"
#include "story/cutscenes/cutscene_runner.h"

namespace game {
namespace {

constexpr float kSaveSymbolTime = 1;

/// None for any room but the three.
ROOMTYPE living_room_after(ROOMTYPE room) {
  using enum ROOMTYPE;
  // The three rooms form a ring: 0 leads to 1, 1 to 2, and 2 back to 0.
  if (room == Livingroom_0) return Livingroom_1;
  if (room == Livingroom_1) return Livingroom_2;
  return room == Livingroom_2 ? Livingroom_0 : None;
}

/// Episode 2 has only two of the living rooms, and so no round to make.
bool can_go_round() {
  const Ref<RoomState> house = RoomState::instance;
  return house && living_room_after(house->myRoom) != ROOMTYPE::None &&
         house->root_of(ROOMTYPE::Livingroom_2);
}

/// By value, because the action may bring up a view that binds the button anew.
void perform(std::function<void()> action) {
  if (action) action();
}

}  // namespace

void PlayUI::Click_PauseButton() {
  if (!PlayCtrl::instance->is_searching()) return;
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_selectItem);
  MainMenu_Manager::instance->Show_MenuInPlay();
  ScrollCtrl::instance->Set_ScrollViewActive();
}

void PlayUI::Click_CloseZoomObject() {
  if (!PlayCtrl::instance->is_searching()) return;
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_button_light);
  start(close_zoom_after_this_frame());
}

Routine PlayUI::close_zoom_after_this_frame() {
  // Until the frame ends the close-up stays open and state_search unchanged, so whatever else
  // handles the same tap still finds them so.
  co_await end_of_frame();
  Hide_ZoomObject();
}

void PlayUI::Click_EventSkipButton() {
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_selectItem);
  if (const Ref<TimeLineEventCtrl> cutscenes = TimeLineEventCtrl::instance) {
    // Started on the cutscene component, which therefore runs the fade, rather than on this one.
    // With no cutscene component, the press only makes its sound.
    cutscenes->start(cutscenes->FadeOut());
    PlayCtrl::instance->isSkipEventScene = false;
  }
}

void PlayUI::Click_RotatioRight() { perform(action_direcitonRight); }
void PlayUI::Click_RotationLeft() { perform(action_directionLeft); }
void PlayUI::Click_DirectionBack() { perform(action_directionBack); }

void PlayUI::Click_RightRotation() {
  PlayCtrl& play = *PlayCtrl::instance;
  if (!play.is_searching()) return;
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_button_light);
  const ROOMTYPE next = living_room_after(RoomState::instance->myRoom);
  // The move has to be queued before StartEvents. Outside the three living rooms nothing is queued
  // here.
  if (next != ROOMTYPE::None) play.AddEvent_MoveRoom(next);
  start(play.StartEvents(false));
}

void PlayUI::Click_Hint_SuperEye() {
  // On_SuperEye itself neither checks nor charges, so both happen here: the check before anything
  // is shown, the payment once the marks are out.
  if (!can_search()) return;
  particle_superEye->play();
  Hint_SuperEye::instance->On_SuperEye();
  pay_for_search();
}

void PlayUI::Show_Zoom_Hint() {
  button_zoomLock->hide();
  Manager_Hint::instance->Show_HintZoomData();
}

void PlayUI::Show_AllPlayUI() {
  // An open item view keeps the screen to itself, so the buttons are left as they are.
  if (!PlayCtrl::instance || state_search == UI_State::Search_ItemView) return;
  button_searchEye->show();
  if (state_search == UI_State::Search_Zoom) {
    button_zoomClose->show();
    // Shows the hint button only if this close-up has a hint. It also makes the close-up the
    // current view again, in case an item's hints were looked up in between.
    Manager_Hint::instance->Set_HintZoomData(myZoomObject->name);
  } else {
    button_pause->show();
    Set_MoveButton();
  }
  Inventory_Manager::instance->InventoryShow();
}

void PlayUI::Hide_AllPlayUI() {
  button_zoomHint->hide();
  button_zoomClose->hide();
  button_pause->hide();
  button_searchEye->hide();
  button_eventSkip->hide();
  Hide_AllMoveButton();
  Inventory_Manager::instance->InventoryHide();
}

void PlayUI::Show_EventSceneUI() {
  // The close and move buttons are not touched here.
  button_pause->hide();
  button_searchEye->hide();
  button_zoomHint->hide();
  button_eventSkip->show();
  Inventory_Manager::instance->InventoryHide();
}

void PlayUI::Hide_EventSceneUI() {
  const bool is_in_close_up = state_search == UI_State::Search_Zoom;
  // There the close button stands in the place of the pause button.
  button_pause->set_active(!is_in_close_up);
  button_searchEye->show();
  button_eventSkip->hide();
  Inventory_Manager::instance->InventoryShow();
  PlayCtrl::instance->isSkipEventScene = false;
  // Show_EventSceneUI hid the hint button without regard to the close-up, so Manager_Hint is asked
  // again whether it belongs there.
  if (is_in_close_up) Manager_Hint::instance->Set_HintZoomData(myZoomObject->name);
  if (state_search == UI_State::Search_Nomal) Set_MoveButton();
}

void PlayUI::Set_MoveButton() {
  log_info("Set_MoveButton");
  // With no room set, the side and back buttons are all hidden. The back button serves two flags,
  // isBack and isMove, while the turn button depends on the house and not on myRoom.
  SetActive_RoomDirectton_Side(myRoom && myRoom->isSide);
  SetActive_RoomDirectton_Back(myRoom && (myRoom->isBack || myRoom->isMove));
  button_roomTurn->set_active(can_go_round());
}

void PlayUI::Hide_AllMoveButton() {
  SetActive_RoomDirectton_Side(false);
  SetActive_RoomDirectton_Back(false);
  button_roomTurn->hide();
}

void PlayUI::SetActive_RoomDirectton_Side(bool active) {
  button_leftMove->set_active(active);
  button_rightMove->set_active(active);
}

void PlayUI::SetActive_RoomDirectton_Back(bool active) { button_bakcMove->set_active(active); }

void PlayUI::Show_ZoomObjectUI(Ref<Object> zoomObject) {
  put_away_labels();
  // Marks of the room last for seconds, so without this they would still hang over the close-up.
  Hint_SuperEye::instance->put_away_marks();
  myZoomObject = zoomObject;
  button_pause->hide();
  button_zoomClose->show();
  Hide_AllMoveButton();
  Manager_Hint::instance->Set_HintZoomData(zoomObject->name);
  // Set before Set_ScrollViewActive, as in Hide_ZoomObject, so that the scroll view is updated
  // with the new state already in place.
  state_search = UI_State::Search_Zoom;
  ScrollCtrl::instance->Set_ScrollViewActive();
}

// Changes only the buttons and the scroll view. Hide_ZoomObject is the full way out: it also hides
// the object, resets state_search and brings back the move buttons.
void PlayUI::Hide_ZoomObjectUI() {
  button_pause->show();
  button_zoomClose->hide();
  button_zoomHint->hide();
  ScrollCtrl::instance->Set_ScrollViewActive();
}

void PlayUI::Hide_ZoomObject() {
  // myZoomObject is not cleared and goes on naming the last close-up, so state_search, not this
  // reference, tells whether one is open.
  if (myZoomObject) myZoomObject->hide();
  state_search = UI_State::Search_Nomal;
  Hide_ZoomObjectUI();
  Set_MoveButton();
}

// Manager_Hint::Set_HintZoomData calls this and the next method while it makes a close-up current.
void PlayUI::Set_Zoom_Hint_Active(bool active) { button_zoomHint->set_active(active); }
void PlayUI::Set_Zoom_Lock_Active(bool active) { button_zoomLock->set_active(active); }
void PlayUI::Play_Zoom_Particle() { button_zoomparticle->get<ParticleSystem>()->play(); }

void PlayUI::Show_RoomName(ROOMTYPE room) {
  // The enumerator's own name is the key of the text, so renaming a ROOMTYPE value also changes
  // which entry is looked up.
  text_roomName->text = ui_text(enum_name(room));
  anim_roomText->restart();
}

void PlayUI::Show_SelectItemName(const std::string& name, float x, float y) {
  Object& label = text_itemName->object();
  label.set_world_position({x, y, 0});
  // Setting the world position can leave a local depth when the parent does not lie at zero, so
  // the label is put back into its parent's plane.
  label.position.z = 0;
  text_itemName->text = name;
  label.get<ClipPlayer>()->restart();
  // Lets on_update tell the press that chose the item from a later one. If the item was chosen in
  // frame 500, a press seen in frame 500 leaves the label alone and one in frame 501 puts it away.
  item_name_since_ = stage().frame();
}

// Both labels are put away by jumping to the end of their clips, so those clips must end with the
// text out of sight.
void PlayUI::put_away_labels() {
  anim_roomText->jump_to_end();
  put_away_item_name();
}

void PlayUI::put_away_item_name() { text_itemName->object().get<ClipPlayer>()->jump_to_end(); }

// The label names what has just been chosen; whatever the player touches next, it has been read.
// A quick click may have pressed in the very step that chose it.
void PlayUI::on_update() {
  if (service<Input>().was_pressed() && stage().frame() != item_name_since_) put_away_item_name();
}

Routine PlayUI::Show_SaveSimbol() {
  // Its glow begins anew, also if the last showing was cut short.
  save_symbol->hide();
  save_symbol->show();
  co_await seconds(kSaveSymbolTime);
  save_symbol->hide();
}

// The action callbacks of the three direction buttons are not listed here. While one of them is
// unbound, perform does nothing for its button.
void PlayUI::describe(Fields& fields) {
  READOUT(state_search);
  READOUT(state_privious);
  REQUIRED(button_pause);
  REQUIRED(button_searchEye);
  REQUIRED(button_leftMove);
  REQUIRED(button_rightMove);
  REQUIRED(button_bakcMove);
  REQUIRED(button_roomTurn);
  REQUIRED(button_zoomClose);
  REQUIRED(button_zoomHint);
  REQUIRED(button_zoomLock);
  REQUIRED(button_zoomparticle);
  REQUIRED(button_eventSkip);
  REQUIRED(particle_superEye);
  REQUIRED(text_roomName);
  REQUIRED(anim_roomText);
  REQUIRED(text_itemName);
  REQUIRED(save_symbol);
  READOUT(myRoom);
  READOUT(myZoomObject);
  OPERATION(Click_PauseButton);
  OPERATION(Click_CloseZoomObject);
  OPERATION(Click_EventSkipButton);
  OPERATION(Click_RotatioRight);
  OPERATION(Click_RotationLeft);
  OPERATION(Click_DirectionBack);
  OPERATION(Click_RightRotation);
  OPERATION(Click_Hint_SuperEye);
  OPERATION(Show_Zoom_Hint);
}

REGISTER_COMPONENT(PlayUI);

}  // namespace game
