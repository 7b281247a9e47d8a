/*
 * Settles the languages of text and voice, then builds the text tables for the first. A stored
 * choice wins; without one, the text follows the device and the voice follows the text, and both
 * results are stored. The order matters: the voice's default, the tables and the fonts' writing
 * all depend on the text language.
 */
#include "frontend/localisation/localisation.h"

#include "device/device.h"
#include "engine/core/log.h"
#include "engine/graphics/text/fonts.h"
#include "engine/scene/problems.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "foundation/data_table.h"
#include "foundation/language.h"

namespace game {
namespace {

constexpr char kLanguageKey[] = "language";
constexpr char kVoiceKey[] = "languageVoice";

struct UITextLanguageData {
  std::string key;
  std::string Korean, English, Japanese, ChineseT, German, Spanish, ChineseS;

  const std::string& text_in(GameLanguage language) const {
    // The order of arguments is pick_for's, not free: the columns are all strings, so two that
    // were swapped would still compile and show the wrong language.
    return pick_for(language, Korean, English, Japanese, ChineseT, German, Spanish, ChineseS);
  }

  void describe(Fields& fields) {
    FIELD(key);
    FIELD(Korean);
    FIELD(English);
    FIELD(Japanese);
    FIELD(ChineseT);
    FIELD(German);
    FIELD(Spanish);
    FIELD(ChineseS);
  }
};

GameLanguage system_language() {
  using enum device::Language;
  const device::Language system = service<device::Device>().locale.language;
  // Searches backwards through pick_for: a device set to German matches when the loop reaches
  // GameLanguage::German. A device language outside these seven falls through to English.
  for (const GameLanguage language : enum_members<GameLanguage>()) {
    if (system == pick_for(language, Korean, English, Japanese, TraditionalChinese, German, Spanish,
                           SimplifiedChinese)) {
      return language;
    }
  }
  return GameLanguage::English;
}

Writing writing_of(GameLanguage language) {
  using enum Writing;
  return pick_for(language, Korean, Latin, Japanese, TraditionalChinese, Latin, Latin,
                  SimplifiedChinese);
}

/// A name that is no language counts as none.
std::optional<GameLanguage> stored_language(std::string_view key) {
  return enum_from_name<GameLanguage>(service<Preferences>().get_string(key));
}

// Stored by name, so reordering the enum does no harm, but renaming a member makes an old choice
// count as none.
void store_language(std::string_view key, GameLanguage language) {
  service<Preferences>().set_string(key, std::string(enum_name(language)));
}

}  // namespace

TextTable::TextTable(std::string_view table, GameLanguage language) {
  for (const auto& row : read_table<UITextLanguageData>(table)) {
    // The first row with a key wins; a later one is logged and dropped.
    if (!texts_.emplace(row.key, row.text_in(language)).second) {
      log_error("{} has the key '{}' twice", table, row.key);
    }
  }
}

std::string TextTable::operator[](std::string_view key) const {
  if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
  log_error("There is no text for the key '{}'", key);
  return std::string(key);
}

void UI_Localization_Manager::on_create() {
  if (!claim(instance, this)) {
    object().destroy();
    // Leaves before loading, so a manager that fails to claim the instance neither reads tables
    // nor touches the preferences.
    return;
  }
  Load_UI_LocalizationText();
}

void UI_Localization_Manager::Load_UI_LocalizationText() {
  if (const auto stored = stored_language(kLanguageKey)) {
    myLanguage = *stored;
  } else {
    // Also stores the device's language, so a later change on the device no longer alters the
    // game's.
    set_language(system_language());
  }
  if (const auto stored = stored_language(kVoiceKey)) {
    myLanguageVoice = *stored;
  } else {
    // Voices default to Korean or English alone: German text, for instance, gets the English
    // voice.
    set_voice_language(myLanguage == GameLanguage::Korean ? myLanguage : GameLanguage::English);
  }

  dic_uiTextLocalData = TextTable(kUiTextTable, myLanguage);
  dic_tutorialTextLocalData = TextTable(kTutorialTextTable, myLanguage);
  service<Fonts>().writing = writing_of(myLanguage);
}

// text_language() gives the new language from here on, while ui_text() still reads the tables
// built before.
void UI_Localization_Manager::set_language(GameLanguage language) {
  myLanguage = language;
  store_language(kLanguageKey, language);
}

void UI_Localization_Manager::set_voice_language(GameLanguage language) {
  myLanguageVoice = language;
  store_language(kVoiceKey, language);
}

void UI_Localization_Manager::describe(Fields& fields) {
  READOUT(myLanguage);
  READOUT(myLanguageVoice);
}

void check_ui_text(std::string_view key, const Location& where, Problems& problems) {
  // A service, so that the table is read once for all who ask.
  struct ShippedTexts {
    TextTable table{kUiTextTable, GameLanguage::English};
  };
  // English serves for the check because a row brings its key in whatever the language. Asking
  // contains() keeps a lacking key out of the log, and it is reported with its place instead.
  if (!service<ShippedTexts>().table.contains(key)) {
    problems.add(where, fmt::format("there is no text '{}': add it under assets/text/ui", key));
  }
}

REGISTER_COMPONENT(UI_Localization_Manager);

}  // namespace game
