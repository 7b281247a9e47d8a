// The game's window, and everything that the player and the system tell the game through it.
#pragma once

#include <optional>
#include <string_view>

#include "device/device.h"
#include "device/gl_window.h"
#include "engine/scene/input.h"

union SDL_Event;

namespace device {

class Window {
 public:
  /// On a phone the mouse stands in for a finger. Throws as GlWindow does.
  Window(glm::ivec2 size, Kind kind, GlWindow::Place place = GlWindow::Place::OnScreen);

  /// From the bytes of a WebP file.
  void set_icon(std::string_view picture);
  glm::ivec2 size_in_pixels() const { return window_.size_in_pixels(); }

  /// Passes on all that has happened since the last call.
  void poll(engine::Input& input);
  bool is_minimised() const { return is_minimised_; }
  /// The window was closed, or the process was asked to end.
  bool wants_to_close() const { return wants_to_close_; }

  /// Shows what has been drawn.
  void present();

 private:
  void note(const SDL_Event& event);
  std::optional<engine::InputEvent> as_input(const SDL_Event& event) const;
  engine::InputEvent from_mouse(engine::InputEvent::Kind kind, glm::ivec2 point) const;
  engine::InputEvent from_finger(engine::InputEvent::Kind kind, const SDL_Event& event) const;

  GlWindow window_;
  Kind kind_;
  bool is_minimised_ = false;
  bool wants_to_close_ = false;
};

}  // namespace device
