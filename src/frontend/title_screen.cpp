// The two screens that only lead on: the title, and the picture behind which a scene loads.

#include "device/device.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/scene/stage.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "foundation/motion.h"
#include "frontend/menus/main_menu.h"
#include "frontend/popup.h"
#include "services/cloud_copy.h"
#include "story/screen/screen_effects.h"

namespace game {
namespace {

// Seconds from the start of the title to the touch prompt.
constexpr float kPromptDelay = 3;
constexpr float kTitleFadeTime = 1;
// Seconds from the sound at the end of the fade to the menu.
constexpr float kMenuDelay = 0.5F;
constexpr float kCloudDelay = 0.5F;

// The empty list is dealt with first, so no number is ever drawn from an empty range; the caller
// then gets an empty sprite.
Sprite any_of(const std::vector<Sprite>& sprites) {
  if (sprites.empty()) return {};
  return sprites[chance().integer(0, static_cast<int>(sprites.size()))];
}

// Runs the title in two stages. welcome() sets the screen up and, after a delay, shows the touch
// button; the tap on it starts the fade, which ends by opening the menu.
class TitleCtrl : public Component {
 public:
  void Click_TitleScreen() {
    // Hidden before anything else, so that a second tap cannot start a second fade.
    touch_button->hide();
    EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_move);
    // The fade goes on over the coming frames, while the lines below take effect at the tap.
    start(Disapear_CanvasGroup(canvasGroup_title, kTitleFadeTime));
    titleBackground->play("anim_titleBackMove");
    EventSound::instance->BackGround_Change(BGM_Sound_type::Volum_down);
    Manager_Game::instance->screenState = ScreenState::Menu_Depth_1;
  }

  /// Fades the title away and opens the menu.
  Routine Disapear_CanvasGroup(Ref<Group> canvasGroup, float fadeTime) {
    while (canvasGroup->alpha > 0) {
      // The step is a share of full alpha, not of what is left, so the pace is even. With a
      // fadeTime of 1, an alpha of 1 takes one second's worth of kFrameTime steps, and an alpha of
      // 0.5 takes half of that.
      canvasGroup->alpha = approach(canvasGroup->alpha, 0, kFrameTime / fadeTime);
      co_await next_frame();
    }
    EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_door_close_slam);
    co_await seconds(kMenuDelay);

    canvasGroup->object().hide();
    CameraEffect::instance->MovieOff();
    MainMenu_Manager::instance->Show_MenuInTitle();
    // The next scene change goes by this: coming from MainMenu, LoadingImage shows a picture and
    // SceneCtrl holds it for a while, whereas coming from Play there is only black.
    Manager_Game::instance->playState = Manager_Game::PlayState::MainMenu;
    co_await seconds(kCloudDelay);

    // Only a new install asks for its cloud data here, and by then the menu is already open.
    if (Manager_Game::instance->isNewInstall) {
      MyCloudService::instance->LoadCloudData(MyCloudService::energyName);
    }
  }

  void describe(Fields& fields) override {
    REQUIRED(canvasGroup_title);
    REQUIRED(titleBackground);
    REQUIRED(titleCharacter);
    REQUIRED(sprite_character);
    REQUIRED(text_version);
    REQUIRED(touch_text);
    REQUIRED(touch_button);
    OPERATION(Click_TitleScreen);
  }

  void check(Problems& problems) const override {
    // Disapear_CanvasGroup hides that object and still has the menu to open afterwards, so this
    // component must live outside it.
    if (canvasGroup_title && object().is_within(canvasGroup_title->object())) {
      problems.add(where(), "this would be switched off together with canvasGroup_title");
    }
  }

  Ref<Group> canvasGroup_title;
  Ref<ClipPlayer> titleBackground;
  Ref<Image> titleCharacter;
  std::vector<Sprite> sprite_character;
  Ref<Text> text_version;
  Ref<Object> touch_text;
  Ref<Object> touch_button;

 private:
  void on_start() override { start(welcome()); }

  Routine welcome() {
    text_version->text = "ver " + std::string(device::product_version());
    titleCharacter->sprite = any_of(sprite_character);
    EventSound::instance->BackGround_Change(BGM_Sound_type::Change,
                                            BGM_Sound_id::Hollow_Keep_Master_V1);
    // Reads the flag and clears it in one go, so the news is told once and not again on the next
    // visit to the title.
    if (std::exchange(Manager_Game::instance->unLockNewEpisdoe, false)) {
      tell_player("popup_episodeNew");
    }
    // The delay runs on behind the popup, if there is one; nothing here waits for an answer.
    co_await seconds(kPromptDelay);
    touch_text->show();
    touch_button->show();
  }
};

/// A picture on the way into an episode, and black on the way out of one.
class LoadingImage : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(img);
    REQUIRED(sp);
    REQUIRED(black);
  }

  Ref<Image> img;
  std::vector<Sprite> sp;
  Ref<Object> black;

 private:
  void on_start() override {
    // SceneCtrl sets the new playState only after this scene has loaded, so this is still the
    // state being left. Out of an episode the black covers all and no picture is chosen; from the
    // menu the black is off and a random picture is set.
    const bool leaves_play = Manager_Game::instance->playState == Manager_Game::PlayState::Play;
    black->set_active(leaves_play);
    if (!leaves_play) img->sprite = any_of(sp);
  }
};

}  // namespace

REGISTER_COMPONENT(TitleCtrl);
REGISTER_COMPONENT(LoadingImage);

}  // namespace game
