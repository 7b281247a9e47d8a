/*
 * Draws the lettering with the object's world matrix and a white tint, and exposes the fields of
 * both bases.
 */
#include "engine/graphics/text/text_3d.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Text3D);

void Text3D::draw(Painter& painter) const {
  draw_letters(painter, object().world_matrix(), color, kWhite);
}

void Text3D::describe(Fields& fields) {
  Drawable::describe(fields);
  describe_lettering(fields);
  FIELD(color);
}

}  // namespace engine
