/*
 * Moves the tutorial from step to step and keeps the room in line with it. Show_Tutorial raises a
 * step's object in pocus, has TutorialUI lay out the same number and records it in tutorialOder.
 * Hiding a step leaves that number alone, which is how on_late_update can put it up again. The
 * last page sets is_on_last_page_, and from then on neither on_late_update nor step_aside touches
 * the tutorial.
 */
#include "story/tutorial/tutorial.h"

#include "engine/core/log.h"
#include "engine/graphics/highlight.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "frontend/localisation/localisation.h"
#include "frontend/popup.h"
#include "play/events/play_ctrl.h"
#include "play/hints/search_eye.h"
#include "play/inventory/inventory.h"
#include "story/tutorial/spotlight.h"
#include "story/tutorial/tutorial_overlay.h"

namespace game {

using namespace tutorial_step;

void TutorialCtrl::Show_Tutorial(int phaseNum) {
  if (phaseNum == kOffer) {
    // The offer returns before tutorialOder changes, so -1 is never stored there and never used as
    // an index.
    if (PlayCtrl::instance->isTutorialDone) return;
    const Ref self(this);
    return PopupWindow::instance->Show_PopupWindow(
        PopupWindow::PopupType::YESNO, ui_text("popup_tutorialPlay"),
        [self] { self->StartTutorial(); }, [self] { self->CancelTutorial(); });
  }
  // The limit is the number of objects in pocus, not kCount.
  if (phaseNum < 0 || phaseNum >= std::ssize(pocus)) {
    return log_error("{} has no step {}", label(), phaseNum);
  }

  hide_spotlights();
  // Only a step that holds a spotlight blocks taps, and for just as long as the spotlight takes to
  // close in.
  if (pocus[phaseNum]->find_below<MaskPosition>(Among::All)) {
    start(CameraFade(MaskPosition::kZoomTime));
  }
  pocus[phaseNum]->show();
  TutorialUI::instance->Show_UI(phaseNum);
  tutorialOder = phaseNum;
  isShow = true;
}

void TutorialCtrl::Show_Tutorial_Last() {
  hide_spotlights();
  TutorialUI::instance->Show_LastPage();
  PlayCtrl::instance->isPlayTutorial = true;
  is_on_last_page_ = true;
}

void TutorialCtrl::Hide_Tutorial() {
  hide_spotlights();
  TutorialUI::instance->Hide_UI();
  isShow = false;
}

void TutorialCtrl::step_aside() {
  if (PlayCtrl::instance->isPlayTutorial && isShow && !is_on_last_page_) Hide_Tutorial();
}

void TutorialCtrl::StartTutorial() {
  PlayCtrl::instance->isPlayTutorial = true;
  Show_Tutorial(kFirst);
}

void TutorialCtrl::CancelTutorial() { PlayCtrl::instance->SetActiveTutorial(false); }

// Each step locks every button but its own, so one that no longer fits would trap the player.
// Whenever the room waits for a tap, this puts up the step that does fit.
void TutorialCtrl::on_late_update() {
  const Ref<PlayCtrl> play = PlayCtrl::instance;
  if (!play || !play->isPlayTutorial || !play->is_searching() || is_on_last_page_) return;
  if (play->isDoEvent || play->isShowHint || Hint_SuperEye::instance->is_holding_tutorial()) return;

  // With step 11 up and item 4 already selected, step 12 follows at once, since no new selection
  // would come to raise it.
  const bool holds_crank = Inventory_Manager::instance->selectItemId == tutorial_item::kCrank;
  if (tutorialOder == kSelectCrank && holds_crank) {
    Show_Tutorial(kUseCrank);  // It was selected before the step came up.
  } else if (tutorialOder == kBuyHint) {
    Show_Tutorial(kFindRing);  // The item view has closed for want of energy.
  } else if (tutorialOder == kUseRing) {
    Show_Tutorial(kReopenBox);  // Likewise.
  } else if (!isShow) {
    Show_Tutorial(tutorialOder);  // A remark about something else has hidden it.
  }
}

Routine TutorialCtrl::CameraFade(float time) {
  // The block begins once the current frame has ended, so isPlay is still unset for the rest of
  // the frame that raised the step.
  co_await end_of_frame();
  isPlay = true;
  co_await seconds(time);
  isPlay = false;
}

void TutorialCtrl::hide_spotlights() {
  for (const Ref<Object>& focus : pocus) focus->hide();
}

void TutorialCtrl::describe(Fields& fields) {
  REQUIRED(pocus);
  REQUIRED(effect_memo);
  REQUIRED(effect_lock);
  REQUIRED(effect_ring);
  REQUIRED(effect_key);
  READOUT(tutorialOder);
  READOUT(isPlay);
  READOUT(isStay);
  READOUT(isShow);
}

void TutorialCtrl::check(Problems& problems) const {
  // Steps run from 0 to 21, so 22 objects are the least that will do.
  if (pocus.size() < kCount) problems.add(where(), "'pocus' needs an object for every step");
  check_ui_text("popup_tutorialPlay", where(), problems);
}

REGISTER_COMPONENT(TutorialCtrl);

}  // namespace game
