// The room's own picture of an object that lives in a close-up: a tile in a frame, an emblem in its
// hollow. It follows that object's looks, so it needs no save of its own, and a save made before it
// existed shows it right all the same.
#pragma once

#include "foundation/prelude.h"

namespace game {

class ObjectData;

class Counterpart : public Component {
 public:
  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  Ref<ObjectData> of;  ///< While it shows its look N, this object shows its own child N.

 private:
  void on_enable() override { follow(); }
  void on_update() override { follow(); }

  void follow();
};

}  // namespace game
