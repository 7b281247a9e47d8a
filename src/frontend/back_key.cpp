// The back key, which is Escape on a desktop. A press does the one thing that fits: it closes
// whatever lies on top, and when nothing is left to close it pauses or offers to quit.

#include "engine/scene/fields.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "foundation/game_state.h"
#include "frontend/menus/settings_page.h"
#include "frontend/menus/toggle_menu.h"
#include "frontend/popup.h"
#include "frontend/scene_flow.h"
#include "play/events/play_ctrl.h"
#include "play/hints/text_hints.h"
#include "play/hud/play_ui.h"
#include "play/inventory/inventory.h"
#include "puzzles/puzzle_manager.h"
#include "services/review.h"
#include "story/dialogue/dialogue_box.h"
#include "story/tutorial/tutorial.h"

namespace game {
namespace {

using PlayState = Manager_Game::PlayState;

// A game that is launched straight into an episode has no such menu.
bool is_menu_moving() { return MenuCtrl::instance && MenuCtrl::instance->is_moving(); }

class AndroidBackKeyManager : public Component {
 public:
  void QuitGame() { stage().request_quit(); }
  /// The menu's entry for quitting asks the same question.
  void ask_to_quit() {
    ask_player("popup_quitGame", [self = Ref(this)] { self->QuitGame(); });
  }

  void describe(Fields& fields) override {
    REQUIRED(menu_setting);
    OPERATION(QuitGame);
    OPERATION(ask_to_quit);
  }

  Ref<Menu_Setting> menu_setting;

 private:
  void on_update() override {
    if (service<Input>().was_back_released() && stage().scene_name() != kLoadingScene) go_back();
  }

  void go_back() {
    if (menu_setting->isShowCredit) return menu_setting->Click_Credit_Close();

    PopupWindow& popup = *PopupWindow::instance;
    if (popup.isShow) {
      const bool is_question = popup.myPopupType == PopupWindow::PopupType::YESNO;
      return is_question ? popup.Click_Cancel() : popup.Click_Ok();
    }

    const ScreenState depth = Manager_Game::instance->screenState;
    switch (Manager_Game::instance->playState) {
      case PlayState::Title:
        if (depth == ScreenState::Normal) ask_to_quit();
        return;
      case PlayState::MainMenu:
        return back_in_menu(depth);
      case PlayState::Play:
        return back_in_play(depth);
    }
  }

  void back_in_menu(ScreenState depth) {
    if (depth != ScreenState::Menu_Depth_2) return ask_to_quit();
    Manager_Game::instance->screenState = ScreenState::Menu_Depth_1;
    MenuCtrl::instance->Click_ClosePanelButton();
  }

  void back_in_play(ScreenState depth) {
    const PlayCtrl& play = *PlayCtrl::instance;
    if (play.isPlayTutorial && TutorialCtrl::instance->isShow) {
      // The only step that may leave the player in a close-up that they have to get out of.
      if (TutorialCtrl::instance->tutorialOder == tutorial_step::kFindRing && play.isZoomSearch) {
        PlayUI::instance->Click_CloseZoomObject();
      }
    } else if (depth == ScreenState::Normal) {
      close_topmost(play);
    } else if (!is_menu_moving()) {
      back_in_menu(depth);
    }
  }

  static void close_topmost(const PlayCtrl& play) {
    using STATE = PlayCtrl::STATE;
    if (ReviewCtrl::instance && ReviewCtrl::instance->isShow) {
      ReviewCtrl::instance->Click_Close();
    } else if (play.isShowHint) {
      Manager_Hint::instance->Hide_HintData();
    } else if (play.isSkipEventScene) {
      PlayUI::instance->Click_EventSkipButton();
    } else if (Dialogue_Manager::Instance()->isTalk) {
      Dialogue_Manager::Instance()->Talk_End();
    } else if (play.state == STATE::State_Puzzle) {
      Manager_Puzzle::instance->Click_ExitButton();
    } else if (play.state == STATE::State_ItemView) {
      Inventory_Manager::instance->Click_HideItemDetail();
    } else if (play.is_searching() && !is_menu_moving()) {
      if (play.isZoomSearch) return PlayUI::instance->Click_CloseZoomObject();
      PlayUI::instance->Click_PauseButton();
    }
  }
};

}  // namespace

REGISTER_COMPONENT(AndroidBackKeyManager);

}  // namespace game
