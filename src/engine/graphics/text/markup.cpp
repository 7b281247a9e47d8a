/*
 * Reads the text from the front, consuming an opening tag, a closing tag or one character at a
 * time. A stack of colours tracks the nesting, and its top colours each character kept.
 */
#include "engine/graphics/text/markup.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";
constexpr char32_t kReplacement = U'\uFFFD';

/// Consumes an opening tag, if `text` begins with a sound one.
std::optional<Color> take_color(std::string_view& text) {
  if (!text.starts_with(kOpen)) return std::nullopt;
  const std::size_t end = text.find('>');
  // The prefix is 8 long, so the bracket must stand at 14 for six digits or at 16 for eight; a
  // missing one is npos and matches neither.
  if (end != kOpen.size() + 6 && end != kOpen.size() + 8) return std::nullopt;

  Color color = kWhite;
  int channel = 0;
  for (const char* pair = &text[kOpen.size()]; pair != &text[end]; pair += 2) {
    std::uint8_t value = 0;
    // Both digits must be read, or the tag is left in `text` and comes out as plain characters.
    if (std::from_chars(pair, pair + 2, value, 16).ptr != pair + 2) return std::nullopt;
    color[channel++] = static_cast<float>(value) / 255;
  }
  text.remove_prefix(end + 1);
  return color;
}

char32_t take_character(std::string_view& text) {
  FcChar32 character = 0;
  const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character,
                                  static_cast<int>(text.size()));
  // A bad byte is skipped singly, so the loop in parse_markup advances every time.
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? character : kReplacement;
}

}  // namespace

MarkedText parse_markup(std::string_view text) {
  MarkedText marked;
  // The bottom entry stands for no markup and is never popped, so a stray closing tag is kept as
  // text.
  std::vector<std::optional<Color>> open{std::nullopt};
  while (!text.empty()) {
    if (const std::optional<Color> color = take_color(text)) {
      open.push_back(color);
    } else if (open.size() > 1 && text.starts_with(kClose)) {
      open.pop_back();
      text.remove_prefix(kClose.size());
    } else if (const char32_t character = take_character(text); character != U'\r') {
      marked.characters += character;
      marked.colors.push_back(open.back());
    }
  }
  return marked;
}

std::string to_utf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    std::array<FcChar8, FC_UTF8_MAX_LEN> bytes{};
    text.append(bytes.begin(), bytes.begin() + FcUcs4ToUtf8(character, bytes.data()));
  }
  return text;
}

}  // namespace engine
