// The second menu: tabs that are toggles, pages that slide in and out, and a life across scenes.
//
// It keeps Manager_Game::screenState at the depth that it is open to, which the back key goes by,
// and it recalls the current episode when the game is launched. Every tab is optional: the title
// brings it without any, and the scene Development shows it whole.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class ClipPlayer;
class Group;
class Image;
class Toggle;
}  // namespace engine

namespace game {

class Menu_Energy;

class MenuCtrl : public Component {
 public:
  static inline Ref<MenuCtrl> instance;

  void Animation_ApearMenu();
  void Animation_DisapearMenu() { start(disappear()); }

  // The toggles call these when they turn on, and also when they turn off.
  void Select_Play() { select(toggle_play, panel_play); }
  void Select_Save() { select(toggle_save, panel_save); }
  void Select_Energy() { select(toggle_energy, panel_energy); }
  void Select_Achivement() { select(toggle_achivement, panel_achivement); }
  void Select_Setting() { select(toggle_setting, panel_setting); }
  void Select_Help() { select(toggle_help, panel_help); }
  void Select_Collection() {}

  void Click_ClosePanelButton();
  void Select_ReturnMain();

  void IgnoreMenuSelect(bool isIgnore);
  void DrawEngergy();
  void Save_VolumeSetting(float vol_bgm, float vol_sfx, float vol_voice);

  /// The menu or a page is coming or going.
  bool is_moving() const;

  void describe(Fields& fields) override;

  Ref<Toggle> selectMyToggle;
  Ref<Object> activeMyPanel;

  Ref<Toggle> toggle_play;
  Ref<Toggle> toggle_save;
  Ref<Toggle> toggle_energy;
  Ref<Toggle> toggle_achivement;
  Ref<Toggle> toggle_setting;
  Ref<Toggle> toggle_help;
  Ref<Object> panel_play;
  Ref<Object> panel_save;
  Ref<Object> panel_energy;
  Ref<Object> panel_achivement;
  Ref<Object> panel_setting;
  Ref<Object> panel_help;
  Ref<Object> button_continue;
  Ref<Object> button_mainMenu;
  Ref<ClipPlayer> anim_menu;
  Ref<ClipPlayer> anim_menuPanel;
  Ref<Group> canvasGroup_menu;
  Ref<Group> canvasGroup_menuPanel;
  Ref<Object> menuRect;
  Ref<Image> menuBackground;
  Ref<Object> panel_loading;
  Ref<Menu_Energy> menu_energy;

 private:
  void on_create() override;
  void on_start() override;

  void Init();
  void select(Ref<Toggle> toggle, Ref<Object> panel);
  Routine DrawPanel(Ref<Toggle> toggle, Ref<Object> panel);
  Routine disappear();
  void forget_selection();
};

}  // namespace game
