// The language of the game, and the two tables that give every text on screen by its key.
//
// The tables are built once, when the manager is created. A new language is stored at once and
// shows after the restart, which brings a fresh manager.
#pragma once

#include <map>
#include <string_view>

#include "foundation/game_types.h"
#include "foundation/prelude.h"

namespace game {

/// Texts by their key, in one language.
class TextTable {
 public:
  TextTable() = default;
  TextTable(std::string_view table, GameLanguage language);

  /// A key that the table lacks is logged as an error and stands in for its text.
  std::string operator[](std::string_view key) const;
  bool contains(std::string_view key) const { return texts_.contains(key); }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

inline constexpr std::string_view kUiTextTable = "Data/UI_Localization";
inline constexpr std::string_view kTutorialTextTable = "Data/Tutorial_Localization";

class UI_Localization_Manager : public Component {
 public:
  static inline Ref<UI_Localization_Manager> instance;

  void set_language(GameLanguage language);
  void set_voice_language(GameLanguage language);

  void Set_Language_Kor() { set_language(GameLanguage::Korean); }
  void Set_Language_Eng() { set_language(GameLanguage::English); }
  void Set_Language_Jap() { set_language(GameLanguage::Japanese); }
  void Set_Language_Cht() { set_language(GameLanguage::ChineseT); }
  void Set_Language_De() { set_language(GameLanguage::German); }
  void Set_Language_Es() { set_language(GameLanguage::Spanish); }
  void Set_Language_Chs() { set_language(GameLanguage::ChineseS); }
  void Set_LanguageVoice_Kor() { set_voice_language(GameLanguage::Korean); }
  void Set_LanguageVoice_Eng() { set_voice_language(GameLanguage::English); }

  void describe(Fields& fields) override;

  GameLanguage myLanguage = GameLanguage::Korean;
  GameLanguage myLanguageVoice = GameLanguage::Korean;
  TextTable dic_uiTextLocalData;
  TextTable dic_tutorialTextLocalData;

 private:
  void on_create() override;

  void Load_UI_LocalizationText();
};

inline GameLanguage text_language() { return UI_Localization_Manager::instance->myLanguage; }

inline std::string ui_text(std::string_view key) {
  return UI_Localization_Manager::instance->dic_uiTextLocalData[key];
}

/// For a component's check(): reports `key` unless the table of interface texts has it.
void check_ui_text(std::string_view key, const Location& where, Problems& problems);

}  // namespace game
