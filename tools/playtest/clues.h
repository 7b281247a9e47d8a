// Reading a code off the screen as a player would: from what its clue shows at this moment.
//
// A clue that is not shown, or shows nothing, throws a Failure.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace playtest {

/// The digits in the texts on and below the clue, and the digit that each picture's name ends in,
/// in the order of the scene file.
std::string read_digits(const engine::Object& clue);

/// A digit for each shown child of the clue: how many shown children that one has.
std::string read_counts(const engine::Object& clue);

}  // namespace playtest
