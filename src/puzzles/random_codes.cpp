/*
 * Builds codes in two ways: draw_from picks every place on its own, so digits may repeat, while a
 * shuffled text cut short gives digits that all differ.
 */
#include "puzzles/random_codes.h"

namespace game {
namespace {

constexpr int kCodeLength = 4;
constexpr int kColourCodeLength = 8;

std::string draw_from(const std::string& digits, int count) {
  std::string code;
  for (int place = 0; place < count; ++place) {
    // The size itself is passed as the upper bound, so this relies on integer() leaving that bound
    // out.
    code += digits[engine::chance().integer(0, static_cast<int>(digits.size()))];
  }
  return code;
}

std::string shuffled(std::string digits) {
  ShuffleList(digits);
  return digits;
}

}  // namespace

std::string RandomPassword() { return draw_from("0123456789", kCodeLength); }

std::string ColorPassword() { return draw_from(shuffled("012"), kColourCodeLength); }

// A shuffle to "64857" gives "6485".
std::string SpeiderPassword() { return shuffled("45678").substr(0, kCodeLength); }

std::string WarehousePassword(const std::string& _num) {
  // "4821" becomes "0821"; the caller's text is left as it was.
  return std::string(_num).replace(0, 1, 1, '0');
}

}  // namespace game
