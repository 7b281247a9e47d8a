// The game as a player has it: in a window, on this machine's clock, and with its sound card.
#pragma once

#include <optional>

#include "app/application.h"
#include "device/this_machine.h"
#include "device/window.h"

namespace app {

class WindowedGame {
 public:
  /// A folder that is left empty is the usual one. Throws with a sentence for the player.
  explicit WindowedGame(Options options);

  /// Takes that many steps, then draws the stage and shows it.
  void show_frame(int steps);
  /// Until the window is closed or the game quits.
  void run();

 private:
  device::ThisMachine machine_;
  std::optional<device::Window> window_;  ///< Opens while the first scene is being read...
  Application game_;                      ///< ...and outlives the renderer.
};

}  // namespace app
