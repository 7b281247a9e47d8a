#include "play/hints/search_help.h"

#include "foundation/game_state.h"
#include "play/events/play_ctrl.h"
#include "story/tutorial/tutorial.h"

namespace game {
namespace {

int price() { return EnergyUseData::instance->useEnergy_searchObject; }

}  // namespace

bool can_search() {
  return PlayCtrl::instance->is_searching() && Manager_Game::instance->IsPossibleUseEnergy(price());
}

void pay_for_search() {
  if (PlayCtrl::instance->isPlayTutorial) return;
  Manager_Game::instance->UseEnergy(AnalysticsCustomEventParam::use_hint_search, price());
}

void hide_tutorial_for_search() {
  if (PlayCtrl::instance->isPlayTutorial) TutorialCtrl::instance->Hide_Tutorial();
}

void resume_tutorial_after_search() {
  if (!PlayCtrl::instance->isPlayTutorial) return;
  TutorialCtrl& tutorial = *TutorialCtrl::instance;
  if (tutorial.tutorialOder == tutorial_step::kFindRing) {
    tutorial.Show_Tutorial(tutorial_step::kFindRing);
  } else if (tutorial.tutorialOder == tutorial_step::kSearch) {
    tutorial.Show_Tutorial(tutorial_step::kTapWhatWasFound);
  }
}

}  // namespace game
