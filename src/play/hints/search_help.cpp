/*
 * Holds the rules that both kinds of search use: whether one may start, what it costs, where a
 * mark lands and how the tutorial steps aside. A caller asks can_search first, hides the tutorial,
 * places its marks through place_mark, and brings the tutorial back when it is done. place_mark
 * tests its candidate points with the same lookup as a tap in the room, so what it picks can be
 * tapped.
 */
#include "play/hints/search_help.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/touch_map.h"
#include "foundation/game_state.h"
#include "play/events/play_ctrl.h"
#include "play/rooms/scroll_ctrl.h"
#include "play/rooms/search_ctrl.h"
#include "story/tutorial/tutorial.h"

namespace game {
namespace {

int price() { return EnergyUseData::instance->useEnergy_searchObject; }

/// How far a mark reaches from its middle at its widest, in units of the room.
constexpr float kMarkReach = 80;
constexpr int kPointsAround = 8;

const SearchCtrl& room_taps() { return *ScrollCtrl::instance->searchCtrl; }

vec2 on_screen(vec3 place) { return room_taps().camera->world_to_screen(place); }

/// A tap there would reach it.
bool reaches_object(vec3 place, const Object& object) {
  // Another object lying on top makes this false, even where the point is inside the right
  // outline.
  return room_taps().touched_at(on_screen(place)).get() == &object;
}

/// Nothing of the interface covers a mark there: a button over it would hide it, and take the tap
/// that the mark asks for.
bool is_clear_of_interface(vec3 place, const TouchMap& interface) {
  const auto is_covered = [&](vec3 point) {
    return is_under_interface(interface, on_screen(point));
  };
  if (is_covered(place)) return false;
  // Eight points 45 degrees apart stand in for the whole rim. Step 2, for example, tests the point
  // 80 units straight above the middle.
  for (int step = 0; step < kPointsAround; ++step) {
    const float angle = glm::two_pi<float>() * static_cast<float>(step) / kPointsAround;
    if (is_covered(place + kMarkReach * vec3(std::cos(angle), std::sin(angle), 0))) return false;
  }
  return true;
}

}  // namespace

bool can_search() {
  // The order matters: the energy test can open the energy page, so it must not run while the
  // player is not free to search.
  return PlayCtrl::instance->is_searching() && Manager_Game::instance->IsPossibleUseEnergy(price());
}

void pay_for_search() {
  if (PlayCtrl::instance->isPlayTutorial) return;
  Manager_Game::instance->UseEnergy(AnalysticsCustomEventParam::use_hint_search, price());
}

void place_mark(Object& mark, const Collider2D& found) {
  const std::vector<vec3> points = found.aim_points();
  const auto reaches = [&](vec3 point) { return reaches_object(point, found.object()); };
  const TouchMap interface;
  const auto clear = [&](vec3 point) {
    return reaches(point) && is_clear_of_interface(point, interface);
  };
  // The first match wins, so the order of aim_points is the order of preference. Failing a clear
  // point, one under the interface will do, then the first point whatever covers it, and with no
  // points at all the object's own position.
  auto place = std::ranges::find_if(points, clear);
  if (place == points.end()) place = std::ranges::find_if(points, reaches);
  if (place == points.end()) place = points.begin();
  mark.set_world_position(place == points.end() ? found.object().world_position() : *place);
}

void hide_tutorial_for_search() {
  if (PlayCtrl::instance->isPlayTutorial) TutorialCtrl::instance->Hide_Tutorial();
}

void resume_tutorial_after_search() {
  if (!PlayCtrl::instance->isPlayTutorial) return;
  TutorialCtrl& tutorial = *TutorialCtrl::instance;
  // The step is read now, not when the tutorial was hidden. Finding the ring is shown again, a
  // search moves on to tapping what was found, and other steps show nothing.
  if (tutorial.tutorialOder == tutorial_step::kFindRing) {
    tutorial.Show_Tutorial(tutorial_step::kFindRing);
  } else if (tutorial.tutorialOder == tutorial_step::kSearch) {
    tutorial.Show_Tutorial(tutorial_step::kTapWhatWasFound);
  }
}

}  // namespace game
