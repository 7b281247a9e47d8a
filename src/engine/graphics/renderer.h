// Draws the stage. It is a service: `service<Renderer>().draw()`.
//
// Nothing touches OpenGL before the first draw, so a stage that is never drawn needs no context.
// From then on the same OpenGL ES 3 context must be current whenever it draws and when it is
// destroyed. The framebuffer needs neither depth nor multisampling.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/graphics/bitmap.h"

namespace engine {

class Object;

class Renderer {
 public:
  static constexpr std::size_t kDefaultTextureBudget = std::size_t{48} << 20;

  /// The budget is in bytes. What one frame shows may exceed it. Compiled programs are kept in the
  /// folder, if one is given, for the next run.
  explicit Renderer(std::size_t texture_budget = kDefaultTextureBudget,
                    std::string program_folder = "");
  ~Renderer();

  /// Sets the texts of the next frame and begins to decode its pictures. It needs no context.
  void get_ready();
  /// Into the framebuffer that is bound, which has the size of the Screen service.
  void draw();
  /// Draws into a framebuffer of its own and reads that back.
  Bitmap capture();

  /// A hint that this object is about to be shown, so that its pictures get ready meanwhile. Those
  /// near what is on screen do so unasked.
  void foresee(Object& object);

  /// Of the last frame.
  struct Statistics {
    int draw_calls = 0;
    float screens_filled = 0;  ///< The area around each flat draw call, summed, in screens.
    int pictures_awaited = 0;  ///< Those that were not ready ahead of need.
    std::size_t texture_bytes = 0;
    /// The next frames will get more pictures ready, also for a hint that came since.
    bool is_working_ahead = false;
  };
  Statistics statistics() const;

 private:
  struct Backend;

  std::unique_ptr<Backend> backend_;
};

}  // namespace engine
