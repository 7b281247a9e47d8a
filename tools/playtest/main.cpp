// Plays a script against the real game: see docs/playtest.md.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "playtest/explore/explorer.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace {

// The callbacks write into the device while the command line is parsed, so it has to outlive the
// parse, as the one in main() does.
void add_device_options(CLI::App& command_line, playtest::VirtualDevice& device) {
  command_line.add_option_function<std::string>(
      "--locale", [&](const std::string& name) { device.locale = device::Locale::named(name); },
      "The system's language and region, such as de_DE");
  command_line.add_option_function<std::string>(
      "--now",
      [&](const std::string& text) {
        const auto time = engine::DateTime::from_text(text);
        // CLI11_PARSE reports this like any other misuse of the command line, before a game is
        // launched.
        if (!time) throw CLI::ValidationError("--now", "write it as 2030-01-31T23:50:00");
        device.clock = *time;
      },
      "The local time at launch");
}

// The checks after the launch and after the quit cover errors logged outside the script's own run.
// quit() does nothing if the script has already ended the game.
void play(playtest::Playtest& game, const std::string& file) {
  playtest::Script script(game, std::cout);
  script.fails_on_logged_errors = true;
  game.launch();
  playtest::fail_on_logged_errors();
  if (file == "-") {
    script.run(std::cin, "standard input");
  } else {
    script.run_file(file);
  }
  game.quit();
  playtest::fail_on_logged_errors();
}

void explore(playtest::Playtest& game, int episode, bool is_restless) {
  engine::set_log_level(engine::LogLevel::Warning);
  playtest::Explorer explorer(game, episode, is_restless);
  game.launch();
  try {
    explorer.reach_an_ending();
  } catch (const playtest::Failure&) {
    // Goes to standard output, while main() sends the message itself to standard error. Rethrowing
    // lets main() end with a failure.
    std::cout << "# Replay with --seed " << game.options.seed << '\n' << explorer.transcript();
    throw;
  }
  std::cout << "An ending, after " << explorer.turns() << " turns\n";
}

}  // namespace

// The try covers the whole body, option set-up included; the game is destroyed before the handler
// prints.
int main(int argc, char** argv) try {
  playtest::Playtest game;
  std::string file;
  int episode = 0;
  bool is_restless = false;
  CLI::App command_line{"Plays the game by a script, without a window.", "playtest"};
  app::add_options(command_line, game.options);
  add_device_options(command_line, game.device);
  command_line.add_option("--seed", game.options.seed, "What chance depends on");
  command_line.add_flag("--check-texts", game.checks_texts,
                        "Fail on a text that overflows its box, or that the fonts cannot draw");
  CLI::Option_group& work = *command_line.add_option_group("What to play");
  work.add_option("SCRIPT", file, "A file, or - for standard input");
  work.add_option("--explore", episode, "This episode, in a random order")->check(CLI::Range(1, 2));
  // Exactly one of the two must be given. As --explore takes 1 or 2, an episode that is still 0
  // means that there is a script.
  work.require_option(1);
  command_line.add_flag("--restless", is_restless, "Explore, and die after every automatic save");
  CLI11_PARSE(command_line, argc, argv);

  episode == 0 ? play(game, file) : explore(game, episode, is_restless);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
