/*
 * Turns SDL's events into the game's input. poll() empties SDL's queue and gives each event first
 * to note(), which keeps the minimised and closing flags, and then to as_input(), which returns an
 * input event or nothing. Mouse and finger positions both come out in pixels from the bottom left.
 */
#include "device/window.h"

#include <SDL.h>
#include <webp/decode.h>

#include <limits>

#include "engine/core/log.h"

namespace device {
namespace {

using engine::InputEvent;
using engine::vec2;

constexpr glm::ivec2 kSmallest{480, 270};
// Real touches get ids below this one in from_finger(), so the mouse never shares an id with them.
constexpr int kMouseAsFinger = std::numeric_limits<int>::max();

}  // namespace

Window::Window(glm::ivec2 size, Kind kind, GlWindow::Place place)
    : window_(place, size), kind_(kind) {
  // Touches arrive as touches only, and the click that brings the window forward counts.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetWindowMinimumSize(window_.handle(), kSmallest.x, kSmallest.y);
  SDL_StopTextInput();
  SDL_GL_SetSwapInterval(1);
}

void Window::set_icon(std::string_view picture) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> pixels(
      WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(picture.data()), picture.size(), &width,
                     &height),
      WebPFree);
  if (!pixels) return engine::log_warning("the window's icon is not a picture");
  // The surface borrows the pixels instead of copying them; declared after them, it is freed
  // first.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window_.handle(), icon.get());
}

void Window::poll(engine::Input& input) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    note(event);
    if (const std::optional<InputEvent> action = as_input(event)) input.post(*action);
  }
}

void Window::present() { SDL_GL_SwapWindow(window_.handle()); }

void Window::note(const SDL_Event& event) {
  if (event.type == SDL_QUIT) wants_to_close_ = true;
  if (event.type != SDL_WINDOWEVENT) return;
  const auto change = event.window.event;
  if (change == SDL_WINDOWEVENT_MINIMIZED) is_minimised_ = true;
  if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) {
    is_minimised_ = false;
  }
}

std::optional<InputEvent> Window::as_input(const SDL_Event& event) const {
  using enum InputEvent::Kind;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // A finger does not hover, so on a phone a motion counts only while the left button is down.
      if (kind_ == Kind::Phone && !(event.motion.state & SDL_BUTTON_LMASK)) return {};
      return from_mouse(Move, {event.motion.x, event.motion.y});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      return from_mouse(event.type == SDL_MOUSEBUTTONDOWN ? Press : Release,
                        {event.button.x, event.button.y});
    case SDL_MOUSEWHEEL:
      return InputEvent{.kind = Wheel, .notches = event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return from_finger(Press, event);
    case SDL_FINGERMOTION:
      return from_finger(Move, event);
    case SDL_FINGERUP:
      return from_finger(Release, event);
    case SDL_KEYUP:
      if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) return {};
      return InputEvent{.kind = Back};
    default:
      return {};
  }
}

// The system counts in the window's own points from the top; the game in pixels from the bottom.
InputEvent Window::from_mouse(InputEvent::Kind kind, glm::ivec2 point) const {
  glm::ivec2 points;
  SDL_GetWindowSize(window_.handle(), &points.x, &points.y);
  // In a window of 1280 by 720 points and 2560 by 1440 pixels, the lowest left point (0, 719)
  // becomes (0, 0), its middle (0.5, 0.5), and the result (1, 1).
  const vec2 middle = vec2(point.x, points.y - 1 - point.y) + 0.5F;
  return {kind, middle * (vec2(size_in_pixels()) / vec2(points)),
          kind_ == Kind::Phone ? kMouseAsFinger : InputEvent::kMouse};
}

InputEvent Window::from_finger(InputEvent::Kind kind, const SDL_Event& event) const {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // SDL gives touches as fractions from the top left: (0.25, 0.25) of 1000 by 800 pixels becomes
  // (250, 600). The id is made unsigned first, since a negative one would leave a negative
  // remainder.
  return {kind, vec2(touch.x, 1 - touch.y) * vec2(size_in_pixels()),
          static_cast<int>(static_cast<std::uint64_t>(touch.fingerId) % kMouseAsFinger)};
}

}  // namespace device
