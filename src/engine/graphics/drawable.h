// Base of the components that a camera draws.
//
// Within a camera they are drawn by `order`, and equal orders as the scene file lists them. (Under
// a perspective camera, solid models come first.) Drawing never changes the game.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Painter;

class Drawable : public Component {
 public:
  int order = 0;

  /// The painter comes set to this object's space, without a clip.
  virtual void draw(Painter& painter) const = 0;

  // An override of any of these calls this class's too.
  void describe(Fields& fields) override;

 protected:
  void on_enable() override;
  void on_disable() override;
};

}  // namespace engine
