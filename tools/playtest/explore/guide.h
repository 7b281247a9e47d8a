// What the explorer is told, as opposed to what it finds out by trying: how to read each clue, work
// each lock, and get about the menus. docs/playtest.md describes the files.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace playtest {

struct Advice {
  std::vector<std::string> conditions;  ///< Each a field and the value that it must have.
  std::string needs;                    ///< A code that must have been read.
  std::string learns;                   ///< The code that this reads, unless it is known.
  float chance = 1;                     ///< Of being followed whenever it applies.
  std::vector<std::string> commands;

  bool applies(const std::set<std::string>& known_codes) const;
};

/// The advice on the menus and on this episode, from the guides beside the playthroughs.
/// `going_back` is the chance of the advice to load an older save.
std::vector<Advice> read_guides(int episode, float going_back);

}  // namespace playtest
