/*
 * Turns marked-up text into placed letters. The markup is parsed, the characters are shaped in
 * runs of one face, and possible line ends are found, all once and in ems. Lines are then wrapped
 * to the box and, while they do not fit and shrinking is allowed, wrapped again at a smaller size.
 * The last wrapping is placed in the box's units, y upwards. CachedLayout repeats this only when
 * the text or the style changes.
 */
#include "engine/graphics/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>
#include <span>

#include "engine/graphics/text/face.h"
#include "engine/graphics/text/markup.h"

namespace engine {
namespace {

// In ems. Every typeface shares them, so a line keeps its place whatever script it holds.
constexpr float kLineStep = 1.3F;
constexpr float kLineHeight = 1.1F;
constexpr float kMiddleAboveBaseline = 0.33F;

// The Latin face's own space is so narrow that Korean words and figures run together.
constexpr float kExtraWordSpace = 0.07F;

constexpr float kShrinkFactor = 0.97F;
constexpr float kSlack = 1e-3F;

bool is_space(char32_t character) {
  return character == U' ' || character == U'\n' || character == U'\u3000';
}

bool is_hangul(char32_t character) { return character >= U'가' && character <= U'힣'; }

/// For each character, whether a line may end after it.
std::vector<bool> find_breaks(const std::u32string& text, Writing writing) {
  [[maybe_unused]] static const bool is_ready = (init_linebreak(), true);
  // The rules for Chinese tell opening from closing quotation marks, and suit Japanese too.
  const bool is_spaced = writing == Writing::Latin || writing == Writing::Korean;
  std::string verdicts(text.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(),
                       is_spaced ? nullptr : "zh", verdicts.data());

  std::vector<bool> breaks(text.size());
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // The line breaker can allow a break between two Hangul syllables. Next to Hangul only a break
    // after a space is kept, so that Korean words stay whole.
    const bool is_in_korean_word =
        !is_space(text[i]) && (is_hangul(text[i]) || is_hangul(text[i + 1]));
    breaks[i] = verdicts[i] == LINEBREAK_ALLOWBREAK && !is_in_korean_word;
  }
  return breaks;
}

std::vector<Glyph> shape(const std::u32string& text, const TextStyle& style, Fonts& fonts) {
  const auto face_at = [&](int i) { return &fonts.face_for(text[i], style.writing, style.bold); };
  std::vector<Glyph> glyphs;
  for (int first = 0, end = 0; first < std::ssize(text); first = end) {
    Face* face = face_at(first);
    while (end < std::ssize(text) && face_at(end) == face) ++end;
    std::ranges::copy(face->shape(text, first, end - first), std::back_inserter(glyphs));
  }
  for (Glyph& glyph : glyphs) {
    if (text[glyph.character] == U' ') glyph.advance += kExtraWordSpace;
  }
  return glyphs;
}

// The span points into the glyphs of a Paragraphs, which must outlive it.
struct Line {
  std::span<const Glyph> glyphs;  ///< Without the spaces at its end.
  float width = 0;
};

struct Block {
  std::vector<Line> lines;
  bool cuts_a_word = false;
};

/// A shaped text, in ems, which can be wrapped to any width.
class Paragraphs {
 public:
  Paragraphs(const std::u32string& text, const TextStyle& style, Fonts& fonts)
      : text_(text),
        glyphs_(shape(text, style, fonts)),
        breaks_(find_breaks(text, style.writing)) {}

  Block wrap(float width) const {
    Block block;
    std::size_t first = 0;
    while (first < glyphs_.size()) {
      const std::size_t end = end_of_line(first, width, block.cuts_a_word);
      block.lines.push_back(trimmed(first, end));
      first = end;
    }
    // The loop ends with the last glyph, so a final newline needs its empty line added here.
    if (text_.ends_with(U'\n')) block.lines.emplace_back();
    return block;
  }

 private:
  char32_t character(std::size_t glyph) const { return text_[glyphs_[glyph].character]; }

  // Adds up advances until a glyph passes the width, then goes back to the last allowed break.
  // With advances of 1 and a width of 3, "ab cd" overflows at c and the line ends after the space.
  // A newline ends it at once, and without a break the word is cut.
  std::size_t end_of_line(std::size_t first, float width, bool& cuts_a_word) const {
    std::size_t last_break = first;
    float pen = 0;
    for (std::size_t i = first; i < glyphs_.size(); ++i) {
      if (character(i) == U'\n') return i + 1;
      if (i > first && glyphs_[i].character > 0 && breaks_[glyphs_[i].character - 1])
        last_break = i;
      pen += glyphs_[i].advance;
      // Spaces may hang over the edge, since trimmed drops them from the end.
      if (pen <= width + kSlack || is_space(character(i))) continue;
      if (last_break > first) return last_break;
      cuts_a_word = true;
      // A line takes at least one glyph, however narrow the box, or wrap would never end.
      if (i > first) return i;
    }
    return glyphs_.size();
  }

  Line trimmed(std::size_t first, std::size_t end) const {
    while (end > first && is_space(character(end - 1))) --end;
    Line line{std::span(glyphs_).subspan(first, end - first)};
    for (const Glyph& glyph : line.glyphs) line.width += glyph.advance;
    return line;
  }

  const std::u32string& text_;
  std::vector<Glyph> glyphs_;
  std::vector<bool> breaks_;
};

float height_in_ems(const Block& block, const TextStyle& style) {
  return kLineHeight + static_cast<float>(block.lines.size() - 1) * kLineStep * style.line_spacing;
}

void place_letters(const Block& block, const MarkedText& marked, const TextStyle& style,
                   TextLayout& layout) {
  // How much of the spare room lies to the left of the text, and above it.
  const vec2 share =
      vec2(static_cast<int>(style.align) % 3, static_cast<int>(style.align) / 3) / 2.0F;
  const vec2 room = style.box.size();
  const float size = layout.size;
  const float top = style.box.max.y - (room.y - height_in_ems(block, style) * size) * share.y;

  // The first baseline lies 0.55 + 0.33 = 0.88 ems below the top.
  vec2 pen(0, top - (kLineHeight / 2 + kMiddleAboveBaseline) * size);
  for (const Line& line : block.lines) {
    pen.x = style.box.min.x + (room.x - line.width * size) * share.x;
    for (const Glyph& glyph : line.glyphs) {
      const vec2 origin = pen + glyph.offset * size;
      pen.x += glyph.advance * size;
      // Blanks move the pen but leave no letter, so there can be fewer letters than characters.
      if (glyph.ink.size().x <= 0) continue;
      layout.letters.push_back(
          {.quad = {origin + glyph.ink.min * size, origin + glyph.ink.max * size},
           .character = glyph.character,
           .line = layout.line_count,
           .color = marked.colors[glyph.character],
           .face = glyph.face,
           .glyph = glyph.id,
           .origin = origin});
    }
    pen.y -= kLineStep * style.line_spacing * size;
    ++layout.line_count;
  }
}

}  // namespace

TextLayout lay_out_text(std::string_view text, const TextStyle& style, Fonts& fonts) {
  const MarkedText marked = parse_markup(text);
  TextLayout layout{.character_count = static_cast<int>(marked.characters.size()),
                    .size = style.size};
  if (marked.characters.empty() || style.size <= 0) return layout;

  const bool has_area = style.box.size().x > 0 && style.box.size().y > 0;
  // With infinite room, lines end only at newlines and the first size fits.
  const vec2 room = has_area ? style.box.size() : vec2(std::numeric_limits<float>::infinity());
  const Paragraphs paragraphs(marked.characters, style, fonts);
  for (;;) {
    // Shaping is in ems, so only the width changes: 640 units are 20 ems at size 32 and about 20.6
    // at 31.04, the next size tried.
    const Block block = paragraphs.wrap(room.x / layout.size);
    layout.fits =
        !block.cuts_a_word && height_in_ems(block, style) <= room.y / layout.size + kSlack;
    if (layout.fits || style.min_size <= 0 || layout.size <= style.min_size) {
      place_letters(block, marked, style, layout);
      return layout;
    }
    // Clamped, so the loop lands on the minimum and stops there, fitting or not.
    layout.size = std::max(layout.size * kShrinkFactor, style.min_size);
  }
}

const TextLayout& CachedLayout::of(const std::string& text, const TextStyle& style, Fonts& fonts) {
  if (style != style_ || text != text_) {
    // Noted first, so that a missing typeface is reported once and not in every frame.
    text_ = text;
    style_ = style;
    // Emptied before the work, so if that throws, the next call returns an empty layout and not
    // the previous text's.
    layout_ = {};
    layout_ = lay_out_text(text, style, fonts);
  }
  return layout_;
}

}  // namespace engine
