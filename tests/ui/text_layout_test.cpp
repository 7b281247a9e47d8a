/*
 * Lays out short texts and checks line breaks, shrinking, letter positions, glyph choice, markup
 * and the glyph cache. Most checks go through set(), which uses size 10 and a box 500 high, so the
 * width alone decides the breaks. Letters carry a line, a quad and an index into the text without
 * its tags; lines() joins them back into strings by that index. The y axis points up.
 */
#include "engine/graphics/text/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/graphics/text/glyph_cache.h"
#include "engine/graphics/text/markup.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
 protected:
  TextLayout set(std::string_view text, float width, Writing writing = Writing::Latin) {
    return lay_out_text(
        text,
        {.size = 10, .align = Align::top_left, .writing = writing, .box = {{0, 0}, {width, 500}}},
        fonts);
  }

  /// The letters of each line.
  std::vector<std::string> lines(std::string_view text, float width, Writing writing) {
    const TextLayout layout = set(text, width, writing);
    // Letters index the characters that remain after the markup, counted in code points, so the
    // text is parsed again and not indexed by bytes.
    const std::u32string characters = parse_markup(text).characters;
    // Sized by the line count, so a blank line shows up as an empty string.
    std::vector<std::string> found(layout.line_count);
    for (const Letter& letter : layout.letters) {
      found[letter.line] += to_utf8(characters.substr(letter.character, 1));
    }
    return found;
  }

  Fonts fonts;
};

TEST_F(TextLayoutTest, WrapsAsEachLanguageExpects) {
  // Spaces have no letters, hence "thebrass".
  EXPECT_THAT(lines("the brass key\n\nturns", 46, Writing::Latin),
              ElementsAre("thebrass", "key", "", "turns"));
  EXPECT_THAT(lines("열쇠를 찾았습니다", 65, Writing::Korean), ElementsAre("열쇠를", "찾았습니다"));
  // Six characters of 10 units fit in 60, but then the full stop would begin the second line, so
  // the character before it goes down too.
  EXPECT_THAT(lines("鍵を見つけた。", 60, Writing::Japanese), ElementsAre("鍵を見つけ", "た。"));
  // Three fit in 30. The opening quote may not end the first line, nor the closing one begin the
  // third, so both lines break early.
  EXPECT_THAT(lines("他说“开门”吧", 30, Writing::SimplifiedChinese),
              ElementsAre("他说", "“开", "门”吧"));
}

TEST_F(TextLayoutTest, NoWidthLeavesPunctuationOnTheWrongSideOfABreak) {
  // Sweeping 32 widths moves the breaks through the sentence, so that they fall next to the
  // various marks.
  for (float width = 40; width < 200; width += 5) {
    for (const std::string& line :
         lines("「ちょっと、待って！」彼は（静かに）言った。本当？", width, Writing::Japanese)) {
      for (const char* mark : {"、", "。", "」", "）", "！", "？"}) {
        EXPECT_FALSE(line.starts_with(mark)) << line;
      }
      EXPECT_FALSE(line.ends_with("「") || line.ends_with("（")) << line;
    }
  }
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsItMustAndMay) {
  TextStyle style{.size = 40, .box = {{0, 0}, {200, 50}}};
  const TextLayout cut = lay_out_text("Bestenlistenplatz", style, fonts);
  EXPECT_FALSE(cut.fits);
  // Text that does not fit is still laid out whole.
  EXPECT_EQ(cut.letters.size(), 17U);

  style.min_size = 10;
  const TextLayout shrunk = lay_out_text("Bestenlistenplatz", style, fonts);
  EXPECT_TRUE(shrunk.fits);
  EXPECT_EQ(shrunk.line_count, 1);
  // The last letter ends between 192 and 200 in a box 200 wide: shrinking stops as soon as the
  // word fits.
  EXPECT_NEAR(shrunk.letters.back().quad.max.x, 196, 4);
  EXPECT_EQ(lay_out_text("Platz", style, fonts).size, 40);

  style.min_size = 36;
  EXPECT_FALSE(lay_out_text("Bestenlistenplatz", style, fonts).fits);
  // The floor of 36 wins over fitting.
  EXPECT_EQ(lay_out_text("Bestenlistenplatz", style, fonts).size, 36);
}

TEST_F(TextLayoutTest, ALetterAfterSpacesOrABreakHasTheLastQuad) {
  const Rect plain = set("Hello.A", 500).letters.back().quad;
  const TextLayout spaced = set("Hello.   A", 500);
  EXPECT_EQ(spaced.character_count, 10);
  EXPECT_EQ(spaced.letters.size(), 7U);
  // The spaces have no quads but still push the letter to the right.
  EXPECT_GT(spaced.letters.back().quad.min.x, plain.min.x + 4);

  const Rect below = set("Hello.\n   A", 500).letters.back().quad;
  EXPECT_LT(below.max.y, plain.min.y);
  // Spaces after a line break keep their width: three of them put the letter between 4 and 10.
  EXPECT_THAT(below.min.x, testing::AllOf(testing::Gt(4), testing::Lt(10)));
}

TEST_F(TextLayoutTest, FiguresStandOnTheLine) {
  for (const Letter& figure : set("0123456789", 500).letters) {
    // Old-style figures, some of which hang below the line, would fail here.
    EXPECT_NEAR(figure.quad.min.y, figure.origin.y, 0.4) << figure.character;
    EXPECT_GT(figure.quad.size().y, 6) << figure.character;
  }
}

TEST_F(TextLayoutTest, EachRegionHasItsOwnFormOfACharacter) {
  std::set<std::uint32_t> forms;
  for (const Writing writing :
       {Writing::Japanese, Writing::SimplifiedChinese, Writing::TraditionalChinese}) {
    forms.insert(set("骨", 500, writing).letters.at(0).glyph);
  }
  EXPECT_EQ(forms.size(), 3U);
  // The newline and the space do not count as missing, and a character missing twice is named
  // once.
  EXPECT_EQ(fonts.missing_glyphs("ß¿ñ 한あ钥\n🗝🗝"), "🗝");
}

TEST(Markup, ColoursNestAndAnythingElseIsText) {
  const MarkedText marked = parse_markup("a<color=#ff0000>b<color=#0000ff00>c</color>d</color>e");
  const Color red(1, 0, 0, 1);
  EXPECT_EQ(marked.characters, U"abcde");
  // The last two of eight digits are alpha, here 0. Closing the inner tag brings red back, and no
  // value means that no tag applies.
  EXPECT_THAT(marked.colors, ElementsAre(std::nullopt, red, Color(0, 0, 1, 0), red, std::nullopt));

  for (const char* text : {"1 < 2", "<color=#ff00>", "<color=#gg0000>", "</color>", "<color=#"}) {
    EXPECT_EQ(to_utf8(parse_markup(text).characters), text);
  }
  // A byte that cannot begin a character and a sequence cut off by the end each become one
  // replacement character.
  EXPECT_EQ(parse_markup("a\xff\xe3").characters, U"a\uFFFD\uFFFD");
}

TEST_F(TextLayoutTest, AFullGlyphSheetIsReplacedAndStaysWholeForThoseWhoHoldIt) {
  GlyphCache cache;
  const Letter letter = set("W", 500).letters.at(0);
  const GlyphCache::Entry first = cache.find(*letter.face, letter.glyph, 40, 0);
  EXPECT_EQ(cache.find(*letter.face, letter.glyph, 40, 0).uv, first.uv);

  // Each size is a new entry, which in the end fills the sheet that holds the first one.
  for (float size = 150; size < GlyphCache::kMaxPixelsPerEm; ++size) {
    const Rect uv = cache.find(*letter.face, letter.glyph, size, 0).uv;
    ASSERT_LE(std::max(uv.max.x, uv.max.y), 1);
  }
  EXPECT_NE(cache.find(*letter.face, letter.glyph, 40, 0).sheet, first.sheet);
  // The first entry still holds the old sheet, whose pixels must outlast its replacement.
  EXPECT_THAT(first.sheet->pixels(), testing::Contains(255));
}

}  // namespace
}  // namespace engine
