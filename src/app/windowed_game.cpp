/*
 * Opens the game in a window and drives it until the window, the stage or a signal ends it.
 * Construction settles and checks the folders, then runs the first step on a worker while this
 * thread opens the window. After that, run() polls input, pauses while minimised, turns elapsed
 * time into steps and draws. Signals only set a flag that the loop reads, so they too end in the
 * stage's quit().
 */
#include "app/windowed_game.h"

#include <pthread.h>

#include <csignal>
#include <future>
#include <thread>
#include <utility>

#include "app/pacer.h"
#include "device/folders.h"
#include "engine/audio/openal_output.h"
#include "engine/core/log.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/screen.h"
#include "engine/storage/settings.h"

namespace app {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPollWhileMinimised{100};

volatile std::sig_atomic_t is_told_to_quit = 0;

/// Checked before any window opens, so that the player is told even where none can.
const Options& with_usual_folders(Options& options) {
  if (options.resources.empty()) options.resources = {device::shipped_resources_folder()};
  if (options.data.empty()) options.data = device::default_data_folder();
  if (options.services.empty()) options.services = device::default_services_folder();
  if (options.cache.empty()) options.cache = device::default_cache_folder();
  // Unlike the folders above, this replaces whatever the caller gave.
  options.notifier = device::notifier_program();
  Application::expect_startable(options);
  return options;
}

}  // namespace

void quit_on_signals() {
  struct sigaction action {};
  action.sa_handler = [](int /*signal*/) { is_told_to_quit = 1; };
  sigemptyset(&action.sa_mask);
  sigset_t both;
  sigemptyset(&both);
  for (const int signal : {SIGTERM, SIGINT}) {
    sigaction(signal, &action, nullptr);
    sigaddset(&both, signal);
  }
  // A blocked mask is inherited from the parent process. It is lifted only once the handlers are
  // in place, so that a signal already pending sets the flag instead of killing the process.
  pthread_sigmask(SIG_UNBLOCK, &both, nullptr);
}

WindowedGame::WindowedGame(Options options)
    : options_(with_usual_folders(options)), game_(options_, machine_) {
  // The icon is read and the renderer added before the worker starts. Until first_step.get(), this
  // thread then touches only the window and the options.
  const std::string icon = resources().read(kIconFile).value_or("");
  stage().services().emplace<Renderer>(Renderer::kDefaultTextureBudget,
                                       options_.cache + "/programs");

  // Loading the graphics driver takes as long as all the rest, and needs nothing of the stage.
  std::future<void> first_step = std::async(std::launch::async, [this] {
    stage().services().emplace<AudioOutput, OpenAlOutput>();
    machine_.store_page = service<Settings>().text("store_page");
    stage().step();
    service<Renderer>().get_ready();
  });
  // If this throws, the future's destructor waits for the worker before the members it uses are
  // destroyed.
  window_.emplace(options_.size, options_.device);
  window_->set_icon(icon);
  // Also rethrows here whatever the worker threw.
  first_step.get();
  log_info("{} {} keeps its data in {}", device::product_name(), device::product_version(),
           options_.data);
}

void WindowedGame::show_frame(int steps) {
  // Set before the steps, so that they already see a resized window. With no step due, the stage
  // is still drawn.
  service<Screen>().size = window_->size_in_pixels();
  while (steps-- > 0 && !stage().wants_to_quit()) stage().step();
  service<Renderer>().draw();
  window_->present();
}

void WindowedGame::run() {
  Pacer pacer;
  Clock::time_point last_frame = Clock::now();
  Clock::time_point next_frame = last_frame;

  while (!window_->wants_to_close() && !stage().wants_to_quit() && !is_told_to_quit) {
    window_->poll(service<Input>());
    game_.set_paused(window_->is_minimised());
    if (window_->is_minimised()) {
      std::this_thread::sleep_for(kPollWhileMinimised);
      // Keeps the time spent minimised from reaching the pacer as steps owed.
      last_frame = Clock::now();
      continue;
    }

    const Clock::time_point now = Clock::now();
    show_frame(pacer.steps_for(now - std::exchange(last_frame, now)));

    // Where presenting waits for the display, that time has passed already.
    const auto period = Clock::duration(std::chrono::seconds(1)) / machine_.target_frame_rate;
    // Deadlines advance by one period, but a loop that fell far behind does not catch up in a
    // burst. With a period of 16 ms and now at 100, a deadline of 90 becomes 106, while one of 40
    // becomes 100 and brings no wait.
    next_frame = std::max(next_frame, now - period) + period;
    std::this_thread::sleep_until(next_frame);
  }
  stage().quit();
}

}  // namespace app
