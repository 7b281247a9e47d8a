// The game in its window.
#include <CLI/CLI.hpp>

#include <iostream>
#include <random>
#include <thread>

#include "app/application.h"
#include "app/command_line.h"
#include "app/pacer.h"
#include "device/folders.h"
#include "device/this_machine.h"
#include "device/window.h"
#include "engine/audio/openal_output.h"
#include "engine/core/log.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/screen.h"
#include "engine/storage/settings.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kWindowSize{1280, 720};
constexpr std::chrono::milliseconds kPollWhileMinimised{100};

void run_frames(app::Application& game, device::Window& window, const device::Device& machine) {
  Stage& stage = game.stage();
  app::Pacer pacer;
  Clock::time_point last_frame = Clock::now();
  Clock::time_point next_frame = last_frame;

  while (!window.wants_to_close() && !stage.wants_to_quit()) {
    window.poll(service<Input>());
    game.set_paused(window.is_minimised());
    if (window.is_minimised()) {
      std::this_thread::sleep_for(kPollWhileMinimised);
      last_frame = Clock::now();
      continue;
    }

    const Clock::time_point now = Clock::now();
    service<Screen>().size = window.size_in_pixels();
    int steps = pacer.steps_for(now - std::exchange(last_frame, now));
    while (steps-- > 0 && !stage.wants_to_quit()) stage.step();
    service<Renderer>().draw();
    window.present();

    // Where presenting waits for the display, that time has passed already.
    const auto period = Clock::duration(std::chrono::seconds(1)) / machine.target_frame_rate;
    next_frame = std::max(next_frame, now - period) + period;
    std::this_thread::sleep_until(next_frame);
  }
}

void play(app::Options options) {
  if (options.resources.empty()) options.resources = {device::shipped_resources_folder()};
  if (options.data.empty()) options.data = device::default_data_folder();
  if (options.services.empty()) options.services = device::default_services_folder();
  options.notifier = device::notifier_program();

  device::Window window(options.size, options.device);
  device::ThisMachine machine;
  app::Application game(options, machine);
  game.stage().services().emplace<AudioOutput, OpenAlOutput>();
  machine.store_page = service<Settings>().text("store_page");
  window.set_icon(resources().read(app::kIconFile).value_or(""));
  log_info("{} {} keeps its data in {}", device::product_name(), device::product_version(),
           options.data);
  run_frames(game, window, machine);
  game.stage().quit();
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options{.seed = std::random_device()(), .size = kWindowSize};
  CLI::App command_line{"A room-escape mystery.", "latchkey"};
  app::add_options(command_line, options);
  CLI11_PARSE(command_line, argc, argv);

  try {
    play(options);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
