/*
 * Runs one menu in two roles, over the title and over a paused episode, with a separate pair of
 * show and close methods for each. Both ways in end up in open() and both ways out in put_away(),
 * so what is visible changes in just those two and in Click_Menu(). selectMenuIdx records the
 * chosen tab and has to agree with the page on show. At start everything is hidden before the
 * stored volumes go to the settings page.
 */
#include "frontend/menus/main_menu.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "frontend/menus/energy_page.h"
#include "frontend/menus/menu_common.h"
#include "frontend/menus/settings_page.h"
#include "frontend/popup.h"
#include "play/events/play_ctrl.h"
#include "play/hud/play_ui.h"
#include "play/rooms/scroll_ctrl.h"
#include "services/rewarded_ads.h"
#include "story/screen/screen_effects.h"
#include "story/tutorial/tutorial.h"

namespace game {

void MainMenu_Manager::on_start() {
  Init();
  menuSetting->Set_PlayerVolumeData(load_volumes());
}

void MainMenu_Manager::Show_MenuInTitle() {
  suspend_play();
  open();
  // Comes after open(), which shows the paused sign: Click_Menu() hides that sign again as it
  // shows the page.
  Click_Menu(menu_tab::kEpisodes);
}

void MainMenu_Manager::Show_MenuInPlay() {
  // Sets the state directly, without filling state_pausePre as suspend_play() does.
  // Close_MenuInPlay() accordingly reads no remembered state and goes to State_Search.
  PlayCtrl::instance->state = PlayCtrl::STATE::State_Pause;
  BlurCtrl::instance->Show_Blur(true, true);
  PlayUI::instance->put_away_labels();
  if (const Ref<TutorialCtrl> tutorial = TutorialCtrl::instance) tutorial->step_aside();
  obj_menuButtons.at(menu_tab::kEpisodes)->hide();
  for (const int tab : {menu_tab::kResume, menu_tab::kSave, menu_tab::kReturnToTitle}) {
    obj_menuButtons.at(tab)->show();
  }
  open();
}

void MainMenu_Manager::Close_MenuInPlay() {
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_selectItem);
  PlayCtrl::instance->state = PlayCtrl::STATE::State_Search;
  ScrollCtrl::instance->Set_ScrollViewActive();
  BlurCtrl::instance->Show_Blur(false, false);
  put_away();
}

void MainMenu_Manager::Close_Menu() {
  resume_play();
  Manager_Game::instance->screenState = ScreenState::Normal;
  Init();
}

void MainMenu_Manager::Click_Menu(int idx) {
  if (idx == selectMenuIdx) return;
  // Both lookups come before any change, so an index out of range throws while the menu is still
  // as it was. The page must not be null here, so a tab that only acts must not be sent through
  // this method.
  const Object& tab = *obj_menuButtons.at(idx);
  Object& page = *obj_menuPanel.at(idx);

  selectMenuIdx = idx;
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_selectItem);
  obj_selectImage->show();
  obj_selectImage->set_world_position(tab.world_position());
  close_pages();
  obj_pausedSign->hide();
  page.show();
  anim_menuPanel->restart();
}

void MainMenu_Manager::Click_ReturnMain() { ask_to_return_to_title(); }

void MainMenu_Manager::Click_Ad() { MyAdversting::instance->ShowRewardedAd(); }

void MainMenu_Manager::DrawEngergy() { menuEnergy->SetEnergyUI(); }

void MainMenu_Manager::Save_VolumeSetting(float vol_bgm, float vol_sfx, float vol_voice) {
  store_volumes({vol_bgm, vol_sfx, vol_voice});
}

void MainMenu_Manager::Init() {
  put_away();
  if (PopupWindow::instance) PopupWindow::instance->Init();
}

void MainMenu_Manager::open() {
  root_menu->show();
  root_menuPanel->show();
  obj_pausedSign->show();
  anim_menu->play();
}

void MainMenu_Manager::put_away() {
  root_menu->hide();
  root_menuPanel->hide();
  obj_selectImage->hide();
  close_pages();
  // Without this reset, Click_Menu() would take the last tab for still open and return early, and
  // the next Show_MenuInTitle() could come up with no page.
  selectMenuIdx = menu_tab::kNone;
}

void MainMenu_Manager::close_pages() {
  for (const Ref<Object>& page : obj_menuPanel) {
    if (page) page->hide();
  }
}

void MainMenu_Manager::describe(Fields& fields) {
  REQUIRED(root_menu);
  REQUIRED(root_menuPanel);
  REQUIRED(anim_menu);
  REQUIRED(anim_menuPanel);
  REQUIRED(obj_selectImage);
  REQUIRED(obj_pausedSign);
  REQUIRED(obj_menuButtons);
  REQUIRED(obj_menuPanel);
  REQUIRED(menuEnergy);
  REQUIRED(menuSetting);
  READOUT(selectMenuIdx);
  OPERATION(Show_MenuInTitle);
  OPERATION(Close_MenuInPlay);
  OPERATION(Close_Menu);
  OPERATION(Click_Menu);
  OPERATION(Click_ReturnMain);
  OPERATION(Click_Ad);
}

void MainMenu_Manager::check(Problems& problems) const {
  // The highest tab number is 7, so a list of seven fails and a list of eight passes.
  // Show_MenuInPlay() relies on this when it looks tabs up by number.
  if (std::ssize(obj_menuButtons) <= menu_tab::kReturnToTitle) {
    problems.add(where(), "obj_menuButtons needs at least eight tabs");
  }
  // The size is tested before indexing: with three pages or fewer this is null, and the problem is
  // reported below instead of reading past the end.
  const Ref<Object> energy_page =
      std::ssize(obj_menuPanel) > menu_tab::kEnergy ? obj_menuPanel[menu_tab::kEnergy] : nullptr;
  if (menuEnergy && !(energy_page && menuEnergy->object().is_within(*energy_page))) {
    problems.add(where(), "the fourth of obj_menuPanel must hold menuEnergy");
  }
}

REGISTER_COMPONENT(MainMenu_Manager);

}  // namespace game
