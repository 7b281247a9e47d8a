// What makes prefabs work, as operations on nodes. Each throws SceneError.
#pragma once

#include "engine/scene/node.h"

namespace engine {

/// `node` with each "$name" and "$(name)" of the map `values` replaced. Other names stay.
Node substitute(Node node, const Node& values);

/// The prefab with its parameters replaced: by what is `given`, else by what is `offered`, else by
/// their defaults. Giving a value that it has no parameter for is a mistake; offering one is not.
Node fill_in(Node prefab, const Node& given, const Node& offered, const Node& asker);

/// Lays one object's description over another's: maps merge, children merge by name, and any other
/// value replaces the one below.
void lay_over(Node& object, Node upper);

/// The description at "child/child" or "~anywhere_below/child".
Node& descendant(Node& object, const Node& path);

}  // namespace engine
