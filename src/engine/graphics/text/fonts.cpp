#include "engine/graphics/text/fonts.h"

#include "engine/graphics/text/face.h"
#include "engine/graphics/text/markup.h"

namespace engine {
namespace {

constexpr std::array kFamilies{"Vollkorn", "Noto Serif CJK KR", "Noto Serif CJK JP",
                               "Noto Serif CJK SC", "Noto Serif CJK TC"};

// Both typefaces have these, but Chinese and Japanese set them a full square wide.
constexpr std::u32string_view kWidePunctuation = U"·—―‘’“”…";

}  // namespace

Fonts::Fonts() = default;

Fonts::~Fonts() = default;

std::string Fonts::missing_glyphs(std::string_view text) {
  std::u32string missing;
  for (const char32_t character : parse_markup(text).characters) {
    if (character == U'\n' || missing.find(character) != missing.npos) continue;
    if (!face_for(character, writing, false).has(character)) missing += character;
  }
  return to_utf8(missing);
}

Face& Fonts::face_for(char32_t character, Writing in_writing, bool is_bold) {
  const bool is_wide = in_writing != Writing::Latin && in_writing != Writing::Korean &&
                       kWidePunctuation.find(character) != kWidePunctuation.npos;
  Face& latin = face(Writing::Latin, is_bold);
  if (!is_wide && (character == U'\n' || latin.has(character))) return latin;
  // Each regional face covers all four languages, so any will do for a word amid Latin text.
  return face(in_writing == Writing::Latin ? Writing::Korean : in_writing, is_bold);
}

Face& Fonts::face(Writing of_writing, bool is_bold) {
  const auto index = static_cast<std::size_t>(of_writing);
  std::unique_ptr<Face>& slot = faces_.at(index).at(is_bold ? 1 : 0);
  if (!slot) slot = std::make_unique<Face>(kFamilies.at(index), is_bold);
  return *slot;
}

}  // namespace engine
