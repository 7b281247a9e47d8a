// The moves that are open to a player right now, each as the lines of a script.
//
// They know what a person sees at a glance (that a key will fit a keyhole, that a picture only
// draws a remark), and no code or answer.
#pragma once

#include <string>
#include <vector>

namespace playtest {

struct Move {
  enum class Promise {
    Idle,        ///< A remark, or a button that leads nowhere.
    Worthwhile,  ///< It opens something, or leads somewhere.
    Progress,    ///< It takes or uses an item.
  };

  std::string name;  ///< The same whenever the same move is open.
  Promise promise = Promise::Idle;
  std::vector<std::string> commands;
};

std::vector<Move> open_moves();

/// The room takes taps: nothing lies over it, and nothing is going on.
bool is_in_the_room();

/// A board, a puzzle screen or an item is open.
bool is_at_a_lock();

}  // namespace playtest
