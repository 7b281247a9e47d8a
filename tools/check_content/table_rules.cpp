// The rules for the tables under Data/: every text is there in all seven languages, the fonts can
// draw it, and whatever a row names ships.
//
// The tables are read as YAML here, of which JSON is a part, because that keeps the line numbers.
#include <fmt/core.h>

#include <set>

#include "check_content/content_check.h"
#include "engine/core/enum_names.h"
#include "engine/graphics/text/fonts.h"
#include "engine/scene/stage.h"
#include "foundation/item_catalogue.h"
#include "foundation/language.h"
#include "frontend/localisation/localisation.h"

namespace content_check {
namespace {

using namespace game;
using Rows = std::vector<Node>;
using Columns = std::initializer_list<std::string_view>;

// Taken from the enum, so a language added there is at once demanded by the rules that loop over
// this.
const std::vector<GameLanguage> kLanguages = enum_members<GameLanguage>();

// Reads Data/X.json for "Data/X". A missing table is reported and gives no rows, so the callers'
// loops have nothing to do. `rows` is set only after the whole file has been parsed, never to a
// part of it.
Rows rows_of(Content& content, std::string_view table) {
  const std::string file = fmt::format("{}.json", table);
  content.require(file, "the game");
  Rows rows;
  if (const auto text = content.resources.read(file)) {
    content.problems.attempt([&] { rows = parse_yaml(*text, file).items(); });
  }
  return rows;
}

// A column that is absent and a value that is not text both come back empty, so callers need only
// one test.
std::string cell(const Node& row, std::string_view column) {
  const Node* value = row.find(column);
  return value && value->is_text() ? value->text() : "";
}

// An empty cell is a mistake here, so this suits only columns that must be filled in.
void check_text(Content& content, const Node& row, std::string_view column) {
  const std::string text = cell(row, column);
  if (text.empty()) content.problems.add(row.where(), fmt::format("{} has no text", column));
  if (const std::string missing = service<Fonts>().missing_glyphs(text); !missing.empty()) {
    content.problems.add(row.where(), fmt::format("the fonts lack '{}' of {}", missing, column));
  }
}

/// The values of a column in which none may repeat.
std::set<std::string> keys_of(Content& content, const Rows& rows, std::string_view column) {
  std::set<std::string> keys;
  for (const Node& row : rows) {
    // Of the keys 5, 7, 5 the third row is reported, not the first. A row without the key counts
    // as having an empty one, so the second such row is reported as a repeat.
    if (const std::string key = cell(row, column); !keys.insert(key).second) {
      content.problems.add(row.where(), fmt::format("an earlier row has {} {} too", column, key));
    }
  }
  return keys;
}

// Compares the rows by position, in the columns that do not depend on the language. If Korean has
// a, b, c and this table a, c, the second row is reported as c against b, and the check ends
// there.
void check_same_rows(Content& content, const std::string& table, const Rows& rows,
                     const Rows& korean, Columns shared) {
  // Stops at the shorter table, so that neither index runs past its end.
  for (std::size_t i = 0; i < std::min(rows.size(), korean.size()); ++i) {
    for (const std::string_view column : shared) {
      if (cell(rows[i], column) == cell(korean[i], column)) continue;
      content.problems.add(rows[i].where(), fmt::format("{} differs from {}", column,
                                                        korean[i].where().to_string()));
      return;  // After a row too many or too few, all that follow would differ.
    }
  }
  // Reached only if the rows that both tables have agree, as when the last row was forgotten.
  if (rows.size() != korean.size()) {
    content.problems.add(
        fmt::format("{}.json: has {} rows, and Korean has {}", table, rows.size(), korean.size()));
  }
}

/// For a table that has a file for each language. Returns the Korean rows.
Rows check_translations(Content& content, const std::string& stem, Columns texts, Columns shared) {
  // Korean is read first, as the measure for the others. The loop takes it again like any
  // language, so that its own texts are checked as well.
  Rows korean = rows_of(content, with_suffix(stem, GameLanguage::Korean));
  for (const GameLanguage language : kLanguages) {
    const std::string table = with_suffix(stem, language);
    const Rows rows = rows_of(content, table);
    check_same_rows(content, table, rows, korean, shared);
    for (const Node& row : rows) {
      for (const std::string_view column : texts) check_text(content, row, column);
    }
  }
  return korean;
}

CONTENT_RULE(interface_texts_are_in_every_language) {
  for (const std::string_view table : {kUiTextTable, kTutorialTextTable}) {
    const Rows rows = rows_of(content, table);
    // Called for its report of repeated keys; the set itself is not needed.
    keys_of(content, rows, "key");
    for (const Node& row : rows) {
      // One row holds all the languages here, each in a column named after the enum member.
      for (const GameLanguage language : kLanguages) check_text(content, row, enum_name(language));
    }
  }
}

// Here too a row holds all the languages, with a title and a description column for each suffix.
CONTENT_RULE(achievements_are_in_every_language) {
  const Rows rows = rows_of(content, "Data/Achivement_Localization");
  keys_of(content, rows, "id");
  for (const Node& row : rows) {
    for (const GameLanguage language : kLanguages) {
      check_text(content, row, with_suffix("title_", language));
      check_text(content, row, with_suffix("contens_", language));
    }
  }
}

CONTENT_RULE(items_are_complete) {
  const Rows items = rows_of(content, kItemTable);
  const Rows translations = rows_of(content, kItemTranslationTable);
  keys_of(content, items, "id");
  // The ids are compared as text, so they must be written alike in both tables.
  const std::set<std::string> translated = keys_of(content, translations, "id");

  for (const Node& item : items) {
    // Given as the user of the files below, so that a missing picture or model leads back to its
    // row.
    const std::string place = item.where().to_string();
    if (item.at("id").integer() == 0) content.problems.add(item.where(), "id 0 means no item");
    if (!translated.contains(cell(item, "id"))) {
      content.problems.add(item.where(), fmt::format("{} lacks this item", kItemTranslationTable));
    }
    check_text(content, item, "itemName");
    check_text(content, item, "hintText1");
    content.require(kItemPictureFolder + cell(item, "imageName") + ".webp", place);
    content.require("Models/" + cell(item, "modelName") + ".glb", place);
  }
  for (const Node& row : translations) {
    for (const GameLanguage language : kLanguages) {
      // The translation table is not asked for Korean; the item table's own itemName and hintText1
      // are checked above.
      if (language == GameLanguage::Korean) continue;
      check_text(content, row, with_suffix("name_", language));
      check_text(content, row, with_suffix("contents_", language));
    }
  }
}

CONTENT_RULE(dialogue_is_in_every_language_and_voiced) {
  // Only "talk" is translated. The other columns must be the same in each language, which is why
  // the Korean rows can speak for all when the voices are looked up below.
  const Rows lines = check_translations(content, "Data/Dialogue_", {"talk"},
                                        {"group_id", "character", "face", "effect", "voice"});
  for (const Node& line : lines) {
    // A line may go without a voice.
    const std::string voice = cell(line, "voice");
    if (voice.empty()) continue;
    // Clips are demanded in these two languages only, each from a folder with the language's
    // suffix.
    for (const GameLanguage language : {GameLanguage::Korean, GameLanguage::English}) {
      content.require(fmt::format("Audio/Voice_{}/{}.ogg", language_suffix(language), voice),
                      line.where().to_string());
    }
  }
}

CONTENT_RULE(hints_are_in_every_language) {
  // Columns only refers to its strings. As a named variable it keeps them alive for both calls.
  const Columns texts{"object_title", "object_contents"};
  // The two tables differ in what ties their rows together: an item's id here, the name of a
  // close-up in the next.
  check_translations(content, "Data/HintList/HintList_ITem_", texts, {"Item_Id"});
  check_translations(content, "Data/HintList/HintList_Zoom_", texts, {"zoom_name"});
}

}  // namespace
}  // namespace content_check
