// A window of the system with an OpenGL ES 3 context, current for as long as it lives.
#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Window;

namespace device {

class GlWindow {
 public:
  /// An off-screen one needs no display; it serves tests and tools, and keeps its size.
  enum class Place { OnScreen, OffScreen };

  /// The connection to the display. Making the first one changes the locale of the whole process
  /// for a moment; whoever holds one can open a window while other threads are at work.
  struct Video {
    explicit Video(Place place);
    Video(const Video&) = delete;
    ~Video();
  };

  /// Throws std::runtime_error with a sentence for the player if there is no display or no GL.
  GlWindow(Place place, glm::ivec2 size);

  SDL_Window* handle() const { return window_.get(); }
  /// Of the picture, which on a dense display is larger than the window.
  glm::ivec2 size_in_pixels() const;

 private:
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace device
