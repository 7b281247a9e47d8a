/*
 * Reads a code from the components or children of a clue object. read_digits() joins the digits
 * that live texts and pictures show, and read_counts() turns the number of shown children in each
 * group into a digit. Both end in unless_empty(), which throws for a hidden clue or an empty code.
 */
#include "playtest/clues.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text/lettering.h"
#include "engine/ui/image.h"
#include "playtest/lookup.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kLargestDigit = 9;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Skips what stands between angle brackets, so "<size=40>7</size>" gives "7" and not "407".
std::string digits_in(const std::string& text) {
  std::string digits;
  bool is_markup = false;
  for (const char c : text) {
    if (c == '<' || c == '>') is_markup = c == '<';
    if (!is_markup && is_digit(c)) digits += c;
  }
  return digits;
}

// A sprite named "num_12" gives "2", and one whose name ends in a letter gives nothing.
std::string last_digit_of(const Sprite& sprite) {
  const std::string& name = sprite.name();
  return !name.empty() && is_digit(name.back()) ? name.substr(name.size() - 1) : "";
}

std::string digits_shown_by(const Component& any) {
  if (const auto* words = dynamic_cast<const Lettering*>(&any)) {
    // Text whose material is fully transparent cannot be seen, so it adds nothing.
    return words->material.color.a > 0 ? digits_in(words->text) : "";
  }
  if (const auto* image = dynamic_cast<const Image*>(&any)) return last_digit_of(image->sprite);
  if (const auto* flat = dynamic_cast<const SpriteRenderer*>(&any))
    return last_digit_of(flat->sprite);
  return "";
}

std::string unless_empty(std::string code, const Object& clue) {
  // Being hidden is tested first, as it is the likelier cause of an empty code.
  if (!clue.is_shown()) throw Failure(fmt::format("{} is not shown", clue.path()));
  if (code.empty()) throw Failure(fmt::format("{} shows no digits", clue.path()));
  return code;
}

}  // namespace

std::string read_digits(const Object& clue) {
  std::string code;
  for (const Ref<Component>& component : clue.find_all_below<Component>()) {
    if (component->is_live()) code += digits_shown_by(*component);
  }
  return unless_empty(code, clue);
}

std::string read_counts(const Object& clue) {
  std::string code;
  for (const auto& group : clue.children()) {
    if (!group->is_shown()) continue;
    const auto count = std::ranges::count_if(group->children(), &Object::is_shown);
    // A count of 10 would add two digits and shift the rest of the code. Shown groups with 2, 0
    // and 5 shown children give "205", so a group showing none still holds its place.
    if (count > kLargestDigit) throw Failure(fmt::format("{} shows {}", group->path(), count));
    code += std::to_string(count);
  }
  return unless_empty(code, clue);
}

}  // namespace playtest
