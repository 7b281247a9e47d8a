/*
 * Fills in the one dialog, opens it, and carries a tap on either button through to its callback.
 * Both ways of showing it set the labels, tints and symbols first and meet in open(); both buttons
 * meet in answer(), which closes the dialog before it calls back. Closing hides the window at
 * once, but isShow and the block on the room last until a routine lifts them at the end of the
 * frame. That routine gives way if the window is active again by then.
 */
#include "frontend/popup.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "frontend/localisation/localisation.h"
#include "play/events/play_ctrl.h"

namespace game {
namespace {

void tint(Button& button, Color color) { button.object().get<Image>()->color = color; }

// Both tests are needed: SceneCtrl sets playState to Play before it loads the episode's scene, so
// the state alone does not prove that a PlayCtrl exists.
void block_room(bool is_blocked) {
  const bool is_in_play = Manager_Game::instance->playState == Manager_Game::PlayState::Play;
  if (is_in_play && PlayCtrl::instance) PlayCtrl::instance->IgnoreSerchArea(is_blocked);
}

}  // namespace

void PopupWindow::Show_PopupWindow(PopupType type, const std::string& contents,
                                   OkClickEvent okCallback, NoClickEvent noCallback) {
  // Callbacks of a dialog that is being replaced are overwritten here without being run, so an
  // earlier question can go unanswered.
  myPopupType = type;
  m_okclickEvnet = std::move(okCallback);
  m_noclickEvnet = std::move(noCallback);

  // Everything below is set for both types, so nothing lingers from the last showing. YESNO gives
  // two buttons and the question symbol; OK gives one white button and the notice symbol.
  const bool is_question = type == PopupType::YESNO;
  text_button_ok->text = ui_text(is_question ? "button_yes" : "button_confirm");
  text_button_cancel->text = ui_text("button_no");
  tint(*button_ok, is_question ? color_button_yes : kWhite);
  tint(*button_cancel, color_button_no);
  button_cancel->object().set_active(is_question);
  simbol_yesno->set_active(is_question);
  simbol_notice->set_active(!is_question);

  open(contents);
  block_room(true);
}

void PopupWindow::Show_PopupWindw_EventAd() {
  text_button_ok->text = ui_text("button_confirm");
  tint(*button_ok, color_button_yes);
  button_ok->object().show();
  button_cancel->object().hide();
  simbol_yesno->show();
  simbol_notice->hide();
  open(ui_text("Ad_count"));
}

// After this returns, isShow is still true and the room still blocked; only the window and the
// callbacks are gone.
void PopupWindow::Close_PopupWindow() {
  popupWindow->hide();
  m_okclickEvnet = nullptr;
  m_noclickEvnet = nullptr;
  start(release_after_this_frame());
}

void PopupWindow::Init() {
  // Merely hiding an open dialog would leave the room blocked for good.
  if (isShow) Close_PopupWindow();
  // Runs even when isShow is false, which covers a window that the scene has active from the
  // start.
  popupWindow->hide();
}

void PopupWindow::open(const std::string& contents) {
  isShow = true;
  text_popup->text = contents;
  popupWindow->show();
  // Restarted rather than merely played, so that a dialog which replaces an open one comes in from
  // the beginning too.
  popupWindow->get<ClipPlayer>()->restart();
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_playPopup);
}

// Takes the callback by value on purpose: closing sets both members to null, so a reference to one
// of them would be empty by the time it is called.
void PopupWindow::answer(std::function<void()> callback) {
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_button_light);
  // Closed first, so that an answer which has something to tell, such as a failure, stays open.
  Close_PopupWindow();
  // An empty callback is normal, as with the "No" of ask_player. One that opens the dialog again
  // does so within this frame, so the pending release finds the window active and leaves isShow
  // and the block alone.
  if (callback) callback();
}

Routine PopupWindow::release_after_this_frame() {
  co_await end_of_frame();
  if (popupWindow->is_active()) co_return;  // It has been opened again.
  isShow = false;
  block_room(false);
}

void PopupWindow::describe(Fields& fields) {
  REQUIRED(popupWindow);
  REQUIRED(text_popup);
  REQUIRED(button_ok);
  REQUIRED(button_cancel);
  REQUIRED(text_button_ok);
  REQUIRED(text_button_cancel);
  FIELD(color_button_yes);
  FIELD(color_button_no);
  REQUIRED(simbol_yesno);
  REQUIRED(simbol_notice);
  READOUT(myPopupType);
  READOUT(isShow);
  OPERATION(Click_Ok);
  OPERATION(Click_Cancel);
  OPERATION(Close_PopupWindow);
  OPERATION(Show_PopupWindw_EventAd);
}

// Covers what open() and tint() use without testing: the clip on the window and the image on each
// button. References that are not set are passed over here.
void PopupWindow::check(Problems& problems) const {
  if (popupWindow && !popupWindow->get<ClipPlayer>()) {
    problems.add(where(), "popupWindow needs a ClipPlayer");
  }
  for (const Ref<Button>& button : {button_ok, button_cancel}) {
    if (button && !button->object().get<Image>()) problems.add(button->where(), "needs an Image");
  }
}

void tell_player(std::string_view key) {
  PopupWindow::instance->Show_PopupWindow(PopupWindow::PopupType::OK, ui_text(key));
}

void ask_player(std::string_view key, PopupWindow::OkClickEvent on_yes) {
  PopupWindow::instance->Show_PopupWindow(PopupWindow::PopupType::YESNO, ui_text(key),
                                          std::move(on_yes));
}

REGISTER_COMPONENT(PopupWindow);

}  // namespace game
