// Cuts the elements on and below its object to the object's rectangle, for the eye and for touches.
// The cut stays upright when the object turns.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class ClipMask : public Component {};

}  // namespace engine
