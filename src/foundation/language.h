// How a language is spelled in the names of tables and of their columns.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/game_types.h"

namespace game {

/// In the order of GameLanguage.
inline constexpr std::array<std::string_view, 7> kLanguageSuffixes{"kor", "eng", "jap", "cht",
                                                                   "de",  "es",  "chs"};

/// English stands in for a value that is no language.
constexpr GameLanguage known_language(GameLanguage language) {
  const bool is_known = static_cast<std::size_t>(language) < kLanguageSuffixes.size();
  return is_known ? language : GameLanguage::English;
}

constexpr std::string_view language_suffix(GameLanguage language) {
  return kLanguageSuffixes[static_cast<std::size_t>(known_language(language))];
}

/// "Data/Dialogue_" and German make "Data/Dialogue_de"; "title_" makes the column "title_de".
inline std::string with_suffix(std::string stem, GameLanguage language) {
  return stem.append(language_suffix(language));
}

/// The one of seven choices, given in the order of GameLanguage, that belongs to `language`.
template <class... Choices>
const auto& pick_for(GameLanguage language, const Choices&... choices) {
  static_assert(sizeof...(Choices) == kLanguageSuffixes.size());
  return *std::array{&choices...}[static_cast<std::size_t>(known_language(language))];
}

}  // namespace game
