// All outside services in their local form. Nothing leaves the player's machine.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Stage;
}

namespace device {

struct LocalServiceOptions {
  std::string folder;    ///< Where they keep their state.
  std::string notifier;  ///< The program that shows notifications; without one none is shown.
  std::uint64_t seed = 0;
};

/// The stage must have its Device and its Input.
void provide_local_services(engine::Stage& stage, const LocalServiceOptions& options);

}  // namespace device
