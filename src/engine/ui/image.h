// A picture, or a plain colour, that fills its object's rectangle. It takes touches unless told
// not.
#pragma once

#include "engine/graphics/painter.h"
#include "engine/ui/element.h"

namespace engine {

class Image : public Element {
 public:
  Image() : Element(true) {}

  Sprite sprite;
  /// Left, top, right and bottom, in pixels of the picture: these edges are not stretched.
  vec4 border{0};
  /// Fits the picture inside the rectangle. Without a picture it then draws nothing.
  bool keep_aspect = false;
  float fill = 1;  ///< The share that is drawn, from the left.
  bool is_additive = false;

  /// The opacity of an effect is that of `color`.
  Paint::Effect effect = Paint::Effect::none;
  float effect_amount = 0;  ///< Of smoke and dissolve: from whole at 0 to gone at 1.
  /// Touches follow the mask: a shape takes none, and they pass through the holes that it cuts.
  Paint::Mask mask = Paint::Mask::none;
  /// Touches land only within the ellipse that fills the rectangle, as on a round button, and
  /// pass by its corners.
  bool is_round = false;

  void draw(Painter& painter, const Placement& placement) const override;
  bool is_open_at(vec2 point) const override;
  void describe(Fields& fields) override;

 private:
  void on_enable() override;
  void on_disable() override;
};

}  // namespace engine
