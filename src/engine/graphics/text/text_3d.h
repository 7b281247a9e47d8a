// A text in the world: on a model, where `size` is in metres, or on a picture of a room.
//
// It lies in its object's x-y plane and reads from the side of negative z. It wraps only if the
// object has a frame.
#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/text/lettering.h"

namespace engine {

class Text3D : public Drawable, public Lettering {
 public:
  Color color = kWhite;

  void draw(Painter& painter) const override;
  void describe(Fields& fields) override;

 private:
  Rect box() const override { return object().rect(); }
};

}  // namespace engine
