// The camera of the item view. A drag swings it round the model, a pinch or the wheel zooms, and a
// tap goes to the part or the puzzle button that it lands on.
//
// A tap on a part is a press and a release on it with no drag or pinch in between. Only the pitch
// is limited.
#pragma once

#include "engine/graphics/sprite.h"
#include "foundation/prelude.h"

namespace engine {
class Camera;
class Collider3D;
class Input;
class ParticleSystem;
}  // namespace engine

namespace game {

class ItemEvent;

class CameraMotionControls : public Component {
 public:
  enum class ZoomMode { CameraFieldOfView = 0, ZAxisDistance };

  /// Stops the sideways spin.
  void ItemViewCameraStop() { xVelocity = 0; }

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  // Angles are in degrees, and each range is the least value and the greatest.

  Ref<Object> target;
  float rotationSpeed = 0.1F;     ///< Yaw for each unit of `xRotationAxis`.
  float startRotation = 180;      ///< The yaw of the first opening; later ones begin at 0.
  float rotationSmoothing = 2;    ///< How fast a spin dies down.
  float rotationSensitivity = 1;  ///< Spin for each unit of a drag.
  vec2 rotationLimit{5, 80};      ///< Of the pitch.
  float zAxisDistance = 0.45F;    ///< From the target.

  ZoomMode zoomMode = ZoomMode::CameraFieldOfView;  ///< What the wheel changes.
  vec2 cameraZoomRangeFOV{10, 60};
  vec2 cameraZoomRangeZAxis{10, 60};
  float zoomSoothness = 10;   ///< The wheel's smoothing time, in frames.
  float zoomSensitivity = 2;  ///< Field of view for each pixel of a pinch.

  Ref<ParticleSystem> particle_useItem;
  Ref<ParticleSystem> particle_hand;
  Ref<ParticleSystem> particle_donthand;
  Ref<ParticleSystem> particle_dust;

  Ref<Camera> camera;
  float cameraFieldOfView = 0;
  float xVelocity = 0;
  float yVelocity = 0;
  float xRotationAxis = 0;
  float yRotationAxis = 0;  ///< The pitch.
  float zoomVelocity = 0;
  float zoomVelocityZAxis = 0;

  vec2 _startPos{0};              ///< Of the press, in pixels.
  float _distance = 0;            ///< Of the drag so far.
  float _dragStartDistance = 0;   ///< A longer drag turns the camera.
  bool isRotation = false;        ///< It does so now.
  std::string buttonDownHitName;  ///< The part of the pending tap, if any.
  Sprite itemTexture;             ///< Of the last item used.
  vec3 hitpos{0};

 private:
  void on_create() override;
  void on_start() override;
  void on_disable() override;
  void on_update() override;
  void on_late_update() override;

  void zoom(const Input& input);
  void watch_for_drag(const Input& input);
  void spin_by_touches(const Input& input);
  void spin_by_pointer(const Input& input);
  vec3 place_at(quat rotation) const;

  /// What is under that point of the screen, if anything. It notes `hitpos`.
  Ref<Object> pick(vec2 point);
  void press(Object& hit);
  void release(Object& hit);
  void try_item_on(Ref<ItemEvent> part);
  void mark_hit(ParticleSystem& particles) const;

  /// Some angle within the limits shows a piece of `shape` that the rest of the model leaves free.
  bool can_reach(const Collider3D& shape, const Object& model) const;
};

}  // namespace game
