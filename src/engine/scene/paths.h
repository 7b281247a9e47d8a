// Finding an object by the path that a scene file or a playtest script gives for it.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {

using Roots = std::span<const std::unique_ptr<Object>>;

/// The objects that `matches` accepts in the smallest part of the tree around `from` that has any:
/// below `from`, else below its parent, and so on out to all the roots. `from` may be null.
std::vector<Object*> find_nearest(Roots roots, Object* from,
                                  const std::function<bool(const Object&)>& matches);

/// Follows ".", "..", "child/child", "/root/child" or "~nearest/child" from `from`, or from above
/// the roots if that is null. Throws std::invalid_argument with a sentence on where it went astray.
Object& follow_path(Roots roots, Object* from, std::string_view path);

/// The component of that class name; null if the object has none.
Component* component_named(const Object& object, std::string_view type);

}  // namespace engine
