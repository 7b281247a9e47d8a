#include "playtest/clues.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/fields.h"
#include "playtest/lookup.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kLargestDigit = 9;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Every kind of drawable calls these fields by the same names.
std::string digits_drawn_by(Drawable& drawable) {
  std::string digits;
  const Fields fields = Fields::of(drawable);
  if (const Field* text = fields.find("text")) {
    std::ranges::copy_if(*text->as<std::string>(), std::back_inserter(digits), is_digit);
  } else if (const Field* sprite = fields.find("sprite")) {
    const std::string& name = sprite->as<Sprite>()->name();
    if (!name.empty() && is_digit(name.back())) digits = name.back();
  }
  return digits;
}

std::string unless_empty(std::string code, const Object& clue) {
  if (!clue.is_shown()) throw Failure(fmt::format("{} is not shown", clue.path()));
  if (code.empty()) throw Failure(fmt::format("{} shows no digits", clue.path()));
  return code;
}

}  // namespace

std::string read_digits(const Object& clue) {
  std::string code;
  for (const Ref<Drawable>& drawable : clue.find_all_below<Drawable>()) {
    if (drawable->is_live()) code += digits_drawn_by(*drawable);
  }
  return unless_empty(code, clue);
}

std::string read_counts(const Object& clue) {
  std::string code;
  for (const auto& group : clue.children()) {
    if (!group->is_shown()) continue;
    const auto count = std::ranges::count_if(group->children(), &Object::is_shown);
    if (count > kLargestDigit) throw Failure(fmt::format("{} shows {}", group->path(), count));
    code += std::to_string(count);
  }
  return unless_empty(code, clue);
}

}  // namespace playtest
