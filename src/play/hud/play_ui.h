// The buttons and labels around the room, and the mode that says what the player is looking at.
//
// Whoever opens a screen of their own hides all of it, and asks for it back afterwards: the mode
// alone decides what returns.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/game_types.h"
#include "foundation/prelude.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class RoomDirectionCtrl;

class PlayUI : public Component {
 public:
  enum class UI_State { Search_Nomal = 0, Search_Zoom, Search_ItemView };

  static inline Ref<PlayUI> instance;

  // The buttons.

  void Click_PauseButton();
  void Click_CloseZoomObject();
  void Click_EventSkipButton();
  void Click_RotatioRight();
  void Click_RotationLeft();
  void Click_DirectionBack();
  /// On to the next of the three living rooms.
  void Click_RightRotation();
  void Click_Hint_SuperEye();
  void Show_Zoom_Hint();

  // The whole of it, the inventory bar included.

  void Show_AllPlayUI();
  void Hide_AllPlayUI();
  void Show_EventSceneUI();
  void Hide_EventSceneUI();

  // The move buttons.

  /// Shows those that the current view has a use for.
  void Set_MoveButton();
  void Hide_AllMoveButton();
  void SetActive_RoomDirectton_Side(bool active);
  void SetActive_RoomDirectton_Back(bool active);

  // Close-ups.

  void Show_ZoomObjectUI(Ref<Object> zoomObject);
  void Hide_ZoomObjectUI();
  /// Closes the open close-up at once.
  void Hide_ZoomObject();
  void Set_Zoom_Hint_Active(bool active);
  void Set_Zoom_Lock_Active(bool active);
  void Play_Zoom_Particle();

  // Labels.

  void Show_RoomName(ROOMTYPE room);
  /// At that point of the world.
  void Show_SelectItemName(const std::string& name, float x, float y);
  /// Takes the room's name and the item's away before they have faded by themselves, so that they
  /// stand over nothing that the player has to see or tap.
  void put_away_labels();
  Routine Show_SaveSimbol();

  void describe(Fields& fields) override;

  UI_State state_search = UI_State::Search_Nomal;
  UI_State state_privious = UI_State::Search_Nomal;  ///< To return to from the item view.

  Ref<Object> button_pause;
  Ref<Object> button_searchEye;  ///< Holds both searches.
  Ref<Object> button_leftMove;
  Ref<Object> button_rightMove;
  Ref<Object> button_bakcMove;
  Ref<Object> button_roomTurn;
  Ref<Object> button_zoomClose;
  Ref<Object> button_zoomHint;
  Ref<Object> button_zoomLock;
  Ref<Object> button_zoomparticle;
  Ref<Object> button_eventSkip;
  Ref<ParticleSystem> particle_superEye;
  Ref<Text> text_roomName;
  Ref<ClipPlayer> anim_roomText;
  Ref<Text> text_itemName;
  Ref<Object> save_symbol;

  Ref<RoomDirectionCtrl> myRoom;  ///< The view that is shown.
  Ref<Object> myZoomObject;

  // What the move buttons do: the current view binds them.
  std::function<void()> action_direcitonRight;
  std::function<void()> action_directionLeft;
  std::function<void()> action_directionBack;

 private:
  void on_create() override { claim(instance, this); }
  void on_update() override;

  Routine close_zoom_after_this_frame();
  void put_away_item_name();

  std::int64_t item_name_since_ = -1;  ///< The step that showed the item's name.
};

}  // namespace game
