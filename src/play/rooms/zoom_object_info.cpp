/*
 * Centres a close-up in the world when it is enabled, marks the game as zoomed and passes the
 * object to the HUD; disabling it clears the mark and brings the play interface back.
 */
#include "play/rooms/zoom_object_info.h"

#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "play/events/play_ctrl.h"
#include "play/hud/play_ui.h"

namespace game {

void ZoomObjectInfo::on_enable() {
  object().set_world_position(vec3(0));
  PlayCtrl::instance->isZoomSearch = true;
  start(hand_to_hud());
}

// The zoom mark is set at once, but the HUD may not exist yet, so this part waits frame by frame.
Routine ZoomObjectInfo::hand_to_hud() {
  while (!PlayUI::instance) co_await next_frame();
  PlayUI::instance->Show_ZoomObjectUI(&object());
}

void ZoomObjectInfo::on_disable() {
  if (PlayCtrl::instance) PlayCtrl::instance->isZoomSearch = false;
  // The HUD must exist and also be live before it is asked to show anything.
  if (PlayUI::instance && PlayUI::instance->is_live()) PlayUI::instance->Show_AllPlayUI();
}

void ZoomObjectInfo::describe(Fields& fields) {
  FIELD(isHint);
  FIELD(hintId);
}

void ZoomObjectInfo::check(Problems& problems) const {
  if (object().is_active()) problems.add(where(), object().path() + " must start inactive");
}

REGISTER_COMPONENT(ZoomObjectInfo);

}  // namespace game
