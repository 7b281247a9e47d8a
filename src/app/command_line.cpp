/*
 * Binds the command line to an Options: the parse that the caller runs afterwards fills in the
 * fields, and an option that is not given leaves its field as it was. Sizes, devices and resource
 * folders go through callbacks that hold references, so the objects passed in must still be alive
 * during that parse.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace app {
namespace {

constexpr int kLongestSide = 8192;

glm::ivec2 parse_size(const std::string& text) {
  std::istringstream stream(text);
  glm::ivec2 size{0};
  char by = 0;
  stream >> size.x >> by >> size.y;
  // The text must end right after the second number: 1280x720p is refused, and so are 1280x0 and
  // 9000x720.
  if (!stream || !stream.eof() || by != 'x' || std::min(size.x, size.y) < 1 ||
      std::max(size.x, size.y) > kLongestSide) {
    throw CLI::ValidationError("--size", "'" + text + "' is not a size such as 1280x720");
  }
  return size;
}

}  // namespace

void add_resources_option(CLI::App& command_line, std::vector<std::string>& folders) {
  // Folders are searched from the first, so the order is turned round: --resources a --resources b
  // gives {b, a}, and b wins. Each use takes one folder only.
  command_line
      .add_option_function<std::vector<std::string>>(
          "--resources", [&](const auto& given) { folders.assign(given.rbegin(), given.rend()); },
          "Other content than the shipped; each is laid over those before it")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory);
}

void add_options(CLI::App& command_line, Options& options) {
  command_line.add_option("--data", options.data, "The folder of saves and preferences");
  command_line.add_option("--services", options.services, "The folder of the outside services");
  command_line.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.size = parse_size(text); },
      "The screen, as WIDTHxHEIGHT");
  command_line
      .add_option_function<std::string>(
          "--device",
          [&](const std::string& name) {
            // The check below runs first, so any other name here is "desktop".
            options.device = name == "phone" ? device::Kind::Phone : device::Kind::Desktop;
          },
          "On a phone the pointer is a finger")
      ->check(CLI::IsMember({"desktop", "phone"}));
  command_line.add_option("--scene", options.scene, "The first scene, by name or file");
  add_resources_option(command_line, options.resources);
}

}  // namespace app
