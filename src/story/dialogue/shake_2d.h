// Jolts its object, and puts it back where it stood at its start, however many shakes overlap.
#pragma once

#include "foundation/prelude.h"

namespace game {

class Shake2D : public Component {
 public:
  Routine Shake();

  void describe(Fields& fields) override;

  float amount = 0;    ///< The radius, in the parent's units.
  float duration = 0;  ///< Seconds.
  vec2 originPos{0};

 private:
  // Not at the start: a dialogue's first line may shake it in the step in which it appears.
  void on_create() override { originPos = object().position; }
};

}  // namespace game
