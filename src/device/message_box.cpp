#include "device/message_box.h"

#include <SDL.h>

#include <cstdlib>
#include <future>
#include <string>

namespace device {

// The box runs on a thread of its own, so that a box that no one closes, as on a display that no
// one watches, does not keep the process for ever: past its time the process ends without it.
void show_error_box(std::string_view title, std::string_view message,
                    std::chrono::seconds at_most) {
  auto shown =
      std::async(std::launch::async, [title = std::string(title), message = std::string(message)] {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
      });
  if (shown.wait_for(at_most) == std::future_status::timeout) std::_Exit(EXIT_FAILURE);
  SDL_Quit();
}

}  // namespace device
