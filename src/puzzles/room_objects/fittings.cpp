// Things that spring into action once all their missing pieces have been fitted.
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "play/events/my_state.h"
#include "puzzles/room_objects/watching.h"
#include "story/screen/fade.h"

namespace game {

// Both books in place bring up equipAllBook and play the list, once.
class CustomObject_BookShelf : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(equipBook_2);
    REQUIRED(equipBook_7);
    REQUIRED(equipAllBook);
    REQUIRED(customEvent);
  }

  Ref<Object> equipBook_2;
  Ref<Object> equipBook_7;
  Ref<Object> equipAllBook;
  Ref<MyState> customEvent;
  bool isEquipAll = false;

 private:
  // equipAllBook is the lasting mark that this has happened, so a finished shelf does not play its
  // list again on a later visit.
  void on_enable() override { isEquipAll = equipAllBook->is_active(); }

  void on_update() override {
    if (!first_time(isEquipAll, all_active(equipBook_2, equipBook_7))) return;
    log_info("update");
    // Shown here rather than left to the list, so the mark that on_enable looks for does not
    // depend on what the list contains.
    equipAllBook->show();
    customEvent->play_hand_events();
  }
};

/// Plays a list when its last piece is in. The list is expected to show `eqiup_all`.
class PieceLock : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(eqiup_all);
    REQUIRED(state_custom);
  }

  Ref<Object> eqiup_all;
  Ref<MyState> state_custom;
  bool isEquipAll = false;

 private:
  // Asked in every update, so it should only look at the pieces and change nothing.
  virtual bool has_all_pieces() const = 0;

  // If the list failed to show eqiup_all, this would read false on the next enable, and the pieces
  // still in place would set the list off again.
  void on_enable() override { isEquipAll = eqiup_all->is_active(); }

  void on_update() override {
    if (first_time(isEquipAll, has_all_pieces())) state_custom->play_hand_events();
  }
};

// The lock that waits for three pieces.
class CustomObject_ColorSafe : public PieceLock {
 public:
  void describe(Fields& fields) override {
    PieceLock::describe(fields);
    REQUIRED(equip_s);
    REQUIRED(equip_i);
    REQUIRED(equip_n);
  }

  Ref<Object> equip_s;
  Ref<Object> equip_i;
  Ref<Object> equip_n;

 private:
  bool has_all_pieces() const override { return all_active(equip_s, equip_i, equip_n); }
};

// The lock that waits for two pendants.
class CustomObject_PendantLock : public PieceLock {
 public:
  void describe(Fields& fields) override {
    PieceLock::describe(fields);
    REQUIRED(equip_pendant1);
    REQUIRED(equip_pendant2);
  }

  Ref<Object> equip_pendant1;
  Ref<Object> equip_pendant2;

 private:
  bool has_all_pieces() const override { return all_active(equip_pendant1, equip_pendant2); }
};

/// Its list must change one of the two looks, or it plays again after a load.
class CustomObject_Electricbox : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(openCover);
    REQUIRED(mountFuse);
    REQUIRED(myState);
  }

  Ref<Object> openCover;
  Ref<Object> mountFuse;
  Ref<MyState> myState;
  // Set as the flicker begins, not when the list plays; has_played_ stands for the latter.
  bool isPuzzelReady = false;

 private:
  void on_update() override {
    if (first_time(isPuzzelReady, all_active(openCover, mountFuse))) start(flicker_and_play());
  }

  // Leaving during the flicker stops it, so the next visit has to begin it again.
  void on_disable() override {
    // Once the list has played the flag stays set, so leaving and returning does not repeat it.
    if (!has_played_) isPuzzelReady = false;
  }

  Routine flicker_and_play() {
    constexpr float kUntilDark = 0.3F;
    FadeCtrl::instance->FadeOutInAnimation();
    co_await seconds(kUntilDark);
    // Set before the list plays. Should the list switch this object off, on_disable would
    // otherwise clear isPuzzelReady, and the whole scene would run again on the next visit.
    has_played_ = true;
    myState->play_hand_events();
  }

  bool has_played_ = false;
};

// Both gears in place speed up the gears' clip and play the list, unless the door is open already.
class CustomObject_GearBox : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(state_equip_gearBig);
    REQUIRED(state_equip_small);
    REQUIRED(state_openDoor);
    REQUIRED(aniBody);
    REQUIRED(myState);
  }

  Ref<Object> state_equip_gearBig;
  Ref<Object> state_equip_small;
  Ref<Object> state_openDoor;
  Ref<ClipPlayer> aniBody;
  Ref<MyState> myState;
  // Turns true as soon as both gears are in, whatever the door itself shows.
  bool isDoorOpen = false;

 private:
  void on_update() override {
    // Covers a return to a box that was opened earlier: isDoorOpen starts out false and is not
    // restored on enable, so the door's own state has to hold the list back.
    if (state_openDoor->is_active()) return;
    if (!first_time(isDoorOpen, all_active(state_equip_gearBig, state_equip_small))) return;
    aniBody->set_speed("anim_gears", 2);
    myState->play_hand_events();
  }
};

REGISTER_COMPONENT(CustomObject_BookShelf);
REGISTER_COMPONENT(CustomObject_ColorSafe);
REGISTER_COMPONENT(CustomObject_PendantLock);
REGISTER_COMPONENT(CustomObject_Electricbox);
REGISTER_COMPONENT(CustomObject_GearBox);

}  // namespace game
