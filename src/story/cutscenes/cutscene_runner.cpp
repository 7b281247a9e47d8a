/*
 * Switches the play screen over to one cutscene object and back again behind a fade.
 * PlayTimeLineEvent() stores the index by which FadeOut() later finds the object to hide, and the
 * two flags let a single closing run at a time. Whoever waits on isPlayTimeLine goes on only when
 * the pictures are gone and the dark pause is over.
 */
#include "story/cutscenes/cutscene_runner.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "play/events/play_ctrl.h"
#include "play/hud/play_ui.h"
#include "story/screen/fade.h"
#include "story/screen/screen_effects.h"

namespace game {

void TimeLineEventCtrl::PlayTimeLineEvent(int eventNum) {
  if (eventNum < 0 || eventNum >= std::ssize(m_myTilelineEvents)) {
    return log_error("{} has no cutscene {}", label(), eventNum);
  }
  // Both fields are set before show(), since showing the object starts its script, and a close
  // requested while isPlayTimeLine is false would be dropped.
  playTimelineNum = eventNum;
  isPlayTimeLine = true;
  m_myTilelineEvents[eventNum]->show();

  PlayCtrl::instance->state = PlayCtrl::STATE::State_DoEvent;
  PlayUI::instance->Show_EventSceneUI();
  PlayUI::instance->button_zoomClose->hide();
  PlayUI::instance->Hide_AllMoveButton();
  timelineUI->show();
  CameraEffect::instance->MovieOn();
}

Routine TimeLineEventCtrl::FadeOut() {
  constexpr float kDarkTime = 0.5F;

  // A second close would flash the screen, and could end the cutscene that follows this one.
  if (is_closing_ || !isPlayTimeLine) co_return;
  // Set ahead of the first wait, so that a second call made during the fade already sees it.
  is_closing_ = true;
  FadeCtrl::instance->FadeOut();
  co_await FadeCtrl::instance->wait_until_idle();

  // Starting the cutscene hid this button; it returns only if the player was zoomed in.
  if (PlayCtrl::instance->isZoomSearch) PlayUI::instance->button_zoomClose->show();
  m_myTilelineEvents[playTimelineNum]->hide();
  timelineUI->hide();
  CameraEffect::instance->MovieOff();
  co_await seconds(kDarkTime);

  // Cleared while the screen is still dark. From here on another cutscene can be closed.
  isPlayTimeLine = is_closing_ = false;
  aniText->text.clear();
  dialogueText->text.clear();
  FadeCtrl::instance->FadeIn();
}

void TimeLineEventCtrl::describe(Fields& fields) {
  FIELD(m_myTilelineEvents);
  REQUIRED(timelineUI);
  REQUIRED(aniText);
  REQUIRED(dialogueText);
  READOUT(isPlayTimeLine);
  READOUT(playTimelineNum);
}

REGISTER_COMPONENT(TimeLineEventCtrl);

}  // namespace game
