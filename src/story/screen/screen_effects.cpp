/*
 * Switches two picture-wide effects: the blur image, whose visibility and hold on touches are set
 * together, and the look of the camera.
 */
#include "story/screen/screen_effects.h"

#include "engine/graphics/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/ui/image.h"

namespace game {

void BlurCtrl::Show_Blur(bool active, bool isRaycast) {
  image_blur->object().set_active(active);
  image_blur->takes_touches = isRaycast;
}

void BlurCtrl::describe(Fields& fields) { REQUIRED(image_blur); }

void CameraEffect::MovieOn() { object().get<Camera>()->look = Camera::Look::cutscene; }

void CameraEffect::MovieOff() { object().get<Camera>()->look = Camera::Look::play; }

void CameraEffect::check(Problems& problems) const {
  // MovieOn and MovieOff use the camera without testing for it, so its absence is reported here.
  if (!object().get<Camera>()) problems.add(where(), "this object needs a Camera");
}

REGISTER_COMPONENT(BlurCtrl);
REGISTER_COMPONENT(CameraEffect);

}  // namespace game
