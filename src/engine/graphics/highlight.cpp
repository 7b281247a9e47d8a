/*
 * Works out the strength of a pulsing light from the stage's frame number alone, so highlights on
 * one stage pulse in step.
 */
#include "engine/graphics/highlight.h"

#include <cmath>
#include <numbers>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace engine {

Color Highlight::light() const {
  constexpr int kPulseFrames = 72;
  constexpr float kFaintest = 0.35F;

  if (!is_on || !is_live()) return Color(0);
  const float phase = static_cast<float>(stage().frame() % kPulseFrames) / kPulseFrames;
  // Falls from 1 at frame 0 to 0 at frame 36 and rises again until 72, which takes alpha from full
  // to 35% and back.
  const float pulse = (1 + std::cos(2 * std::numbers::pi_v<float> * phase)) / 2;
  return {vec3(color), color.a * std::lerp(kFaintest, 1.0F, pulse)};
}

void Highlight::describe(Fields& fields) {
  FIELD(is_on);
  FIELD(color);
}

REGISTER_COMPONENT(Highlight);

}  // namespace engine
