// The root of an interface. It draws the elements on and below its object, parents first, all at
// its own `order` among the sprites of the camera that shows its layer.
//
// An outermost canvas keeps its frame over exactly what that camera sees. One inside another is an
// ordinary object that lifts its part of the tree to another order.
#pragma once

#include "engine/graphics/drawable.h"

namespace engine {

class Camera;

class Canvas : public Drawable {
 public:
  /// The screen is as many units high as this says; its width follows from its shape.
  vec2 reference_resolution{1920, 1080};

  /// Pixels of the screen for each unit.
  float scale_factor() const;
  /// Null unless an orthographic camera shows its layer.
  Ref<Camera> camera() const;

  void draw(Painter& painter) const override;
  void describe(Fields& fields) override;

 private:
  void on_enable() override;
  void on_start() override { cover_view(); }
  void on_late_update() override { cover_view(); }
  void on_disable() override;
  void cover_view();

  bool is_outermost_ = false;
};

}  // namespace engine
