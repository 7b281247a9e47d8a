// Plane geometry on polygons, which may be concave and may run in either direction.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

using Polygon = std::span<const vec2>;

bool contains(Polygon polygon, vec2 point);

/// How far from `start` to `start + span`, from 0 to 1, the polygon begins. 0 if `start` is in it.
std::optional<float> first_touch(Polygon polygon, vec2 start, vec2 span);

bool overlap(Polygon a, Polygon b);

/// Whether an edge of `moved` has passed over `still`, having just come straight along `travel`.
bool swept_over(Polygon moved, vec2 travel, Polygon still);

/// Points spread over the inside, those farthest from the edge first.
std::vector<vec2> inner_points(Polygon polygon);

}  // namespace engine
