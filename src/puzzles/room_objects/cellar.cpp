// The scripts of the cellar: the boiler, its panel, and the sump that its key lies in.
#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "play/events/my_state.h"
#include "play/inventory/inventory.h"
#include "puzzles/room_objects/watching.h"

namespace game {

/// Watches the three things that the boiler lacks.
class BoilerScript : public Component {
 public:
  void describe(Fields& fields) override {
    // Derived scripts call this first and then add their own fields, so these three are required
    // of both.
    REQUIRED(zoom_equipKey);
    REQUIRED(handle_complete);
    REQUIRED(pipe_complete);
  }

  Ref<Object> zoom_equipKey;
  Ref<Object> handle_complete;
  Ref<Object> pipe_complete;
};

/// Wakes the boiler's panel once nothing is lacking.
class CustomEvent_Warehouse : public BoilerScript {
 public:
  void describe(Fields& fields) override {
    BoilerScript::describe(fields);
    REQUIRED(state_puzzleDont);
    REQUIRED(state_puzzle);
    REQUIRED(state_puzzleComplete);
  }

  Ref<Object> state_puzzleDont;
  Ref<Object> state_puzzle;
  Ref<Object> state_puzzleComplete;
  // Keeps the panel from being woken twice. It is worked out again from the scene on each enable.
  bool isPuzzleReady = false;

 private:
  // A panel that is ready or already solved counts as done. Otherwise a solved boiler, whose three
  // parts are still fitted, would get state_puzzle shown again beside state_puzzleComplete.
  void on_enable() override { isPuzzleReady = any_active(state_puzzle, state_puzzleComplete); }

  void on_update() override {
    if (!first_time(isPuzzleReady, all_active(zoom_equipKey, handle_complete, pipe_complete)))
      return;
    state_puzzleDont->hide();
    state_puzzle->show();
  }
};

/// The plate that tells how the boiler is doing.
class CutomObject_Boiler : public BoilerScript {
 public:
  void describe(Fields& fields) override {
    BoilerScript::describe(fields);
    REQUIRED(state_clear);
    REQUIRED(sp_message);
    REQUIRED(sp_noPower);
    REQUIRED(sp_noWater);
    REQUIRED(sp_coldWater);
    REQUIRED(sp_hotWater);
    REQUIRED(myState);
    FIELD(isPuzzleReady);
  }

  Ref<Object> state_clear;
  Ref<SpriteRenderer> sp_message;
  Sprite sp_noPower;
  Sprite sp_noWater;
  Sprite sp_coldWater;
  Sprite sp_hotWater;
  Ref<MyState> myState;  ///< Plays when the key is the last thing to be fitted.

  // Nothing in this class sets it. While it is true, on_update ignores the key.
  bool isPuzzleReady = false;
  bool isZoomEquipKey = false;
  bool isPipeEquip = false;
  bool isHandleComplete = false;

 private:
  // The pipe and the handle are looked at only here, so the plate takes them in the next time it
  // is enabled. The three flags must be read before SetMessage, which chooses by them.
  void on_enable() override {
    isZoomEquipKey = zoom_equipKey->is_active();
    isPipeEquip = pipe_complete->is_active();
    isHandleComplete = handle_complete->is_active();
    SetMessage();
  }

  void on_update() override {
    // A key that was in place on enable has already set the flag, so coming back to a fitted
    // boiler does not play the list again.
    if (isPuzzleReady || !first_time(isZoomEquipKey, zoom_equipKey->is_active())) return;
    log_info("키 장착!!");
    SetMessage();
    // If the key goes in while the pipe or the handle is lacking, only the message changes, and
    // fitting the rest later does not play this list.
    if (has_water()) myState->play_hand_events();
  }

  bool has_water() const { return isPipeEquip && isHandleComplete; }

  // The first match wins: a finished boiler, then a missing key, then the water. With pipe and
  // handle fitted but no key it shows sp_noPower; with key and pipe but no handle, sp_noWater.
  void SetMessage() {
    sp_message->sprite = state_clear->is_active() ? sp_hotWater
                         : !isZoomEquipKey        ? sp_noPower
                         : has_water()            ? sp_coldWater
                                                  : sp_noWater;
  }
};

/// Shows the key and the rope in the sump until the player has had them.
class CustomEvent_Warehouse_BottomFix : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(boilerData_equipKey);
    REQUIRED(boilerData_puzzle);
    REQUIRED(boilerData_clear);
    REQUIRED(bottom_wet);
    REQUIRED(item_boilerKey);
    REQUIRED(item_rope_dont);
    REQUIRED(item_rope_get);
  }

  Ref<Object> boilerData_equipKey;
  Ref<Object> boilerData_puzzle;
  Ref<Object> boilerData_clear;
  Ref<Object> bottom_wet;
  Ref<Object> item_boilerKey;
  Ref<Object> item_rope_dont;
  Ref<Object> item_rope_get;

 private:
  static constexpr int kBoilerKey = 60;
  static constexpr int kRope = 62;
  static constexpr int kMagnetLine = 63;

  void on_enable() override {
    const auto holds = [](int item) { return Inventory_Manager::instance->check_iteminfo(item); };
    // A key that has left the inventory still counts as had if one of the boiler's later states is
    // active, so it does not turn up in the sump again.
    const bool had_key =
        holds(kBoilerKey) || any_active(boilerData_equipKey, boilerData_puzzle, boilerData_clear);
    // Having had the key implies having had the rope, but not the reverse: a player who holds only
    // item 62 finds the rope gone and the key still there.
    const bool had_rope = had_key || holds(kRope) || holds(kMagnetLine);
    item_boilerKey->set_active(!had_key);
    // The rope has two objects, and bottom_wet picks between them, so at most one of the two is
    // active.
    item_rope_dont->set_active(!had_rope && !bottom_wet->is_active());
    item_rope_get->set_active(!had_rope && bottom_wet->is_active());
  }
};

REGISTER_COMPONENT(CustomEvent_Warehouse);
REGISTER_COMPONENT(CutomObject_Boiler);
REGISTER_COMPONENT(CustomEvent_Warehouse_BottomFix);

}  // namespace game
