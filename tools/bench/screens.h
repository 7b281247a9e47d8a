// Says what the game is showing, so that each frame counts towards the right figure.
#pragma once

#include <string>

namespace bench {

struct Showing {
  /// "menu", "item lamp_box", "room Kitchen_0/sink". Empty while a scene or a room fades.
  std::string screen;
  bool is_room = false;  ///< Nothing but the HUD lies over it.
};

Showing showing_now();

/// The view, close-up or item that is open. Empty outside an episode.
std::string open_view();

}  // namespace bench
