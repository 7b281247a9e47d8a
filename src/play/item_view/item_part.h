// One part of an item's model: what a tap on it does, and which part comes next (docs/items.md).
//
// A part is *armed* while its collider is on. ItemEvent_manager runs the parts and saves them by
// the names of their objects, so those names are unique within an episode.
#pragma once

#include <optional>

#include "engine/graphics/sprite.h"
#include "foundation/game_types.h"
#include "foundation/prelude.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class ItemPuzzle_Data;

using GameManagers::Item_STATE;
using GameManagers::Item_Using_STATE;

class ItemEvent : public Component {
 public:
  /// Its built-in puzzle is solved.
  void Puzzle_Clear();
  /// One digit of its built-in puzzle. The last one that matches `successNum` solves it.
  void Puzzle_SetData(int index, int data);
  /// After `_d` seconds, reports the open puzzle board as solved.
  Routine Event_Puzzle(float _d);

  /// Plays the clip, and then runs the next part.
  void press();
  /// Plays the clip and makes this a cover. With `arms_next` the next part is armed at the end.
  void open(bool arms_next);
  /// Makes this a cover that stands open, also while the model is not shown.
  void show_as_opened();
  void set_armed(bool is_armed);
  /// Takes its mesh out of sight. False if it has none.
  bool hide_mesh();
  /// Flips `obj_active`, which all of `actives` follow.
  void flip();
  /// Shows what lies in the next free place.
  void fill_place();
  /// What the scene made it, whether it has become a cover since or not.
  Item_STATE first_state() const { return state_before_opening_.value_or(state); }
  bool has_free_place() const { return Item_nowcount < slot_count; }
  /// The object that its item waits for is there.
  bool is_item_in_reach() const { return !Another_object || Another_object->is_active(); }

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  Item_STATE state = Item_STATE::Box_button;
  Ref<ClipPlayer> anim;
  Ref<ItemEvent> Next_Event;
  bool active_next = false;  ///< An opened cover arms the next part.

  // An item to take.
  int item_id = 0;
  bool item_disable = false;   ///< Taking it uses up the viewed item.
  bool Awake_Get = false;      ///< It is taken as soon as it appears.
  Ref<Object> Another_object;  ///< It gives nothing while this is switched off.

  // A place for an item.
  std::vector<int> using_item_id;
  Item_Using_STATE _type = Item_Using_STATE::none;
  bool mesh_active = false;  ///< It stays in sight when it is done.
  int get_item_id = 0;
  bool Using_item_disable = false;  ///< Getting that item uses up the viewed one.
  bool use_active_next = false;     ///< The clip of a use or a solved puzzle arms the next part.
  int slot_count = 0;
  std::vector<Ref<Object>> slot_activeobj;

  // A switch.
  std::vector<Ref<Object>> actives;
  bool obj_active = false;

  // A built-in puzzle.
  std::string successNum;
  std::vector<int> inputNum;
  Ref<ItemPuzzle_Data> puzzel_child;
  bool puzzle_clear = false;

  bool cover_playani = false;  ///< The cover's clip runs, or is to play when it is next shown.
  int Item_nowcount = 0;       ///< Places filled, or steps of its puzzle done.
  bool is_taken = false;       ///< Its item has been given.
  int slot_useitemid = 0;      ///< The entry of `using_item_id` that fitted last.

 private:
  void on_create() override;
  void on_enable() override;
  void on_disable() override { stop_routines(); }

  /// Event_Puzzle, as a clip calls it: in whole seconds.
  void report_board_after(int time) { start(Event_Puzzle(static_cast<float>(time))); }
  Routine run_button();
  void become_cover(bool arms_next);
  Routine run_cover();

  std::optional<Item_STATE> state_before_opening_;
  bool arms_next_ = false;  ///< Outlasts a clip that is cut short.
};

/// Notes on an item for whoever edits the scene. The game reads none of it.
class ItemState : public Component {
 public:
  void describe(Fields& fields) override;

  std::string itemName;
  Sprite itemImage;
  Ref<Object> itemModel;
  std::string combineItemName;
  std::string hintText1;
  std::string hintText2;
  std::string hintText3;
};

}  // namespace game
