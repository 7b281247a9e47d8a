#include "play/rooms/scroll_ctrl.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "play/events/play_ctrl.h"
#include "play/hud/play_ui.h"
#include "play/rooms/search_ctrl.h"

namespace game {
namespace {

/// A picture that fills the widest screen is no wide view: narrower screens only trim its margins.
constexpr float kWidestScreen = 2040;

/// The width of a view's backdrop, which is its first picture.
float width_of(const Object& view) {
  const auto backdrop = view.find_below<SpriteRenderer>();
  return backdrop ? backdrop->rect().size().x * backdrop->object().scale.x : 0;
}

}  // namespace

void ScrollCtrl::Set_ScrollViewActive() {
  Set_ScrollViewActive(PlayUI::instance->state_search == PlayUI::UI_State::Search_Nomal &&
                       PlayCtrl::instance->state != PlayCtrl::STATE::State_Pause);
}

void ScrollCtrl::Set_ScrollViewActive(bool active) {
  img->takes_touches = active;
  // A drag or a fling that is under way would carry off the close-up that has just been centred.
  scrollRect->set_enabled(active);
}

void ScrollCtrl::fit_to(const Object& view) {
  const float width = width_of(view);
  Object& house = *scrollRect->content;
  house.frame->size.x = width > kWidestScreen ? width : 0;
  house.position.x = 0;
}

void ScrollCtrl::begin_drag() { searchCtrl->isDrag = true; }

void ScrollCtrl::describe(Fields& fields) {
  REQUIRED(searchCtrl);
  REQUIRED(img);
  REQUIRED(scrollRect);
  OPERATION(begin_drag);
}

REGISTER_COMPONENT(ScrollCtrl);

}  // namespace game
