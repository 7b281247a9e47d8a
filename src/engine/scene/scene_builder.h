// Makes objects from their spelled-out descriptions.
//
// All objects and components exist before any field is read, so a reference can point anywhere. No
// callback runs here: what is built is not shown until the stage takes it. A value with a mistake
// is reported and keeps its default.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/paths.h"

namespace engine {

class Problems;
class Resources;

std::vector<std::unique_ptr<Object>> build_scene(Node objects, const Resources& resources,
                                                 Problems& problems);

/// Another object like `original`, as the last child of `parent`.
Object& build_copy(const Object& original, Object& parent, Roots roots, const Resources& resources,
                   Problems& problems);

/// By both, since the program began: while it stays the same, no object has appeared.
std::uint64_t objects_built();

}  // namespace engine
