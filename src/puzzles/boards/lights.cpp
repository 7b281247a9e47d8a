/*
 * Two coroutines give timed feedback on an object, one by colour and opacity, the other by
 * switching it.
 */
#include "puzzles/boards/lights.h"

#include "foundation/motion.h"

namespace game {
namespace {

constexpr float kFlashTime = 0.1F;

}  // namespace

Routine flash(Ref<Object> key, Color color, float step) {
  const auto picture = key->get<SpriteRenderer>();
  if (!picture) co_return;
  picture->color = color;
  co_await seconds(kFlashTime);
  co_await step_alpha(picture, 0, step);
}

Routine blink_refusal(Ref<Object> light) {
  // The number of switches must stay even to restore the starting state.
  for (int count = 0; count < kBlinkSwitches; ++count) {
    co_await seconds(kBlinkTime);
    light->set_active(!light->is_active());
  }
}

}  // namespace game
