// The typefaces: Vollkorn for Latin, and Noto Serif CJK in the regional form of the language.
//
// A face is opened when the first character needs it, and stays where it is for as long as the
// service lives. Nothing here needs a graphics context.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Face;

/// Chooses between the regional forms of the same character, and the rules for wrapping.
enum class Writing { Latin, Korean, Japanese, SimplifiedChinese, TraditionalChinese };

class Fonts {
 public:
  Fonts();
  ~Fonts();

  /// Of the game's language. It holds for every text that names none of its own.
  Writing writing = Writing::Latin;

  /// The characters of `text` that no face can draw, each once.
  std::string missing_glyphs(std::string_view text);

  /// Throws std::runtime_error if the typeface is not installed.
  Face& face_for(char32_t character, Writing in_writing, bool is_bold);

 private:
  Face& face(Writing of_writing, bool is_bold);

  std::array<std::array<std::unique_ptr<Face>, 2>, 5> faces_;  ///< By writing, then by weight.
};

}  // namespace engine
