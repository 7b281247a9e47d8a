#include "engine/graphics/renderer.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/foresight.h"
#include "engine/graphics/gl/compositor.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

GLuint bound_framebuffer() {
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  return framebuffer;
}

Bitmap read_back(glm::ivec2 size) {
  const std::ptrdiff_t row = std::ptrdiff_t{4} * size.x;
  Bitmap bitmap{size, std::vector<std::uint8_t>(row * size.y)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  for (auto top = bitmap.bytes.begin(), bottom = bitmap.bytes.end() - row; top < bottom;
       top += row, bottom -= row) {
    std::swap_ranges(top, top + row, bottom);
  }
  return bitmap;
}

}  // namespace

struct Renderer::Backend {
  Backend(std::size_t texture_budget, std::string program_folder)
      : textures(texture_budget), programs(std::move(program_folder)) {}

  /// Pictures that are shown but covered, faded out or off screen are the likeliest of all.
  void look_ahead() {
    std::vector<Sprite> now;
    for (const Run& run : list.runs) {
      if (run.paint.sprite && std::ranges::count(now, run.paint.sprite) == 0) {
        now.push_back(run.paint.sprite);
      }
    }
    if (now == shown && !has_new_hint) return;
    shown = now;
    has_new_hint = false;
    std::ranges::move(foresight.guess(), std::back_inserter(now));
    textures.wish_for(now);
  }

  DrawList list;
  gl::Textures textures;
  gl::ProgramCache programs;
  gl::Compositor compositor{list, textures, programs};
  Foresight foresight;
  std::vector<Sprite> shown;
  bool has_new_hint = true;
};

Renderer::Renderer(std::size_t texture_budget, std::string program_folder)
    : backend_(std::make_unique<Backend>(texture_budget, std::move(program_folder))) {}

Renderer::~Renderer() = default;

void Renderer::get_ready() {
  backend_->list.record_stage();
  for (const Run& run : backend_->list.runs) {
    if (run.paint.sprite) backend_->textures.announce(run.paint.sprite);
  }
}

void Renderer::draw() {
  backend_->list.record_stage();
  if (area({{0, 0}, backend_->list.screen}) == 0) return;
  backend_->compositor.draw(bound_framebuffer(), gl::Compositor::Pace::haste);
  glFlush();
  backend_->look_ahead();
  backend_->textures.end_frame();
}

Bitmap Renderer::capture() {
  const glm::ivec2 size = service<Screen>().size;
  const GLuint before = bound_framebuffer();
  const gl::Target target(size);
  backend_->list.record_stage();
  backend_->compositor.draw(target.framebuffer, gl::Compositor::Pace::leisure);
  Bitmap bitmap = read_back(size);
  backend_->textures.end_frame();
  glBindFramebuffer(GL_FRAMEBUFFER, before);
  return bitmap;
}

void Renderer::foresee(Object& object) {
  backend_->foresight.expect(object);
  backend_->has_new_hint = true;
}

Renderer::Statistics Renderer::statistics() const {
  return {backend_->compositor.draw_calls(), backend_->compositor.screens_filled(),
          backend_->textures.awaited(), backend_->textures.bytes(),
          backend_->textures.is_working_ahead()};
}

}  // namespace engine
