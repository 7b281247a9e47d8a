/*
 * Names what is on the screen by asking the game's live singletons afresh on each call.
 * showing_now lets the first match decide: a fade, then a scene without PlayCtrl, then whatever
 * overlay() finds, and last the room. open_view shares open_item with overlay() but ignores menus,
 * popups and the like.
 */
#include "bench/screens.h"

#include "engine/core/enum_names.h"
#include "engine/scene/stage.h"
#include "frontend/popup.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/inventory.h"
#include "play/rooms/room_direction.h"
#include "play/rooms/room_state.h"
#include "play/rooms/zoom_object_info.h"
#include "playtest/census.h"
#include "playtest/game_state.h"
#include "puzzles/puzzle_manager.h"
#include "puzzles/screens/puzzle_screen.h"
#include "story/cutscenes/cutscene.h"
#include "story/screen/ending_screen.h"
#include "story/screen/fade.h"

namespace bench {
namespace {

using namespace game;
using playtest::shown;

// A viewItem that is set but hidden does not count as open.
Ref<Object> open_item() {
  const Ref<Object> item = Inventory_Manager::instance->viewItem;
  return item && item->is_shown() ? item : nullptr;
}

/// What lies over the room, the topmost first; empty if nothing does.
std::string overlay() {
  // PlayCtrl must exist by now; showing_now tests for it before it calls this.
  const PlayCtrl& play = *PlayCtrl::instance;
  if (shown<EndingUI>()) return "ending";
  if (play.state == PlayCtrl::STATE::State_Pause) return "menu";
  if (PopupWindow::instance->isShow) return "popup";
  if (const auto* cutscene = shown<Cutscene>()) return "cutscene " + cutscene->object().name;
  if (play.isShowHint) return "hint";
  if (playtest::talk_panel()) return "dialogue";
  if (play.isPlayTutorial) return "tutorial";
  if (const Ref<Object> item = open_item()) return "item " + item->name;
  if (const auto* lock = shown<PuzzleScreen>()) return "lock " + lock->object().name;
  if (play.state == PlayCtrl::STATE::State_Puzzle && Manager_Puzzle::instance) {
    return "board " + std::string(enum_name(Manager_Puzzle::instance->puzzle));
  }
  // Whatever else keeps the player from searching goes under "events", so that its frames do not
  // count towards the room.
  return play.is_searching() ? "" : "events";
}

}  // namespace

Showing showing_now() {
  if (FadeCtrl::instance && FadeCtrl::instance->isFadeOut) return {};
  if (!PlayCtrl::instance) return {stage().scene_name()};
  if (std::string screen = overlay(); !screen.empty()) return {std::move(screen)};
  return {"room " + open_view(), true};
}

std::string open_view() {
  if (!PlayCtrl::instance) return "";
  if (const Ref<Object> item = open_item()) return item->name;
  // A close-up goes before the direction that the room is seen from. With neither shown, the name
  // ends at the slash, as in "Kitchen_0/".
  const Component* view = shown<ZoomObjectInfo>();
  if (!view) view = shown<RoomDirectionCtrl>();
  return std::string(enum_name(RoomState::instance->myRoom)) + "/" +
         (view ? view->object().name : "");
}

}  // namespace bench
