// Base of what a canvas draws in an object's rectangle, and of what a touch can land on.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Painter;
struct Placement;

class Element : public Component {
 public:
  Color color = kWhite;
  /// Whether it stops a touch, however transparent it is.
  bool takes_touches;

  /// The painter comes set to the placement's space and clip.
  virtual void draw(Painter& painter, const Placement& placement) const = 0;
  /// True where it lets a touch pass although the world point is within its rectangle.
  virtual bool is_open_at(vec2 /*point*/) const { return false; }

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

 protected:
  explicit Element(bool takes_touches_at_first) : takes_touches(takes_touches_at_first) {}
};

}  // namespace engine
