/*
 * Carries fractions of a step from call to call, and drops steps above the cap.
 */
#include "app/pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/routine.h"

namespace app {

int Pacer::steps_for(Seconds elapsed) {
  steps_owed_ += elapsed.count() / engine::kFrameTime;
  const double steps = std::floor(steps_owed_);
  // Taken off before the cap: 10.3 owed returns 6 and keeps 0.3.
  steps_owed_ -= steps;
  return static_cast<int>(std::min<double>(steps, kMostStepsAtOnce));
}

}  // namespace app
