// The menu's page for volumes, languages, the credits and the ways out to other services.
//
// A slider is heard at once and stored when the page closes. A language is stored when the player
// confirms it, and shows after the restart that follows.
#pragma once

#include "foundation/game_types.h"
#include "foundation/prelude.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {

struct Player_Setting;

class Menu_Setting : public Component {
 public:
  /// Sets the sliders, and through them the sound, also while the page is closed.
  void Set_PlayerVolumeData(const Player_Setting& player_setting);
  void Slider_Volume_BGM();
  void Slider_Volume_SFX();
  void Slider_Volume_VOICE();

  void Click_LanguageTextChange_Left() { turn_text_picker(-1); }
  void Click_LanguageTextChange_Right() { turn_text_picker(1); }
  void Click_LanguageVoiceChange_Left() { turn_voice_picker(); }
  void Click_LanguageVoiceChange_Right() { turn_voice_picker(); }
  /// These two ask first.
  void Click_ChangeLanguage();
  void Click_ChangeVoiceLanguage();

  // Each of these stores a language and restarts the game.
  static void Language_Change_Kor() { restart_with_text(GameLanguage::Korean); }
  static void Language_Change_Eng() { restart_with_text(GameLanguage::English); }
  static void Language_Change_Jap() { restart_with_text(GameLanguage::Japanese); }
  static void Language_Change_De() { restart_with_text(GameLanguage::German); }
  static void Language_Change_Es() { restart_with_text(GameLanguage::Spanish); }
  static void Language_Change_Cht() { restart_with_text(GameLanguage::ChineseT); }
  static void Language_Change_Chs() { restart_with_text(GameLanguage::ChineseS); }
  static void LanguageVoice_Change_Kor() { restart_with_voice(GameLanguage::Korean); }
  static void LanguageVoice_Change_Eng() { restart_with_voice(GameLanguage::English); }

  void Click_Credit() { show_credits(true); }
  void Click_Credit_Close() { show_credits(false); }

  /// The game signs in by itself, so this only clicks.
  void Click_GPGS_Login();
  void Click_GPGS_Achievement();
  void Click_GPGS_LeaderBoard();
  void Click_Mail();

  void describe(Fields& fields) override;

  // Positions in the pickers: of the language in force, and of the one that is shown.
  int language_index_my = 0;
  int language_index_change = 0;
  int voice_index_my = 0;
  int voice_index_change = 0;
  bool isShowCredit = false;

  Ref<Text> text_langText;
  Ref<Text> text_langVoice;
  Ref<Button> button_langChange_text;
  Ref<Button> button_langChange_voice;
  Ref<Text> text_ver;
  Ref<Text> text_userId;
  Ref<Slider> slider_BGM;
  Ref<Slider> slider_SFX;
  Ref<Slider> slider_NPC;
  Ref<Object> credit;
  Ref<Button> button_gpgs_login;
  Ref<Button> button_gameCenter_login;
  Ref<Button> button_gdpa;

 private:
  void on_create() override;
  void on_enable() override;
  void on_start() override;
  void on_disable() override;

  static void restart_with_text(GameLanguage language);
  static void restart_with_voice(GameLanguage language);

  void Init_Language();
  void turn_text_picker(int step);
  void turn_voice_picker();
  void show_pickers();
  void show_credits(bool is_shown);

  bool has_volumes_ = false;  ///< Until then the sliders hold nothing of the player's to store.
};

}  // namespace game
