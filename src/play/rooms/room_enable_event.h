// Plays an event list whenever its room or view is switched on.
//
// Nothing here prevents a repeat: a list that is meant once switches its own state off.
#pragma once

#include "foundation/prelude.h"

namespace game {

class MyState;

class RoomEnableEvent : public Component {
 public:
  void describe(Fields& fields) override;

  Ref<Object> obj_done;                  ///< Episode 2 plays only while this is set and inactive.
  std::vector<Ref<MyState>> autoStates;  ///< The first that is active plays its `handEvents`.

 private:
  void on_enable() override;

  Routine play_first_active();
};

}  // namespace game
