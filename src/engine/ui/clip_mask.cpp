/*
 * Registers a marker that adds no fields or behaviour to Component.
 */
#include "engine/ui/clip_mask.h"

#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(ClipMask);

}  // namespace engine
