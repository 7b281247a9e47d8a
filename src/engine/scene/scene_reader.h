// Reads a scene file and spells out its includes, prefabs, models and looks (docs/scene-files.md).
//
// It touches nothing but files, so it can run on any thread.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {

class Problems;
class Resources;

/// The list of the scene's root objects. An object with a mistake is left out and reported.
/// `name` is a name under Scenes/, or the path of a file that ends in ".yaml".
Node read_scene(const Resources& resources, const std::string& name, Problems& problems);

}  // namespace engine
