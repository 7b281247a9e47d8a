#include "device/message_box.h"

#include <SDL.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

namespace device {
namespace {

/// The library shows a box from a process of its own, which would outlive this one.
void end_children() {
  std::error_code unknown;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", unknown)) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != name.npos) continue;
    std::ifstream status(entry.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("PPid:") && std::atoi(line.c_str() + 5) == ::getpid()) {
        ::kill(std::stoi(name), SIGKILL);
      }
    }
  }
}

}  // namespace

// The box is shown from a thread of its own, so that a box that no one closes, as on a display that
// no one watches, does not keep the process for ever: past its time the process ends without it.
void show_error_box(std::string_view title, std::string_view message,
                    std::chrono::seconds at_most) {
  auto shown =
      std::async(std::launch::async, [title = std::string(title), message = std::string(message)] {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
      });
  if (shown.wait_for(at_most) == std::future_status::timeout) {
    end_children();
    std::_Exit(EXIT_FAILURE);
  }
  SDL_Quit();
}

}  // namespace device
