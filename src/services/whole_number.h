// Numbers that arrive as text, from a file or from the cloud.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace game {

/// None unless all of the text is one decimal number that fits.
inline std::optional<int> whole_number(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) return {};
  return number;
}

}  // namespace game
