// Marks a close-up. While it is switched on it lies centred over the room, however far that has
// been dragged, and the HUD is that of a close-up.
#pragma once

#include "foundation/prelude.h"

namespace game {

class ZoomObjectInfo : public Component {
 public:
  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  bool isHint = false;
  int hintId = 0;

 private:
  void on_enable() override;
  void on_disable() override;

  Routine hand_to_hud();
};

}  // namespace game
