/*
 * Keeps the player's volumes in the preferences, and halts and resumes an episode on behalf of the
 * menus. Loading and storing walk the same table, so a volume's key, field and default stand in
 * one place. suspend_play() and resume_play() are a pair that meets in PlayCtrl's state_pausePre:
 * the first fills it, and the second trusts what it finds there.
 */
#include "frontend/menus/menu_common.h"

#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "foundation/game_state.h"
#include "frontend/popup.h"
#include "frontend/scene_flow.h"
#include "play/events/play_ctrl.h"
#include "play/hud/play_ui.h"
#include "play/rooms/scroll_ctrl.h"
#include "story/screen/screen_effects.h"

namespace game {
namespace {

struct StoredVolume {
  std::string_view key;
  float Player_Setting::*factor;
  float at_first;
};

constexpr StoredVolume kVolumes[] = {
    {"volume.bgm", &Player_Setting::bgm_volume, 0.5F},
    {"volume.sfx", &Player_Setting::sfx_volume, 0.9F},
    {"volume.voice", &Player_Setting::voice_volume, 1.0F},
};

}  // namespace

Player_Setting load_volumes() {
  auto& preferences = service<Preferences>();
  Player_Setting volumes;
  preferences.batch([&] {
    for (const auto& [key, factor, at_first] : kVolumes) {
      // Asks for the key, not the value, so a volume stored as 0 stays 0, while a missing
      // "volume.bgm" is written as 0.5 and then read back.
      if (!preferences.has(key)) preferences.set_float(key, at_first);
      volumes.*factor = preferences.get_float(key, at_first);
    }
  });
  return volumes;
}

void store_volumes(const Player_Setting& volumes) {
  auto& preferences = service<Preferences>();
  preferences.batch([&] {
    for (const StoredVolume& volume : kVolumes) {
      preferences.set_float(volume.key, volumes.*volume.factor);
    }
  });
}

bool is_in_play() { return Manager_Game::instance->playState == Manager_Game::PlayState::Play; }

void suspend_play() {
  const Ref<PlayCtrl> play = PlayCtrl::instance;
  if (!play) return;
  PlayUI::instance->Hide_AllPlayUI();
  // Must not run twice without a resume between: the second call would remember State_Pause, and
  // resume_play() would then leave the episode paused.
  if (is_in_play()) play->state_pausePre = std::exchange(play->state, PlayCtrl::STATE::State_Pause);
}

void resume_play() {
  if (!PlayUI::instance) return;
  if (is_in_play()) {
    PlayCtrl::instance->state = PlayCtrl::instance->state_pausePre;
    BlurCtrl::instance->Show_Blur(false, false);
    ScrollCtrl::instance->Set_ScrollViewActive();
  }
  PlayUI::instance->Show_AllPlayUI();
}

void ask_to_return_to_title() {
  ask_player("popup_mainMenu", [] { SceneCtrl::instance->LoadScene(SceneCtrl::SceneData::Title); });
}

}  // namespace game
