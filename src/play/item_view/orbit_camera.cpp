/*
 * Turns touches, the mouse and the wheel into an orbit round the target, and passes taps on the
 * model to press and release. on_update handles zoom and taps, then watches for a drag; one that
 * is long enough sets `isRotation` and empties `buttonDownHitName`, which cancels the pending tap.
 * While `isRotation` holds, on_late_update feeds the movement into two velocities, adds these to
 * the axes and places the camera from them. The velocities outlast the drag, so the camera glides
 * on until they have died down.
 */
#include "play/item_view/orbit_camera.h"

#include <algorithm>
#include <cmath>

#include "device/device.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/pointer.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/inventory.h"

namespace game {
namespace {

constexpr float kDragShareOfScreen = 0.06F;
// Touches move in pixels. At the default sensitivity a move of 30 pixels adds 30 / 15 = 2 to the
// velocity.
constexpr float kTouchPixelsPerUnit = 15;
constexpr float kFullTurn = 360;
/// In degrees a frame. A spin that has slowed down to this moves no pixel any more, and ends, so
/// that the model is not drawn anew for nothing.
constexpr float kSlowestSpin = 1e-3F;

bool is_phone() { return service<device::Device>().is_phone(); }

float clamp_to(vec2 range, float value) { return glm::clamp(value, range.x, range.y); }

}  // namespace

void CameraMotionControls::on_create() { camera = object().get<Camera>(); }

void CameraMotionControls::on_start() {
  cameraFieldOfView = camera->field_of_view;
  // The axis is multiplied by `rotationSpeed` to get the yaw, so the start angle is divided by it:
  // 180 / 0.1 = 1800. `rotationSpeed` must therefore not be 0.
  xRotationAxis = startRotation / rotationSpeed;
  // On a screen 1000 pixels high a drag begins beyond 60 pixels; anything shorter can still be a
  // tap. The height is read only once, here.
  _dragStartDistance = static_cast<float>(service<Screen>().size.y) * kDragShareOfScreen;
}

// Prepares the next opening: yaw 0 and the widest field of view. The pitch of 0 is raised to the
// lower limit by the clamp in on_late_update. `zAxisDistance` keeps its value.
void CameraMotionControls::on_disable() {
  xRotationAxis = yRotationAxis = 0;
  camera->field_of_view = cameraFieldOfView = cameraZoomRangeFOV.y;
  isRotation = false;
}

void CameraMotionControls::on_update() {
  // Stops zoom, taps and new drags while a hint is shown. on_late_update does not ask this, so a
  // spin still dies down behind the hint.
  if (PlayCtrl::instance->isShowHint) return;
  const Input& input = service<Input>();
  zoom(input);

  const bool is_on_button = static_cast<bool>(service<Pointer>().selected());
  // A press or release on a button of the UI belongs to that button and must not reach the model
  // behind it.
  const bool is_tapping = (input.was_pressed() || input.was_released()) && !is_on_button;
  if (is_tapping && Inventory_Manager::instance->is_view_ready()) {
    if (const Ref<Object> hit = pick(input.position())) {
      input.was_pressed() ? press(*hit) : release(*hit);
    }
  }
  if (!isRotation) watch_for_drag(input);
}

void CameraMotionControls::zoom(const Input& input) {
  if (const std::vector<Touch>& touches = input.touches(); touches.size() == 2) {
    buttonDownHitName.clear();
    const vec2 span = touches[0].position - touches[1].position;
    // Takes each finger back by its own movement to get last frame's span. If the fingers go from
    // 100 to 110 pixels apart, the widening is (100 - 110) * 2 = -20, so a field of view of 60
    // becomes 40 and the model looks larger. A pinch changes the field of view in either zoom
    // mode.
    const vec2 span_before = span - (touches[0].delta - touches[1].delta);
    const float widening = (glm::length(span_before) - glm::length(span)) * zoomSensitivity;
    cameraFieldOfView = clamp_to(cameraZoomRangeFOV, cameraFieldOfView + widening);
    camera->field_of_view = cameraFieldOfView;
  }

  if (input.wheel() == 0) return;
  const auto step = [&](float& value, vec2 range, float& velocity) {
    // Wheel up heads for the lower end of the range, which brings the model closer, and wheel down
    // for the upper end.
    const float goal = input.wheel() > 0 ? range.x : range.y;
    const float smooth_time = kFrameTime * zoomSoothness;
    // Speed that is left over from the other direction would carry it the wrong way.
    if ((goal - value) * velocity < 0) velocity = 0;
    value = spring_towards(value, goal, velocity, smooth_time, kFrameTime);
    // Stops the spring at the goal, so it cannot carry the value beyond the end of the range.
    value = input.wheel() > 0 ? std::max(value, goal) : std::min(value, goal);
  };
  if (zoomMode == ZoomMode::CameraFieldOfView) {
    step(cameraFieldOfView, cameraZoomRangeFOV, zoomVelocity);
  } else {
    step(zAxisDistance, cameraZoomRangeZAxis, zoomVelocityZAxis);
  }
  camera->field_of_view = cameraFieldOfView;
}

void CameraMotionControls::watch_for_drag(const Input& input) {
  // On a phone only a lone finger counts as a drag, since two are a pinch. With a pointer the
  // distance is measured afresh each frame and is 0 when nothing is held.
  if (is_phone()) {
    const bool is_alone = input.touches().size() == 1;
    for (const Touch& touch : input.touches()) {
      if (touch.phase == Touch::Phase::Began && is_alone) _startPos = touch.position;
      if (touch.phase == Touch::Phase::Ended) _distance = 0;
      if (touch.phase == Touch::Phase::Moved && is_alone) {
        _distance = glm::distance(touch.position, _startPos);
      }
    }
  } else {
    if (input.was_pressed()) _startPos = input.position();
    _distance = input.is_held() ? glm::distance(input.position(), _startPos) : 0;
  }

  if (_distance > _dragStartDistance) {
    // From here on the press is a drag, so the release that ends it must find no pending part.
    buttonDownHitName.clear();
    isRotation = true;
    _distance = 0;
  }
}

void CameraMotionControls::on_late_update() {
  if (!target) return;
  const Input& input = service<Input>();
  is_phone() ? spin_by_touches(input) : spin_by_pointer(input);

  xRotationAxis += xVelocity;
  // The pitch takes its velocity directly in degrees, while the yaw is scaled by `rotationSpeed`
  // below. The remainder is taken before the clamp, so the limits have the last word.
  yRotationAxis = clamp_to(rotationLimit, std::fmod(yRotationAxis + yVelocity, kFullTurn));
  const quat rotation = from_euler({yRotationAxis, xRotationAxis * rotationSpeed, 0});
  object().set_world_rotation(rotation);
  object().set_world_position(place_at(rotation));

  // The clamp keeps this factor from going negative, which would make a heavily smoothed spin
  // reverse on each frame.
  const float kept = 1 - clamp01(kFrameTime * rotationSmoothing);
  xVelocity *= kept;
  yVelocity *= kept;
  // Scaled to degrees first, like the yaw itself: at a `rotationSpeed` of 0.1 the sideways spin
  // ends below 0.01 units.
  if (std::abs(xVelocity * rotationSpeed) < kSlowestSpin) xVelocity = 0;
  if (std::abs(yVelocity) < kSlowestSpin) yVelocity = 0;
}

// Backs away from the target along the rotated z axis, so the camera faces it from any angle.
// can_reach uses this too, which keeps the content check in step with where the camera really
// goes.
vec3 CameraMotionControls::place_at(quat rotation) const {
  return target->world_position() + rotation * vec3(0, 0, -zAxisDistance);
}

void CameraMotionControls::spin_by_touches(const Input& input) {
  for (const Touch& touch : input.touches()) {
    log_info("Touching at: ({}, {})", touch.position.x, touch.position.y);
    if (touch.phase == Touch::Phase::Began) {
      log_info("Touch phase began at: ({}, {})", touch.position.x, touch.position.y);
    } else if (touch.phase == Touch::Phase::Moved && input.touches().size() == 1 && isRotation) {
      // Needs `isRotation`, so the movement before the drag threshold does not turn the camera. A
      // second finger suspends the turning, and lifting either finger ends it.
      log_info("Touch phase Moved");
      xVelocity += touch.delta.x * rotationSensitivity / kTouchPixelsPerUnit;
      yVelocity -= touch.delta.y * rotationSensitivity / kTouchPixelsPerUnit;
    } else if (touch.phase == Touch::Phase::Ended) {
      log_info("Touch phase Ended");
      isRotation = false;
    }
  }
}

void CameraMotionControls::spin_by_pointer(const Input& input) {
  if (input.is_held() && isRotation) {
    xVelocity += input.axes().x * rotationSensitivity;
    yVelocity -= input.axes().y * rotationSensitivity;
  }
  // Ends the drag but leaves the velocities alone, so the spin runs out by itself.
  if (input.was_released()) isRotation = false;
}

void CameraMotionControls::describe(Fields& fields) {
  FIELD(target);
  FIELD(rotationSpeed);
  FIELD(startRotation);
  FIELD(rotationSmoothing);
  FIELD(rotationSensitivity);
  FIELD(rotationLimit);
  FIELD(zAxisDistance);
  FIELD(zoomMode);
  FIELD(cameraZoomRangeFOV);
  FIELD(cameraZoomRangeZAxis);
  FIELD(zoomSoothness);
  FIELD(zoomSensitivity);
  REQUIRED(particle_useItem);
  REQUIRED(particle_hand);
  REQUIRED(particle_donthand);
  REQUIRED(particle_dust);
  READOUT(cameraFieldOfView);
  READOUT(xRotationAxis);
  READOUT(yRotationAxis);
  READOUT(isRotation);
  OPERATION(ItemViewCameraStop);
}

REGISTER_COMPONENT(CameraMotionControls);

}  // namespace game
