/*
 * Runs an animated menu of toggles and pages that serves both the title and a paused episode.
 * Selecting a toggle starts DrawPanel(), which plays the old page out and the new one in, with
 * input locked meanwhile; selectMyToggle and activeMyPanel hold the current pair. In an episode
 * the menu also keeps the shared screenState: depth 1 with no page, depth 2 with one, Normal once
 * closed. Init() returns everything to the closed state, at start and after the closing animation.
 */
#include "frontend/menus/toggle_menu.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/checked_prefs.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "frontend/menus/energy_page.h"
#include "frontend/menus/menu_common.h"
#include "frontend/menus/settings_page.h"
#include "frontend/popup.h"
#include "play/rooms/scroll_ctrl.h"
#include "story/screen/screen_effects.h"

namespace game {
namespace {

// These are handed to the clip players as names, so they have to match the clips' own names letter
// for letter.
constexpr char kMenuAppears[] = "anim_menuApear";
constexpr char kMenuDisappears[] = "anim_menuDisapear";
constexpr char kPageAppears[] = "anim_menuPanelApear";
constexpr char kPageDisappears[] = "anim_menuPanelDisapear";

// Moves only from the expected depth. In an episode the first page takes depth 1 to 2 and a second
// page leaves it at 2; at the title, where Animation_ApearMenu() sets no depth, a Normal screen
// stays Normal.
void change_depth(ScreenState from, ScreenState to) {
  ScreenState& depth = Manager_Game::instance->screenState;
  if (depth == from) depth = to;
}

void recall_episode() {
  if (!CheckedPrefs::has(kEpisodeKey)) {
    CheckedPrefs::set_int("episode.1", 1);
    CheckedPrefs::set_int("episode.2", 0);
    CheckedPrefs::set_int("episode.3", 0);
  }
  // A game that is launched straight into an episode knows better.
  int& episode = Manager_Game::instance->myEpisode;
  if (episode == 0) episode = CheckedPrefs::get_int(kEpisodeKey);
}

/// An episode's title that can make an entrance.
class Menu_PlayCtrl : public Component {
 public:
  Routine AnimationPlay() {
    isAnimation = true;
    const Ref<ClipPlayer> clips = text_episodeTitle->object().get<ClipPlayer>();
    co_await clips->play_through();
    isAnimation = false;
  }

  void describe(Fields& fields) override {
    REQUIRED(text_episodeTitle);
    READOUT(isAnimation);
  }

  Ref<Text> text_episodeTitle;
  bool isAnimation = false;
};

}  // namespace

void MenuCtrl::on_create() {
  if (!claim(instance, this)) object().destroy();
  object().persist();
}

void MenuCtrl::on_start() {
  Init();
  // Loaded even when there is no settings panel, because load_volumes() also stores the defaults
  // that are missing.
  const Player_Setting volumes = load_volumes();
  if (panel_setting) panel_setting->get<Menu_Setting>()->Set_PlayerVolumeData(volumes);
  recall_episode();
}

void MenuCtrl::Animation_ApearMenu() {
  canvasGroup_menu->object().show();
  // The same menu serves both places: an episode offers saving, continuing and the way to the
  // title, while the title offers the page for playing. Each of these controls may be absent from
  // the scene.
  const bool is_pause = is_in_play();
  if (toggle_play) toggle_play->object().set_active(!is_pause);
  if (toggle_save) toggle_save->object().set_active(is_pause);
  if (button_continue) button_continue->set_active(is_pause);
  if (button_mainMenu) button_mainMenu->set_active(is_pause);

  suspend_play();
  if (is_pause) {
    Manager_Game::instance->screenState = ScreenState::Menu_Depth_1;
    BlurCtrl::instance->Show_Blur(true, false);
    ScrollCtrl::instance->Set_ScrollViewActive();
  }
  anim_menu->play(kMenuAppears);
}

// The episode resumes at once, while the menu is still fading. screenState becomes Normal only
// when the closing clip has ended, and Init() has to wait for that too, since it hides the page
// and makes the menu transparent.
Routine MenuCtrl::disappear() {
  resume_play();
  if (activeMyPanel) anim_menuPanel->play(kPageDisappears);
  co_await anim_menu->play_through(kMenuDisappears);
  Manager_Game::instance->screenState = ScreenState::Normal;
  canvasGroup_menu->object().hide();
  Init();
}

void MenuCtrl::select(Ref<Toggle> toggle, Ref<Object> panel) {
  // Turning a toggle off does nothing here. A change of page is driven by the toggle that turned
  // on, and DrawPanel() sees to the old page itself.
  if (!toggle->is_on()) return;
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_selectItem);
  start(DrawPanel(toggle, panel));
  change_depth(ScreenState::Menu_Depth_1, ScreenState::Menu_Depth_2);
}

Routine MenuCtrl::DrawPanel(Ref<Toggle> toggle, Ref<Object> panel) {
  // Stays locked across both clips. A tap that got through in between would start a second
  // DrawPanel() working on the same selection.
  IgnoreMenuSelect(true);
  if (selectMyToggle) {
    selectMyToggle->interactable = true;
    co_await anim_menuPanel->play_through(kPageDisappears);
    // Looked at after the wait and not before it, because forget_selection() can clear the page
    // while the clip is running.
    if (activeMyPanel) activeMyPanel->hide();
  }
  selectMyToggle = toggle;
  // The chosen toggle takes no taps while its page is open, so it cannot be tapped off and leave a
  // page without a toggle. It is released when another is chosen, or in forget_selection().
  toggle->interactable = false;
  activeMyPanel = panel;
  panel->show();
  co_await anim_menuPanel->play_through(kPageAppears);
  IgnoreMenuSelect(false);
}

void MenuCtrl::Click_ClosePanelButton() {
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_button_light);
  anim_menuPanel->play(kPageDisappears);
  forget_selection();
  // Undoes the step that select() made, so the next page can take the depth from 1 to 2 again.
  change_depth(ScreenState::Menu_Depth_2, ScreenState::Menu_Depth_1);
}

void MenuCtrl::Select_ReturnMain() { ask_to_return_to_title(); }

void MenuCtrl::IgnoreMenuSelect(bool isIgnore) {
  canvasGroup_menu->interactable = canvasGroup_menuPanel->interactable = !isIgnore;
}

void MenuCtrl::DrawEngergy() { menu_energy->SetEnergyUI(); }

void MenuCtrl::Save_VolumeSetting(float vol_bgm, float vol_sfx, float vol_voice) {
  store_volumes({vol_bgm, vol_sfx, vol_voice});
}

bool MenuCtrl::is_moving() const { return anim_menu->is_playing() || anim_menuPanel->is_playing(); }

// Leaves both groups transparent and locked and the background letting touches through, so that a
// closed menu does not catch taps meant for the screen beneath.
void MenuCtrl::Init() {
  if (panel_loading) panel_loading->hide();
  canvasGroup_menu->alpha = canvasGroup_menuPanel->alpha = 0;
  IgnoreMenuSelect(true);
  menuRect->hide();
  menuBackground->takes_touches = false;
  forget_selection();
  if (PopupWindow::instance) PopupWindow::instance->Init();
}

// Does nothing when nothing is selected, so it may be called repeatedly. Both fields are emptied
// before the objects are touched, so anything that set_on() sets off already finds no selection.
// Making the toggle interactable again undoes DrawPanel(); without it, that tab could not be
// chosen the next time.
void MenuCtrl::forget_selection() {
  if (const Ref<Object> panel = std::exchange(activeMyPanel, nullptr)) panel->hide();
  if (const Ref<Toggle> toggle = std::exchange(selectMyToggle, nullptr)) {
    toggle->set_on(false);
    toggle->interactable = true;
  }
}

void MenuCtrl::describe(Fields& fields) {
  // What stands under FIELD may be left empty, so code that runs in each scene, such as Init() and
  // Animation_ApearMenu(), tests these before use.
  FIELD(toggle_play);
  FIELD(toggle_save);
  FIELD(toggle_energy);
  FIELD(toggle_achivement);
  FIELD(toggle_setting);
  FIELD(toggle_help);
  FIELD(panel_play);
  FIELD(panel_save);
  FIELD(panel_energy);
  FIELD(panel_achivement);
  FIELD(panel_setting);
  FIELD(panel_help);
  FIELD(button_continue);
  FIELD(button_mainMenu);
  REQUIRED(anim_menu);
  REQUIRED(anim_menuPanel);
  REQUIRED(canvasGroup_menu);
  REQUIRED(canvasGroup_menuPanel);
  REQUIRED(menuRect);
  REQUIRED(menuBackground);
  FIELD(panel_loading);
  FIELD(menu_energy);
  OPERATION(Animation_ApearMenu);
  OPERATION(Animation_DisapearMenu);
  OPERATION(Select_Play);
  OPERATION(Select_Save);
  OPERATION(Select_Energy);
  OPERATION(Select_Achivement);
  OPERATION(Select_Setting);
  OPERATION(Select_Help);
  OPERATION(Select_Collection);
  OPERATION(Click_ClosePanelButton);
  OPERATION(Select_ReturnMain);
}

REGISTER_COMPONENT(MenuCtrl);
REGISTER_COMPONENT(Menu_PlayCtrl);

}  // namespace game
