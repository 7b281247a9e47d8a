// The lights by which boards answer. A light is on while its object is active.
#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "foundation/prelude.h"

namespace game {

inline constexpr Color kPureRed{1, 0, 0, 1};
inline constexpr float kBlinkTime = 0.1F;
inline constexpr int kBlinkSwitches = 6;
inline constexpr float kKeyFadeStep = 0.1F;     ///< Of opacity, in each frame.
inline constexpr float kLightFadeStep = 0.05F;  ///< The same.

/// Lights a key's picture at once, holds it, and lets it fade by `step` in each frame.
Routine flash(Ref<Object> key, Color color, float step = kKeyFadeStep);

/// Blinks three times, beginning with a pause, and ends the moment the light is as it was.
Routine blink_refusal(Ref<Object> light);

/// Switches a light on but leaves it clear, for a fade to bring up.
template <class Tinted>
void switch_on_clear(const Ref<Tinted>& light, Color color) {
  light->color = {vec3(color), 0};
  light->object().show();
}

}  // namespace game
