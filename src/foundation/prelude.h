// What every header of the game starts from: components, references and routines, under their
// short names. Source files add engine/scene/fields.h and engine/scene/stage.h as they need them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {
using namespace engine;
}  // namespace game
