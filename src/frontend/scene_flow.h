// Takes the player from one scene to the next, behind a black screen.
//
// One change runs at a time: whatever is asked for meanwhile is ignored. The controller sits on an
// object that outlives the scenes, and its routines must be started on the controller itself.
#pragma once

#include "foundation/game_types.h"
#include "foundation/prelude.h"

namespace game {

inline constexpr char kLoadingScene[] = "Loading";
inline constexpr char kRestartScene[] = "Restart";

class SceneCtrl : public Component {
 public:
  using SceneData = GameManagers::SceneData;

  static inline Ref<SceneCtrl> instance;

  /// By way of the loading screen. An episode restores the slot in Manager_Game::loadDataType.
  Routine StartLoadScene(SceneData sceneName);
  /// Back to the title with a fresh state, which is how a new language takes effect.
  Routine RestartGame_Fade();

  // These start the routines above on the controller.
  void LoadScene(SceneData sceneName) { start(StartLoadScene(sceneName)); }
  void RestartGame() { start(RestartGame_Fade()); }

  void describe(Fields& fields) override;

 private:
  void on_create() override { claim(instance, this); }

  void load_scene_number(int number) { LoadScene(static_cast<SceneData>(number)); }

  bool is_changing_ = false;
};

}  // namespace game
