// The room's own picture of something that lives in a close-up: a tile in a frame, an emblem in its
// hollow, what a screen shows. It follows the objects of the close-up, so it needs no save of its
// own, and a game saved before it existed shows it right all the same.
#pragma once

#include "foundation/prelude.h"

namespace game {

class Counterpart : public Component {
 public:
  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  std::vector<Ref<Object>> of;  ///< Child N is shown while object N is itself active.

 private:
  void on_enable() override { follow(); }
  void on_update() override { follow(); }

  void follow();
};

}  // namespace game
