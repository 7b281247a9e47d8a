// Lists the mistakes in the content, and fails if there are any: see docs/playtest.md.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/command_line.h"
#include "check_content/content_check.h"
#include "device/folders.h"
#include "engine/core/log.h"

int main(int argc, char** argv) try {
  std::vector<std::string> folders;
  CLI::App command_line{"Finds the mistakes in the game's content.", "check-content"};
  app::add_resources_option(command_line, folders);
  // This macro returns from main by itself, on --help as well as on a wrong argument.
  CLI11_PARSE(command_line, argc, argv);
  if (folders.empty()) folders = {device::shipped_resources_folder()};

  // Errors must stay enabled, because find_mistakes collects the logged ones as mistakes.
  engine::set_log_level(engine::LogLevel::Error);
  const std::vector<std::string> mistakes = content_check::find_mistakes(folders);
  for (const std::string& mistake : mistakes) std::cout << mistake << '\n';
  return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  // A failure of the check itself goes to the error stream, apart from the list of mistakes, but
  // the exit code is the same.
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
