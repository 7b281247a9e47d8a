#include "playtest/game_state.h"

#include <limits>

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "play/events/play_ctrl.h"
#include "playtest/lookup.h"
#include "story/screen/fade.h"

namespace playtest {
namespace {

using namespace game;

/// A field of the first shown component of that class; the default if there is none.
template <class T>
T field_of(std::string_view type, std::string_view name) {
  Component* component = find_shown(type);
  if (!component) return {};
  const Fields fields = Fields::of(*component);
  const Field* field = fields.find(name);
  return field && field->as<T>() ? *field->as<T>() : T{};
}

bool is_room(Layer layer) { return layer == find_layer("Play Background"); }

bool is_popup_up() { return field_of<bool>("PopupWindow", "isShow"); }

bool is_spotlight_moving() { return field_of<bool>("TutorialCtrl", "isPlay"); }

/// Events stand still while one of these is on the screen.
bool is_player_asked() { return talk_panel() || is_popup_up() || find_shown("EndingUI"); }

}  // namespace

std::optional<std::string_view> why_busy() {
  const std::string& scene = stage().scene_name();
  if (stage().is_loading() || scene == "Loading" || scene == "Restart") return "a scene is loading";
  if (FadeCtrl::instance && FadeCtrl::instance->isFadeOut) return "the screen is fading";
  if (field_of<bool>("Manager_Puzzle", "isWait")) return "a board is answering";
  if (is_spotlight_moving()) return "the tutorial's spotlight is moving";
  if (const auto clip = field_of<Ref<ClipPlayer>>("EndingUI", "anim_ending");
      clip && clip->is_playing()) {
    return "the ending is appearing";
  }
  if (const Ref<PlayCtrl> play = PlayCtrl::instance;
      play && play->state == PlayCtrl::STATE::State_DoEvent && !is_player_asked()) {
    return "events are running";
  }
  return {};
}

Ref<Object> talk_panel() {
  if (!field_of<bool>("Dialogue_Manager", "isTalk")) return nullptr;
  return field_of<Ref<Object>>("Dialogue_Manager", "dialogue_ui");
}

std::optional<std::string> why_no_taps(Layer layer) {
  const Ref<PlayCtrl> play = PlayCtrl::instance;
  if (!play || !is_room(layer)) return {};
  if (!play->is_searching()) return "the game is in " + std::string(enum_name(play->state));
  if (play->isShowHint) return "a hint is open";
  if (is_popup_up()) return "a popup is open";
  if (play->isPlayTutorial && is_spotlight_moving()) return "the tutorial's spotlight is moving";
  return {};
}

// The one over the room is the area that takes its drags. Boards and items pay no heed to any.
std::size_t elements_passed_through(Layer layer) {
  return is_room(layer) ? 1 : std::numeric_limits<std::size_t>::max();
}

bool answers_taps(const Object& object) { return object.tag != "Ignore Search Area"; }

}  // namespace playtest
