// Plays the shipped content with real drawing, and sets its figures against a floor that it
// measures in the same run: see docs/performance.md.
#include <CLI/CLI.hpp>
#include <malloc.h>

#include <filesystem>
#include <iostream>

#include "bench/report.h"
#include "bench/screens.h"
#include "engine/core/log.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace {

namespace fs = std::filesystem;
using namespace bench;
using engine::Stage;
using playtest::Playtest;

// Each round adds one heap and one memory figure, so growth from visit to visit shows.
constexpr int kRounds = 20;
constexpr double kMegabyte = 1 << 20;

// The path is joined to its neighbours by the compiler, so the macro has to be a string literal.
constexpr const char* kToTheEpisodes = "include " LATCHKEY_PLAYTHROUGHS "/parts/launch.play";
constexpr const char* kIntoTheEpisode = "tap episode_1/~continue \n until scene Play_EP1 \n talk";
constexpr const char* kBackToTheTitle = R"(
  tap button_pause
  settle
  tap tab_title
  settle
  tap popup_ok
  until scene Title
)";

/// Leaves in `late_save` the data folder as it was in the last view of episode 1 that had a save.
void play_through(const std::string& script, Frames& frames, const fs::path& late_save) {
  Playtest game;
  std::string view;
  // The stage advances through frames.take_step, so this hook has to call it, and call it first:
  // the view is compared as it is after the step.
  game.take_step = [&](Stage& stage) {
    frames.take_step(stage);
    const std::string before = std::exchange(view, open_view());
    // Copies when the view changes, not at every step. The file check skips views before the first
    // save, and the scene check keeps other scenes out.
    if (view != before && fs::exists(game.options.data + "/Episode1/AutoSave_PlayData.json") &&
        stage.scene_name() == "Play_EP1") {
      // A later copy overwrites the earlier one file by file, so the last one stays.
      fs::copy(game.options.data, late_save,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
  };
  game.launch();
  playtest::Script(game, std::cerr).run_file(script);
  // Quitting comes before the check, so that errors logged on the way out count too.
  game.quit();
  playtest::fail_on_logged_errors();
}

// A load lasts from the step that begins to read the episode to the end of its first frame.
void go_in_and_out(const fs::path& late_save, Results& results) {
  Playtest game;
  game.options.data = late_save;
  Frames frames;
  game.take_step = [&](Stage& stage) {
    frames.take_step(stage);
    // Other steps need nothing more. Once a load is under way, the loop below runs it to its end
    // without drawing or waiting between steps.
    if (stage.scene_name() != "Loading" || !stage.is_loading()) return;
    const Clock::time_point start = Clock::now();
    while (stage.is_loading()) stage.step();
    draw_frame();
    // Asked after the load, when the scene is the one that was loaded; the way back to the title
    // is not counted.
    if (stage.scene_name() == "Play_EP1") results.episode_load_ms.add(milliseconds_since(start));
  };

  game.launch();
  game.run(kToTheEpisodes);
  for (int round = 0; round < kRounds; ++round) {
    game.run(kIntoTheEpisode);
    game.run(kBackToTheTitle);
    // Returns to where the round began, so the next one can start the same way.
    game.run(kToTheEpisodes);
    const struct mallinfo2 heap = mallinfo2();
    // Bytes in use in the heap plus those in blocks mapped on their own. Freed memory that the
    // allocator keeps appears in the resident size below, but not here.
    results.heap_mb_by_round.push_back(static_cast<double>(heap.uordblks + heap.hblkhd) /
                                       kMegabyte);
    results.rss_mb_by_round.push_back(memory_figure("VmRSS:"));
  }
  playtest::fail_on_logged_errors();
}

Results measure(const std::vector<std::string>& scripts, const std::string& shots) {
  // Comes first, as drawing needs its context, and so outlives the other locals.
  const device::GlWindow window(device::GlWindow::Place::OffScreen, kScreen);
  const device::TemporaryFolder late_save;
  Results results;
  results.frames.shots = shots;
  for (const std::string& script : scripts) {
    // Spread over the run: two scripts give three rounds of launches with the one after them.
    results.launches.measure();
    play_through(script, results.frames, late_save.path());
  }
  // A peak does not fall again, so it is read before the repeated loads, which would otherwise
  // count in it.
  results.peak_rss_mb = memory_figure("VmHWM:");
  results.launches.measure();
  go_in_and_out(late_save.path(), results);
  return results;
}

}  // namespace

int main(int argc, char** argv) try {
  bool wants_json = false;
  std::vector<std::string> scripts{LATCHKEY_PLAYTHROUGHS "/ep1_ending2.play",
                                   LATCHKEY_PLAYTHROUGHS "/ep2_ending1.play"};
  std::string first_frame_folder;
  std::string shots;
  CLI::App command_line{"Measures the game against a bare window.", "bench"};
  command_line.add_flag("--json", wants_json, "Print the figures as one JSON object");
  command_line.add_option("SCRIPT", scripts, "In place of both episodes; one must save episode 1");
  command_line.add_option("--shots", shots, "Shoot each screen into this folder as well")
      ->check(CLI::ExistingDirectory);
  // An empty group keeps the option out of the help text.
  command_line.add_option(kFirstFrameOption, first_frame_folder)->group("");
  // Returns from main by itself on a bad command line or a request for help.
  CLI11_PARSE(command_line, argc, argv);

  engine::set_log_level(engine::LogLevel::Error);
  // Set before a window or a sound device is opened. The launched children inherit both variables,
  // so they run off screen and silent as well.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  // This process is then one of the launched children and must not measure anything itself.
  if (!first_frame_folder.empty()) {
    show_first_frame(first_frame_folder);
  } else {
    const Results results = measure(scripts, shots);
    std::cout << (wants_json ? as_json(results) : as_table(results));
  }
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
