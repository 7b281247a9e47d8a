#include "play/hints/search_help.h"

#include "engine/physics/collider_2d.h"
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

void place_mark(Object& mark, const Collider2D& found) {
  const std::vector<vec3> points = found.aim_points();
  mark.set_world_position(points.empty() ? found.object().world_position() : points.front());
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
