#include "engine/graphics/renderer.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/foresight.h"
#include "engine/graphics/gl/compositor.h"
#include "engine/graphics/model_file.h"
#include "engine/graphics/recording.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// Pictures that were shown a moment ago come back often, as the ring of a tap or the banner of a
/// notice does, though nothing that is hidden may hold them. For this many steps they come right
/// after those below a hint.
constexpr std::int64_t kStepsRecent = 3 * 60;

/// Handing the allocator's spare pages back takes a millisecond or more, so it is done seldom, and
/// beside the frame.
constexpr std::int64_t kFramesBetweenGivingBack = 60;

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
    foresight.release_models();
    std::vector<Sprite> now;
    for (const Run& run : list.runs) {
      if (run.paint.sprite && std::ranges::count(now, run.paint.sprite) == 0) {
        now.push_back(run.paint.sprite);
      }
    }
    const std::int64_t step = stage().frame();
    for (const Sprite& sprite : shown) {
      if (std::ranges::count(now, sprite) == 0) recent.emplace_back(sprite, step);
    }
    std::erase_if(recent, [&](const auto& seen) {
      return step - seen.second > kStepsRecent || std::ranges::count(now, seen.first) > 0;
    });
    if (now == shown && !has_new_hint && !is_reading_models) return;
    shown = now;
    has_new_hint = false;

    const std::vector<Sprite> guessed = foresight.guess();
    const auto hinted = guessed.begin() + static_cast<std::ptrdiff_t>(foresight.hinted());
    now.insert(now.end(), guessed.begin(), hinted);
    for (const auto& [sprite, when] : recent) now.push_back(sprite);
    now.insert(now.end(), hinted, guessed.end());
    textures.wish_for(pictures_of_expected_models(), now);
  }

  // The allocator keeps the pages that are freed in the middle of its heaps, tens of MB of them by
  // the end of an episode. A burst of getting pictures and models ready allocates and frees much on
  // other threads, and leaves some 30 MB free but held at its height, so they are handed back twice
  // as often while one lasts as after it.
  void give_back_memory() {
    ++frames;
    const bool was_busy = std::exchange(is_busy, textures.is_working_ahead() || is_reading_models);
    owes_memory = owes_memory || was_busy;
    const std::int64_t between = kFramesBetweenGivingBack / (is_busy ? 2 : 1);
    if (!owes_memory || frames - last_given_back < between) return;
    if (giving_back.valid() &&
        giving_back.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return;
    }
    owes_memory = false;
    last_given_back = frames;
    giving_back = std::async(std::launch::async, [] { malloc_trim(0); });
  }

  /// Those whose files have been read; the others begin to be.
  std::vector<gl::Textures::Embedded> pictures_of_expected_models() {
    std::vector<gl::Textures::Embedded> pictures;
    is_reading_models = false;
    for (const Mesh& mesh : foresight.expected_models()) {
      mesh.read_ahead();
      is_reading_models = is_reading_models || !mesh.is_read();
      if (!mesh.is_read()) continue;
      for (const Surface& surface : mesh.shape().surfaces) {
        if (surface.picture && std::ranges::count(pictures, surface.picture) == 0) {
          pictures.push_back(surface.picture);
        }
      }
    }
    return pictures;
  }

  DrawList list;
  gl::Textures textures;
  gl::ProgramCache programs;
  gl::Compositor compositor{list, textures, programs};
  Foresight foresight;
  std::vector<Sprite> shown;
  /// No longer shown, with the step when they last were.
  std::vector<std::pair<Sprite, std::int64_t>> recent;
  bool has_new_hint = true;
  bool is_reading_models = false;
  bool is_busy = false;
  bool owes_memory = false;
  std::int64_t frames = 0;
  std::int64_t last_given_back = -kFramesBetweenGivingBack;
  std::future<void> giving_back;
};

Renderer::Renderer(std::size_t texture_budget, std::string program_folder)
    : backend_(std::make_unique<Backend>(texture_budget, std::move(program_folder))) {}

Renderer::~Renderer() = default;

void Renderer::get_ready() {
  // Laying out the texts takes as long as decoding a large picture, so that begins first.
  for (const Sprite& sprite : backend_->foresight.shown()) backend_->textures.announce(sprite);
  record_stage(backend_->list);
  for (const Run& run : backend_->list.runs) {
    if (run.paint.sprite) backend_->textures.announce(run.paint.sprite);
  }
}

void Renderer::draw() {
  record_stage(backend_->list);
  if (area({{0, 0}, backend_->list.screen}) == 0) return;
  backend_->compositor.draw(bound_framebuffer(), gl::Compositor::Pace::haste);
  glFlush();
  backend_->look_ahead();
  backend_->textures.end_frame();
  backend_->give_back_memory();
}

Bitmap Renderer::capture() {
  const glm::ivec2 size = service<Screen>().size;
  const GLuint before = bound_framebuffer();
  const gl::Target target(size);
  record_stage(backend_->list);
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
          backend_->textures.is_working_ahead() || backend_->is_reading_models ||
              backend_->has_new_hint};
}

}  // namespace engine
