// Shows a picture centred on its object, at 100 pixels to the unit.
#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/painter.h"

namespace engine {

class SpriteRenderer : public Drawable {
 public:
  Sprite sprite;  ///< Without one, nothing is drawn.
  Color color = kWhite;
  bool is_additive = false;
  Paint::Mask mask = Paint::Mask::none;

  /// What the picture covers, in the object's own space.
  Rect rect() const;

  void draw(Painter& painter) const override;
  void describe(Fields& fields) override;
};

}  // namespace engine
