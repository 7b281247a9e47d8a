// Shows a mesh, lit as in a studio, to a perspective camera.
//
// `model: Models/x` in a scene file gives one to each node that has a mesh. Disabling it hides the
// mesh and leaves the object, its children and its collider alone.
#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace engine {

class MeshRenderer : public Drawable {
 public:
  Mesh mesh;
  /// Holds for all the mesh's surfaces. If the model makes some of them glow, `emission` starts as
  /// their colour and lights only those.
  Material material;

  void draw(Painter& painter) const override;
  void describe(Fields& fields) override;
  void check(Problems& problems) const override;
};

}  // namespace engine
