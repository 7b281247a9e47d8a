// The command-line options that the game and its tools share.
#pragma once

#include "app/application.h"

namespace CLI {
class App;
}

namespace app {

/// --resources, any number of times: each is laid over those before it.
void add_resources_option(CLI::App& command_line, std::vector<std::string>& folders);

/// That, and --data, --services, --scene, --size and --device.
void add_options(CLI::App& command_line, Options& options);

}  // namespace app
