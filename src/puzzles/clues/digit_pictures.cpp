/*
 * Turns the characters of a code into sprites by using each digit as an index into the pictures,
 * and checks beforehand that places and pictures suffice.
 */
#include "puzzles/clues/digit_pictures.h"

#include <fmt/core.h>

#include "engine/scene/problems.h"

namespace game {

void show_code(std::string_view code, const DigitPlaces& places,
               const std::vector<Sprite>& pictures) {
  for (std::size_t i = 0; i < std::min(code.size(), places.size()); ++i) {
    // A character below '0' wraps round to a huge unsigned value, so the one upper bound rejects
    // it too.
    const auto digit = static_cast<std::size_t>(code[i] - '0');
    if (places[i] && digit < pictures.size()) places[i]->sprite = pictures[digit];
  }
}

void check_code_pictures(const Component& clue, const DigitPlaces& places, int code_length,
                         const std::vector<Sprite>& pictures, int values, Problems& problems) {
  // A null place counts as missing.
  if (std::ssize(places) != code_length || std::ranges::count(places, Ref<SpriteRenderer>()) > 0) {
    problems.add(clue.where(), fmt::format("this code needs {} sprites to show it", code_length));
  }
  if (std::ssize(pictures) < values) {
    problems.add(clue.where(), fmt::format("this code needs pictures of {} digits", values));
  }
}

}  // namespace game
