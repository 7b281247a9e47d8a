/*
 * Hands a mesh and its material to the painter, together with the light of a highlight found by
 * climbing from the object towards the root. It also registers outline_model() as the source named
 * "model".
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/highlight.h"
#include "engine/graphics/model_file.h"
#include "engine/graphics/painter.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"

namespace engine {
namespace {

/// Of the nearest highlight on or above the object that is on.
Color highlight_on(const Object& object) {
  for (const Object* holder = &object; holder; holder = holder->parent().get()) {
    const Ref<Highlight> highlight = holder->get<Highlight>();
    // A highlight that is off gives alpha 0, so the search goes on to the parents.
    if (highlight && highlight->light().a > 0) return highlight->light();
  }
  return Color(0);
}

[[maybe_unused]] const bool kModelIsRegistered = register_object_source("model", outline_model);

}  // namespace

void MeshRenderer::draw(Painter& painter) const {
  painter.draw(mesh, material, highlight_on(object()));
}

void MeshRenderer::describe(Fields& fields) {
  Drawable::describe(fields);
  REQUIRED(mesh);
  FIELD(material);
}

void MeshRenderer::check(Problems& problems) const {
  // Asking for the triangles reads the model's file, or waits for it, if its shapes are not there
  // yet.
  if (mesh && mesh.triangles().empty()) problems.add(where(), mesh.name() + " has no triangles");
}

REGISTER_COMPONENT(MeshRenderer);

}  // namespace engine
