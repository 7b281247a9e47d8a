// The recipes for the codes of episode 1. Each is a text of decimal digits, drawn from the game's
// chance.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/stage.h"

namespace game {

/// Four digits.
std::string RandomPassword();
/// Eight digits from 0 to 2.
std::string ColorPassword();
/// Four different digits from 4 to 8.
std::string SpeiderPassword();
/// The same code with 0 for its first digit.
std::string WarehousePassword(const std::string& _num);

/// Swaps two places at random, as many times as the list has places.
template <class List>
void ShuffleList(List& list) {
  const int count = static_cast<int>(list.size());
  for (int pass = 0; pass < count; ++pass) {
    const int first = engine::chance().integer(0, count);
    const int second = engine::chance().integer(0, count);
    std::swap(list[first], list[second]);
  }
}

}  // namespace game
