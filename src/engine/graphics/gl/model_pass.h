// Draws meshes: the solid surfaces, then those that let light through, in their order.
#pragma once

#include <map>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/gl/program_cache.h"
#include "engine/graphics/gl/textures.h"

namespace engine::gl {

class ModelPass {
 public:
  ModelPass(Textures& textures, const ProgramCache& cache) : textures_(textures), cache_(cache) {}

  /// Into a framebuffer with depth. Returns the number of calls that it took.
  int draw(const View& view);

 private:
  /// Without `shows_both_sides`, triangles seen from behind are passed over before they cost much.
  /// Without a graphics card, every other triangle costs the same whether it shows or not.
  void draw(const MeshDraw& mesh, const Surface& surface, const mat4& projection,
            bool shows_both_sides);
  const Program& program_for(bool has_picture, bool is_lit);

  Textures& textures_;
  const ProgramCache& cache_;
  std::map<std::pair<bool, bool>, Program> programs_;
};

}  // namespace engine::gl
