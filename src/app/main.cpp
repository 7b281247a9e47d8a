// The game in its window.
#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/windowed_game.h"
#include "device/device.h"
#include "device/message_box.h"

int main(int argc, char** argv) try {
  app::quit_on_signals();
  constexpr glm::ivec2 kWindowSize{1280, 720};

  app::Options options{.seed = std::random_device()(), .size = kWindowSize};
  CLI::App command_line{"A room-escape mystery.", "latchkey"};
  app::add_options(command_line, options);
  CLI11_PARSE(command_line, argc, argv);
  app::WindowedGame(options).run();
} catch (const std::exception& error) {
  // Started from the desktop's menu, the player sees no error stream.
  constexpr std::chrono::seconds kLongestWait{15};
  std::cerr << error.what() << '\n';
  device::show_error_box(device::product_name(), error.what(), kLongestWait);
  return EXIT_FAILURE;
}
