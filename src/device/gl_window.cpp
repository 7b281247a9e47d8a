#include "device/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string>

#include "device/device.h"

#ifdef __SANITIZE_ADDRESS__
// A graphics driver keeps memory in its globals, which reads as a leak once it is unloaded. With
// no library ever unloaded, the leak check needs no suppressions that could hide a leak of ours.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif

namespace device {
namespace {

[[noreturn]] void fail(std::string_view need, std::string_view reason) {
  throw std::runtime_error(fmt::format("{} needs {} ({}).", product_name(), need, reason));
}

/// Without a display, the library falls back on drivers that show nothing.
bool fell_back_on_nothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

GlWindow::Video::Video(Place place) {
  if (place == Place::OffScreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("a display", SDL_GetError());
  if (fell_back_on_nothing()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fail("a display", "none was found");
  }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Place place, glm::ivec2 size)
    : video_(place), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  window_.reset(SDL_CreateWindow(
      std::string(product_name()).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
      size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) fail("a graphics driver with OpenGL ES 3", SDL_GetError());
}

glm::ivec2 GlWindow::size_in_pixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

}  // namespace device
