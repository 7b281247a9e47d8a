/*
 * Centres the camera's viewport in the screen at a chosen aspect ratio. follow_screen refits only
 * when the size differs from screen_size_, which fit records, so the shape set by Resolution
 * survives the updates in between.
 */
#include "story/screen/camera_resolution.h"

#include "engine/graphics/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace game {
namespace {

constexpr float kNarrow = 16.0F / 9;
constexpr float kWide = 17.0F / 9;
constexpr float kWidest = 20.0F / 9;
constexpr float kWideFrom = 1.77F;  // A 16:9 screen is just above this, and counts as wide.

}  // namespace

void CameraResolution::Resolution() { fit(kWidest); }

void CameraResolution::follow_screen() {
  const vec2 size = service<Screen>().size;
  if (size != screen_size_) fit(size.x / size.y < kWideFrom ? kNarrow : kWide);
}

void CameraResolution::fit(float aspect) {
  screen_size_ = service<Screen>().size;
  // On a 2000 by 1000 screen, 17:9 gives an excess of 0.944: the picture takes that share of the
  // width and all of the height, from x = 0.028 to 0.972.
  const float excess = aspect * screen_size_.y / screen_size_.x;
  const vec2 share = glm::min(vec2(excess, 1 / excess), 1.0F);
  object().get<Camera>()->viewport = {(1.0F - share) / 2.0F, (1.0F + share) / 2.0F};
}

void CameraResolution::describe(Fields& fields) {
  FIELD(onPreCull);
  OPERATION(Resolution);
}

REGISTER_COMPONENT(CameraResolution);

}  // namespace game
