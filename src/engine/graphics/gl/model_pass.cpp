/*
 * Draws a view's meshes in two sweeps, solid surfaces first and blended ones after, straight from
 * vertices in memory. The public draw() sorts surfaces by is_transparent() and sets blending and
 * depth writes for each sweep; the private one prepares picture, winding and uniforms for one
 * surface and issues its call. Pictures come from textures_, programs from program_for(). Blended
 * surfaces are not sorted by distance: they overlap in the order of the view's meshes.
 */
#include "engine/graphics/gl/model_pass.h"

#include <glm/exponential.hpp>

#include <algorithm>

#include "engine/graphics/gl/shaders.h"

namespace engine::gl {
namespace {

// The material wins over the surface: its opaque texture makes a surface marked transparent count
// as solid, just as color_of() then leaves the surface's colour out.
bool is_transparent(const Material& material, const Surface& surface) {
  if (material.color.a < 1) return true;
  return material.texture ? !material.texture.is_opaque() : surface.is_transparent;
}

/// Then what lies behind its nearer side shows through: its far side, from within.
bool is_see_through(const MeshDraw& mesh) {
  return std::ranges::any_of(mesh.shape->surfaces, [&](const Surface& surface) {
    return is_transparent(mesh.material, surface);
  });
}

/// As a painter picks it. A picture given by the material replaces the model's colour too.
Color color_of(const Material& material, const Surface& surface) {
  constexpr float kGamma = 2.2F;
  if (material.texture) return material.color;
  // The power brings a linear colour to the gamma scale of the material's: 0.5 becomes about 0.73.
  return material.color * Color(glm::pow(vec3(surface.color), vec3(1 / kGamma)),
                                surface.is_transparent ? surface.color.a : 1);
}

/// A model's v runs downwards, a material's offset upwards.
vec4 tiling_of(const Material& material) {
  const vec2 scale = material.texture_scale;
  // Flipping v, scaling, offsetting and flipping back gives 1 - ((1 - v) * s + o), which is v * s
  // + (1 - s - o). With s = 2 and o = 0.25, the offset is -1.25.
  return {scale, material.texture_offset.x, 1 - scale.y - material.texture_offset.y};
}

/// Turns normals as `m` turns surfaces. Unlike an inverse it survives a scale of 0.
mat4 cofactors(const mat4& m) {
  const vec3 x = m[0];
  const vec3 y = m[1];
  const vec3 z = m[2];
  // This is the inverse transpose times the determinant, so lengths are off until the shader
  // normalises. Under a scale of (1, 1, 0), x and y still yield the normal (0, 0, 1).
  return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
}

}  // namespace

int ModelPass::draw(const View& view) {
  for (const MeshDraw& mesh : view.meshes) {
    for (const Surface& surface : mesh.shape->surfaces) {
      // Requests the decodings before the first of() below has to wait for one.
      if (surface.picture && !mesh.material.texture) textures_.announce(surface.picture);
    }
  }

  int calls = 0;
  for (const bool transparent : {false, true}) {
    set_enabled(GL_BLEND, transparent);
    // Blended surfaces are not written to depth, or they would hide those drawn after them that
    // lie behind.
    glDepthMask(!transparent);
    for (const MeshDraw& mesh : view.meshes) {
      const bool shows_its_inside = !mesh.shape->is_closed || is_see_through(mesh);
      for (const Surface& surface : mesh.shape->surfaces) {
        if (is_transparent(mesh.material, surface) != transparent || surface.indices.empty())
          continue;
        draw(mesh, surface, view.projection, surface.is_two_sided && shows_its_inside);
        ++calls;
      }
    }
  }
  glDisable(GL_CULL_FACE);
  return calls;
}

void ModelPass::draw(const MeshDraw& mesh, const Surface& surface, const mat4& projection,
                     bool shows_both_sides) {
  const Material& material = mesh.material;
  Texture* picture = material.texture  ? &textures_.of(material.texture)
                     : surface.picture ? &textures_.of(surface.picture)
                                       : nullptr;
  if (picture) picture->bind({.is_shrunk = true, .repeats = true});

  // Mirroring reverses the winding, which both culling and gl_FrontFacing go by, and turns the
  // cofactors' normals inwards; hence the -1 below.
  const bool is_mirrored = glm::determinant(glm::mat3(mesh.to_view)) < 0;
  glFrontFace(is_mirrored ? GL_CW : GL_CCW);
  set_enabled(GL_CULL_FACE, !shows_both_sides);

  const Program& program = program_for(picture != nullptr, material.is_lit);
  program.use();
  program.set("projection", projection);
  program.set("to_view", mesh.to_view);
  program.set("normal_to_view", cofactors(mesh.to_view) * (is_mirrored ? -1.0F : 1.0F));
  program.set("tiling", tiling_of(material));
  program.set("color", premultiplied(color_of(material, surface)));
  program.set("finish", vec2(surface.metalness, surface.roughness));
  program.set("emission", material.emits && surface.takes_emission ? material.emission : kBlack);
  program.set("highlight", mesh.highlight);

  // These pointers and the indices are read from memory during the draw call, so no buffer or
  // vertex array object may be bound.
  feed(0, surface.vertices.data(), &Surface::Vertex::position);
  feed(1, surface.vertices.data(), &Surface::Vertex::normal);
  feed(2, surface.vertices.data(), &Surface::Vertex::uv);
  glDrawRangeElements(GL_TRIANGLES, 0, surface.vertices.size() - 1,
                      static_cast<GLsizei>(surface.indices.size()), GL_UNSIGNED_INT,
                      surface.indices.data());
}

const Program& ModelPass::program_for(bool has_picture, bool is_lit) {
  const std::string switches =
      std::string(has_picture ? "#define PICTURE\n" : "") + (is_lit ? "#define LIT\n" : "");
  // The arguments build a Program only if the key is new. Map nodes stay in place, so the
  // reference outlives later insertions.
  return programs_
      .try_emplace({has_picture, is_lit}, switches, kModelVertexShader, kModelFragmentShader,
                   &cache_)
      .first->second;
}

}  // namespace engine::gl
