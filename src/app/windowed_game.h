// The game as a player has it: in a window, on this machine's clock, and with its sound card.
#pragma once

#include <optional>

#include "app/application.h"
#include "device/this_machine.h"
#include "device/window.h"

namespace app {

/// From here on SIGTERM and SIGINT end the game as closing its window does, after the saves that
/// quitting makes, even if whoever started it had blocked them.
void quit_on_signals();

class WindowedGame {
 public:
  /// Opens the window and takes the first step. A folder that is left empty is the usual one.
  /// Throws with a sentence for the player.
  explicit WindowedGame(Options options);

  /// Takes that many steps, then draws the stage and shows it.
  void show_frame(int steps);
  /// Until the window is closed or the game quits.
  void run();

 private:
  Options options_;
  device::GlWindow::Video video_{device::GlWindow::Place::OnScreen};
  device::ThisMachine machine_;
  std::optional<device::Window> window_;  ///< Opens after the game is made, and outlives it.
  Application game_;
};

}  // namespace app
