#include "frontend/scene_flow.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "foundation/save_files.h"
#include "services/charge_timer.h"
#include "story/screen/fade.h"

namespace game {
namespace {

using PlayState = Manager_Game::PlayState;

constexpr float kSettleTime = 0.5F;  ///< A new scene's time behind the black.
/// An episode is read so quickly that the loading picture would be a mere flash without this.
constexpr float kPictureTime = 0.9F;
constexpr float kRestartTime = 1;

/// Keeps the one set of cameras that draw the interface alive across scenes.
class UICameraCtrl : public Component {
 public:
  static inline Ref<UICameraCtrl> instance;

 private:
  void on_create() override {
    if (!claim(instance, this)) object().destroy();
    object().persist();
  }
};

/// The scene between two languages: it discards what was built in the old one.
class ReStartGame : public Component {
  void on_start() override { start(restart()); }

  Routine restart() {
    if (Manager_Services::instance) Manager_Services::instance->Save_MyServicesData();
    Manager_Game::instance->object().destroy();
    EventSound::instance->object().destroy();
    co_await seconds(kRestartTime);
    stage().load_scene(std::string(enum_name(SceneCtrl::SceneData::Title)));
  }
};

}  // namespace

Routine SceneCtrl::StartLoadScene(SceneData sceneName) {
  if (std::exchange(is_changing_, true)) co_return;
  const bool is_title = sceneName == SceneData::Title;
  const bool is_episode = sceneName == SceneData::Play_EP1 || sceneName == SceneData::Play_EP2;

  FadeCtrl::instance->FadeOut();
  co_await FadeCtrl::instance->wait_until_idle();
  EventSound::instance->Init();
  co_await stage().load_scene_async(kLoadingScene);
  if (Manager_Game::instance->playState != PlayState::Play) co_await seconds(kPictureTime);

  if (is_episode) Manager_Game::instance->playState = PlayState::Play;
  if (is_title) Manager_Game::instance->playState = PlayState::MainMenu;
  const std::string name(enum_name(sceneName));
  co_await stage().load_scene_async(name);
  log_info("로딩 완료!!");

  if (is_episode) {
    // The scene has begun a fade-in of its own, and ours would follow it as a flash.
    FadeCtrl::instance->cover();
    log_info("플레이 씬 로드후 여기서 저장 정보를 읽어어서 세팅!");
    Json_Parser::instance->restore_slot(Manager_Game::instance->loadDataType);
  }
  co_await seconds(kSettleTime);
  is_changing_ = false;
  if (!is_title) FadeCtrl::instance->FadeIn();
}

Routine SceneCtrl::RestartGame_Fade() {
  if (std::exchange(is_changing_, true)) co_return;
  FadeCtrl::instance->FadeOut();
  Manager_Services::instance->Save_MyServicesData();
  Manager_Services::instance->Init();
  co_await FadeCtrl::instance->wait_until_idle();
  is_changing_ = false;
  stage().load_scene(kRestartScene);
}

void SceneCtrl::describe(Fields& fields) {
  fields.operation("LoadScene", this, &SceneCtrl::load_scene_number);
  OPERATION(RestartGame);
}

REGISTER_COMPONENT(SceneCtrl);
REGISTER_COMPONENT(UICameraCtrl);
REGISTER_COMPONENT(ReStartGame);

}  // namespace game
