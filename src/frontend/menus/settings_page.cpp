/*
 * Drives the settings page: volume sliders, two language pickers, the credits and links to outside
 * services. Each picker keeps two positions, one for the language in force and one for the label
 * on show; turning it moves only the second, and show_pickers() redraws from both. Confirming
 * hands a function from the choice tables to a popup, and that function sets the language and
 * restarts the game. The sliders are filled from outside through Set_PlayerVolumeData(), and are
 * read back when the page is disabled.
 */
#include "frontend/menus/settings_page.h"

#include <algorithm>
#include <span>

#include "device/device.h"
#include "device/services/consent.h"
#include "device/services/game_service.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/event_sound.h"
#include "foundation/save_records.h"
#include "frontend/localisation/localisation.h"
#include "frontend/menus/feedback_mail.h"
#include "frontend/menus/main_menu.h"
#include "frontend/popup.h"
#include "frontend/scene_flow.h"
#include "services/game_service.h"

namespace game {
namespace {

// One entry of a picker. `language` finds the entry that is in force and `apply` is what a
// confirmation runs, so the two must name the same language. The apply functions are static
// members, which is what lets them stand in a constexpr table as plain pointers.
struct Choice {
  const char* label;
  GameLanguage language;
  void (*apply)();
};

/// In the order of the picker.
constexpr Choice str_languages[] = {
    {"한국어", GameLanguage::Korean, Menu_Setting::Language_Change_Kor},
    {"English", GameLanguage::English, Menu_Setting::Language_Change_Eng},
    {"日本語", GameLanguage::Japanese, Menu_Setting::Language_Change_Jap},
    {"Deutsche", GameLanguage::German, Menu_Setting::Language_Change_De},
    {"Español", GameLanguage::Spanish, Menu_Setting::Language_Change_Es},
    {"中文(繁體)", GameLanguage::ChineseT, Menu_Setting::Language_Change_Cht},
    {"中文(简体)", GameLanguage::ChineseS, Menu_Setting::Language_Change_Chs},
};

// With two entries, a step to the left and a step to the right land on the same one, so
// turn_voice_picker() takes no direction. A third voice would need a step, as the text picker has.
constexpr Choice kVoices[] = {
    {"한국어", GameLanguage::Korean, Menu_Setting::LanguageVoice_Change_Kor},
    {"English", GameLanguage::English, Menu_Setting::LanguageVoice_Change_Eng},
};

// German gives 3 among the text languages. A language that the list lacks gives `otherwise`:
// Japanese as the voice language is not in kVoices, so the voice picker keeps the position it had.
int position_of(GameLanguage language, std::span<const Choice> choices, int otherwise) {
  const auto found = std::ranges::find(choices, language, &Choice::language);
  return found == choices.end() ? otherwise : static_cast<int>(found - choices.begin());
}

int turned(int position, int step, std::span<const Choice> choices) {
  const int count = static_cast<int>(choices.size());
  // Adding the count keeps the remainder from going negative. With seven choices, a step of -1
  // from 0 gives (0 - 1 + 7) % 7 = 6, and a step of 1 from 6 gives 7 + 7 = 14, so 0. This holds
  // for steps no longer than the list.
  return (position + step + count) % count;
}

bool IsEuropeanRegion(std::string_view region) { return device::is_consent_region(region); }

void click() { EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_button_light); }

}  // namespace

void Menu_Setting::on_create() {
  button_gpgs_login->object().show();
  if (button_gameCenter_login) button_gameCenter_login->object().hide();
}

void Menu_Setting::on_enable() {
  // Puts both pickers back on the languages in force, so a choice that was turned to but not
  // confirmed is forgotten when the page opens again.
  Init_Language();
  text_userId->text = MyGameService::instance->myUid;
}

void Menu_Setting::on_start() {
  text_ver->text = "Ver " + std::string(device::product_version());
  button_gdpa->object().set_active(IsEuropeanRegion(service<device::Device>().locale.region));
}

void Menu_Setting::on_disable() {
  // A page that is disabled before Set_PlayerVolumeData() has run would otherwise overwrite the
  // stored volumes with whatever its sliders happened to hold.
  if (!has_volumes_) return;
  MainMenu_Manager::Save_VolumeSetting(slider_BGM->value(), slider_SFX->value(),
                                       slider_NPC->value());
}

void Menu_Setting::Set_PlayerVolumeData(const Player_Setting& player_setting) {
  slider_BGM->set_value(player_setting.bgm_volume);
  slider_SFX->set_value(player_setting.sfx_volume);
  slider_NPC->set_value(player_setting.voice_volume);
  has_volumes_ = true;
}

void Menu_Setting::Slider_Volume_BGM() { EventSound::instance->Set_BGM_Volum(slider_BGM->value()); }

void Menu_Setting::Slider_Volume_SFX() { EventSound::instance->Set_SFX_Volum(slider_SFX->value()); }

void Menu_Setting::Slider_Volume_VOICE() {
  EventSound::instance->Set_NPC_Volum(slider_NPC->value());
}

void Menu_Setting::Init_Language() {
  // Reads the languages afresh instead of relying on the earlier positions, which serve only as
  // the fallback when a language is not in its list.
  const UI_Localization_Manager& current = *UI_Localization_Manager::instance;
  language_index_my = position_of(current.myLanguage, str_languages, language_index_my);
  language_index_change = language_index_my;
  voice_index_my = position_of(current.myLanguageVoice, kVoices, voice_index_my);
  voice_index_change = voice_index_my;
  show_pickers();
}

void Menu_Setting::turn_text_picker(int step) {
  click();
  language_index_change = turned(language_index_change, step, str_languages);
  show_pickers();
}

void Menu_Setting::turn_voice_picker() {
  click();
  voice_index_change = turned(voice_index_change, 1, kVoices);
  show_pickers();
}

void Menu_Setting::show_pickers() {
  text_langText->text = str_languages[language_index_change].label;
  // The button takes taps only while the label differs from the language in force, so confirming
  // cannot restart the game for no change. Turning the picker full circle disables it again.
  button_langChange_text->interactable = language_index_change != language_index_my;
  text_langVoice->text = kVoices[voice_index_change].label;
  button_langChange_voice->interactable = voice_index_change != voice_index_my;
}

void Menu_Setting::Click_ChangeLanguage() {
  // The function is picked at the moment of the tap, so the popup confirms the language that was
  // on show then, wherever the picker turns afterwards. It is a static function and needs nothing
  // of this page when it runs.
  ask_player("message_lang_change", str_languages[language_index_change].apply);
}

void Menu_Setting::Click_ChangeVoiceLanguage() {
  ask_player("message_lang_change", kVoices[voice_index_change].apply);
}

void Menu_Setting::restart_with_text(GameLanguage language) {
  // The language is set before the restart is asked for, so that the restarted game comes up with
  // the new one.
  UI_Localization_Manager::instance->set_language(language);
  SceneCtrl::instance->RestartGame();
}

void Menu_Setting::restart_with_voice(GameLanguage language) {
  UI_Localization_Manager::instance->set_voice_language(language);
  SceneCtrl::instance->RestartGame();
}

void Menu_Setting::show_credits(bool is_shown) {
  click();
  isShowCredit = is_shown;
  credit->set_active(is_shown);
}

void Menu_Setting::Click_GPGS_Login() { click(); }

void Menu_Setting::Click_GPGS_Achievement() { service<device::GameService>().show_achievements(); }

void Menu_Setting::Click_GPGS_LeaderBoard() { service<device::GameService>().show_leaderboard(); }

void Menu_Setting::Click_Mail() {
  service<device::Device>().open_link(feedback_mail_link(MyGameService::instance->myUid));
}

void Menu_Setting::describe(Fields& fields) {
  REQUIRED(text_langText);
  REQUIRED(text_langVoice);
  REQUIRED(button_langChange_text);
  REQUIRED(button_langChange_voice);
  REQUIRED(text_ver);
  REQUIRED(text_userId);
  REQUIRED(slider_BGM);
  REQUIRED(slider_SFX);
  REQUIRED(slider_NPC);
  REQUIRED(credit);
  REQUIRED(button_gpgs_login);
  // Unlike the other buttons it may be left out of a scene, which is why on_create() tests it
  // before hiding it.
  FIELD(button_gameCenter_login);
  REQUIRED(button_gdpa);
  READOUT(isShowCredit);
  OPERATION(Slider_Volume_BGM);
  OPERATION(Slider_Volume_SFX);
  OPERATION(Slider_Volume_VOICE);
  OPERATION(Click_LanguageTextChange_Left);
  OPERATION(Click_LanguageTextChange_Right);
  OPERATION(Click_LanguageVoiceChange_Left);
  OPERATION(Click_LanguageVoiceChange_Right);
  OPERATION(Click_ChangeLanguage);
  OPERATION(Click_ChangeVoiceLanguage);
  OPERATION(Click_Credit);
  OPERATION(Click_Credit_Close);
  OPERATION(Click_GPGS_Login);
  OPERATION(Click_GPGS_Achievement);
  OPERATION(Click_GPGS_LeaderBoard);
  OPERATION(Click_Mail);
}

REGISTER_COMPONENT(Menu_Setting);

}  // namespace game
