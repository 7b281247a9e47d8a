// The two pages that show save slots: the card that starts an episode, and the pause menu's page
// for the episode that is being played. A slot that is absent or damaged is grey and takes no taps;
// a damaged one says so, and counts as begun, so that the card offers to start over instead of a
// new game that would seem to leave it.

#include "engine/animation/clip_player.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"
#include "foundation/checked_prefs.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "foundation/save_files.h"
#include "frontend/localisation/localisation.h"
#include "frontend/menus/menu_common.h"
#include "frontend/popup.h"
#include "frontend/scene_flow.h"
#include "play/hud/play_ui.h"
#include "services/analytics.h"

namespace game {
namespace {

constexpr int kLockedEpisode = 2;
constexpr int kUnlockPrice = 200;
constexpr char kUnlockKey[] = "epsidoe2_unlock";
constexpr float kAbsentSlotAlpha = 0.5F;

constexpr bool is_playable(int episode) { return episode == 1 || episode == 2; }

/// Shows where and when the slot was saved, or that it cannot be read. False if it is absent.
bool show_slot(LoadDataType slot, int episode, Group& group, Text& place, Text& time) {
  const auto [saved, is_damaged] = Json_Parser::instance->peek_slot(slot, episode);
  group.alpha = saved ? 1 : kAbsentSlotAlpha;
  group.interactable = saved.has_value();
  if (!saved) {
    place.text = is_damaged ? ui_text("menu_saveDamaged") : "No Data";
    time.text.clear();
    return is_damaged;
  }
  const LocalTime at = saved->mySaveTime.local();
  place.text = ui_text(enum_name(saved->myRoom));
  time.text =
      fmt::format("{:04}.{:02}.{:02} / {}:{:02}", at.year, at.month, at.day, at.hour, at.minute);
  return true;
}

/// Leaves for the current episode's scene, which starts from `slot`.
void play_from(LoadDataType slot) {
  Manager_Game& game = *Manager_Game::instance;
  game.loadDataType = slot;
  if (!is_playable(game.myEpisode)) return;
  SceneCtrl::instance->LoadScene(static_cast<SceneCtrl::SceneData>(game.myEpisode));
}

void sound(UI_Sound_id id) { EventSound::instance->UI_Sound_Play(id); }

class Menu_PlayItem : public Component {
 public:
  void SetPanel(bool /*setActive*/) {
    const bool has_auto = show_slot(LoadDataType::AutoSave, myEpisdoe, *canvas_autoSaveGame,
                                    *txt_ep1_autoSave1, *txt_ep1_autoSave2);
    const bool has_user = show_slot(LoadDataType::UserSave, myEpisdoe, *canvas_userSaveGame,
                                    *txt_ep1_userSave1, *txt_ep1_userSave2);
    const bool is_begun = has_auto || has_user;
    canvas_newGame->object().set_active(!is_begun);
    canvas_autoSaveGame->object().set_active(is_begun);
    canvas_reset->object().set_active(is_begun);
  }

  void Save_MyEpisode(int epNum) {
    CheckedPrefs::set_int(kEpisodeKey, epNum);
    Manager_Game::instance->myEpisode = CheckedPrefs::get_int(kEpisodeKey);
  }

  void Click_Play_New() {
    choose(LoadDataType::New);
    if (myEpisdoe != 1) return;
    AnalyticsManager::instance->log_step(AnalysticsCustomEventName::ep1_progress,
                                         AnalysticsCustomEventParam::ep1_start);
  }
  void Click_Play_Continue() { choose(LoadDataType::AutoSave); }
  void Click_Play_UserSaveData() { choose(LoadDataType::UserSave); }

  void Click_Play_Reset() {
    sound(UI_Sound_id::ui_button_heavy);
    ask_player("popup_deleteSave", [card = Ref(this)] { card->PlayNewGame(); });
  }

  /// Deletes the automatic slot, and keeps the player's own.
  void PlayNewGame() {
    Manager_Game::instance->myEpisode = myEpisdoe;
    // A new game beside an automatic slot that is still there would let an autosave replace it.
    if (!Json_Parser::instance->Delete_SaveData(myEpisdoe)) {
      return tell_player("popup_deleteSaveFailed");
    }
    play_from(LoadDataType::New);
  }

  void Click_UnlockEP2() {
    if (CheckedPrefs::has(kUnlockKey)) return;  // It is paid for, and the lock is opening.
    if (Manager_Game::instance->playerEnergy < kUnlockPrice) return tell_player("energy_doCharge");
    start(unlock());
  }

  void describe(Fields& fields) override {
    REQUIRED(myEpisdoe);
    REQUIRED(canvas_newGame);
    REQUIRED(canvas_autoSaveGame);
    REQUIRED(canvas_userSaveGame);
    REQUIRED(canvas_reset);
    FIELD(canvas_Lock);
    REQUIRED(txt_ep1_autoSave1);
    REQUIRED(txt_ep1_autoSave2);
    REQUIRED(txt_ep1_userSave1);
    REQUIRED(txt_ep1_userSave2);
    OPERATION(Click_Play_New);
    OPERATION(Click_Play_Continue);
    OPERATION(Click_Play_UserSaveData);
    OPERATION(Click_Play_Reset);
    OPERATION(Click_UnlockEP2);
  }

  void check(Problems& problems) const override {
    if (!is_playable(myEpisdoe)) problems.add(where(), "myEpisdoe must be 1 or 2");
    if (myEpisdoe == kLockedEpisode && !(canvas_Lock && canvas_Lock->object().get<ClipPlayer>())) {
      problems.add(where(), "this episode needs a canvas_Lock with a ClipPlayer");
    }
  }

  int myEpisdoe = 0;
  Ref<Group> canvas_newGame;
  Ref<Group> canvas_autoSaveGame;
  Ref<Group> canvas_userSaveGame;
  Ref<Group> canvas_reset;
  Ref<Group> canvas_Lock;
  Ref<Text> txt_ep1_autoSave1;
  Ref<Text> txt_ep1_autoSave2;
  Ref<Text> txt_ep1_userSave1;
  Ref<Text> txt_ep1_userSave2;

 private:
  void on_enable() override {
    if (myEpisdoe == kLockedEpisode) {
      canvas_Lock->object().set_active(!CheckedPrefs::has(kUnlockKey));
    }
    SetPanel(true);
  }

  void choose(LoadDataType slot) {
    sound(UI_Sound_id::ui_button_heavy);
    Save_MyEpisode(myEpisdoe);
    play_from(slot);
  }

  Routine unlock() {
    const bool is_paid = store_as_one([] {
      Manager_Game::instance->UseEnergy(AnalysticsCustomEventParam::unlock_ep2, kUnlockPrice);
      CheckedPrefs::set_int(kUnlockKey, 1);
    });
    if (!is_paid) co_return;
    sound(UI_Sound_id::ui_hint);
    const Ref<ClipPlayer> lock = canvas_Lock->object().get<ClipPlayer>();
    co_await lock->play_through();
    lock->object().hide();
  }
};

class Menu_Save : public Component {
 public:
  void LoadSaveData() {
    const int episode = Manager_Game::instance->myEpisode;
    show_slot(LoadDataType::AutoSave, episode, *autoSaveData, *txt_autoSave1, *txt_autoSave2);
    show_slot(LoadDataType::UserSave, episode, *userSaveData, *txt_userSave1, *txt_userSave2);
  }

  void Click_LoadAutoSave() { load(LoadDataType::AutoSave); }
  void Click_LoadUserSave() { load(LoadDataType::UserSave); }

  void Click_SaveUserData() {
    sound(UI_Sound_id::ui_button_light);
    const bool is_saved = Json_Parser::instance->save_slot(LoadDataType::UserSave);
    // On the HUD, which puts the symbol away again even if this page closes first.
    if (is_saved) PlayUI::instance->start(PlayUI::instance->Show_SaveSimbol());
    LoadSaveData();
    tell_player(is_saved ? "popup_saveDone" : "popup_saveFailed");
  }

  void describe(Fields& fields) override {
    REQUIRED(autoSaveData);
    REQUIRED(userSaveData);
    REQUIRED(txt_autoSave1);
    REQUIRED(txt_autoSave2);
    REQUIRED(txt_userSave1);
    REQUIRED(txt_userSave2);
    OPERATION(Click_LoadAutoSave);
    OPERATION(Click_LoadUserSave);
    OPERATION(Click_SaveUserData);
  }

  Ref<Group> autoSaveData;
  Ref<Group> userSaveData;
  Ref<Text> txt_autoSave1;
  Ref<Text> txt_autoSave2;
  Ref<Text> txt_userSave1;
  Ref<Text> txt_userSave2;

 private:
  void on_enable() override { LoadSaveData(); }

  static void load(LoadDataType slot) {
    sound(UI_Sound_id::ui_button_heavy);
    play_from(slot);
  }
};

}  // namespace

REGISTER_COMPONENT(Menu_PlayItem);
REGISTER_COMPONENT(Menu_Save);

}  // namespace game
