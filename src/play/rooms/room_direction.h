// A view of a room, and the ways that lead out of it. The view that was switched on last owns the
// move buttons.
#pragma once

#include "foundation/prelude.h"

namespace game {

class MyState;

class RoomDirectionCtrl : public Component {
 public:
  static inline Ref<RoomDirectionCtrl> instance;

  // What the move buttons do. None acts unless the player is free to search.
  void Set_Right() { turn(1); }
  void Set_Left() { turn(-1); }
  void Set_Back();
  void Set_Move();

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  bool isSide = false;
  std::vector<Ref<Object>> obj_sideRooms;  ///< The ring of views, this one among them.
  bool isBack = false;
  Ref<Object> obj_backRoom;
  bool isMove = false;  ///< The back button plays `state_move` instead.
  Ref<MyState> state_move;

 private:
  void on_create() override { claim(instance, this); }
  void on_enable() override { start(take_over_buttons()); }

  Routine take_over_buttons();
  void turn(int direction);
};

}  // namespace game
