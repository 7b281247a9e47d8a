// The menu of the title screen, which is also the pause menu of the episodes: a column of tabs and
// at most one open page. Each scene has its own.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class Menu_Energy;
class Menu_Setting;

/// The tabs that the code knows by number.
namespace menu_tab {
inline constexpr int kNone = -1;
inline constexpr int kEpisodes = 0;
inline constexpr int kResume = 1;
inline constexpr int kSave = 2;
inline constexpr int kEnergy = 3;
inline constexpr int kReturnToTitle = 7;
}  // namespace menu_tab

class MainMenu_Manager : public Component {
 public:
  static inline Ref<MainMenu_Manager> instance;

  /// With the episodes' page open.
  void Show_MenuInTitle();
  /// Pauses the game. No page is open until someone selects a tab.
  void Show_MenuInPlay();
  /// The close that belongs to Show_MenuInPlay.
  void Close_MenuInPlay();
  /// The close that belongs to Show_MenuInTitle.
  void Close_Menu();

  void Click_Menu(int idx);
  void Click_ReturnMain();
  void Click_Ad();

  void DrawEngergy();
  /// Needs no menu: the settings page calls it while its scene is being torn down.
  static void Save_VolumeSetting(float vol_bgm, float vol_sfx, float vol_voice);

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  int selectMenuIdx = menu_tab::kNone;

  Ref<Object> root_menu;
  Ref<Object> root_menuPanel;
  Ref<ClipPlayer> anim_menu;
  Ref<ClipPlayer> anim_menuPanel;
  Ref<Object> obj_selectImage;
  Ref<Object> obj_pausedSign;                ///< Stands where the pages go, until one is chosen.
  std::vector<Ref<Object>> obj_menuButtons;  ///< By tab.
  std::vector<Ref<Object>> obj_menuPanel;    ///< By tab; null for one that only acts.
  Ref<Menu_Energy> menuEnergy;
  Ref<Menu_Setting> menuSetting;

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override;

  void Init();
  void open();
  void put_away();
  void close_pages();
};

}  // namespace game
