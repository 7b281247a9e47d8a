// An object's children as a list of references, which is how components keep their parts.
#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game {

inline std::vector<Ref<Object>> children_of(const Object& parent) {
  std::vector<Ref<Object>> children;
  for (const auto& child : parent.children()) children.emplace_back(child.get());
  return children;
}

}  // namespace game
