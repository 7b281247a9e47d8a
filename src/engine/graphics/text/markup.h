// Takes a UTF-8 text apart into characters and their colours.
//
// The only markup is <color=#rrggbb> or <color=#rrggbbaa> up to </color>, which may nest. Anything
// else in angle brackets is text, and a byte that is not UTF-8 becomes the replacement character.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct MarkedText {
  std::u32string characters;
  std::vector<std::optional<Color>> colors;  ///< One for each character; none outside the markup.
};

MarkedText parse_markup(std::string_view text);

std::string to_utf8(std::u32string_view characters);

}  // namespace engine
