/*
 * Answers inside, ray, overlap and sweep questions on polygons given as corners in order, the last
 * joined to the first. Two tools carry it all: crossings_at() cuts the outline with a level line,
 * which decides what is inside, and first_touch() meets a segment with the edges. overlap() is
 * built on these, and swept_over() on overlap().
 */
#include "engine/physics/polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace engine {
namespace {

/// Odd, so that the middle of a shape is among its points.
constexpr int kPointsAcross = 11;

struct Edge {
  vec2 start;
  vec2 span;
};

Edge edge_of(Polygon polygon, std::size_t index) {
  return {polygon[index], polygon[(index + 1) % polygon.size()] - polygon[index]};
}

float cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

Rect bounds_of(Polygon polygon) {
  constexpr float kFar = std::numeric_limits<float>::max();
  Rect bounds{vec2(kFar), vec2(-kFar)};
  for (const vec2 p : polygon) bounds = {glm::min(bounds.min, p), glm::max(bounds.max, p)};
  return bounds;
}

/// The x at which the outline crosses a level line, from the left. The inside lies between pairs.
std::vector<float> crossings_at(Polygon polygon, float y) {
  std::vector<float> crossings;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const vec2 a = polygon[i];
    const vec2 b = polygon[(i + 1) % polygon.size()];
    // A corner exactly on the line counts as below it. So an outline that rises from 0 through a
    // corner at 2 to 4 crosses y = 2 once and not twice, and a level edge never gets here to
    // divide by zero.
    if ((a.y > y) != (b.y > y)) crossings.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
  }
  std::ranges::sort(crossings);
  return crossings;
}

float distance_to_outline(Polygon polygon, vec2 point) {
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const auto [start, span] = edge_of(polygon, i);
    // A corner given twice makes an edge of no length, which would divide zero by zero below.
    if (span == vec2(0)) continue;
    const float along = clamp01(glm::dot(point - start, span) / glm::dot(span, span));
    nearest = std::min(nearest, glm::distance(point, start + span * along));
  }
  return nearest;
}

}  // namespace

bool contains(Polygon polygon, vec2 point) {
  // Looks to the right of the point: an odd number of crossings means inside.
  const auto is_right = [&](float x) { return x > point.x; };
  return std::ranges::count_if(crossings_at(polygon, point.y), is_right) % 2 == 1;
}

std::optional<float> first_touch(Polygon polygon, vec2 start, vec2 span) {
  if (contains(polygon, start)) return 0;
  std::optional<float> first;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Edge edge = edge_of(polygon, i);
    // Solves start + span * along = edge.start + edge.span * along_edge with cross products. From
    // (0, 0) with span (4, 0), an edge from (2, -1) with span (0, 2) has turn 8, along 4 / 8 = 0.5
    // and along_edge 4 / 8 = 0.5. A turn of 0 means parallel, with no single meeting point.
    const float turn = cross(span, edge.span);
    if (turn == 0) continue;
    const float along = cross(edge.start - start, edge.span) / turn;
    const float along_edge = cross(edge.start - start, span) / turn;
    if (along >= 0 && along <= first.value_or(1) && along_edge >= 0 && along_edge <= 1) {
      first = along;
    }
  }
  return first;
}

bool overlap(Polygon a, Polygon b) {
  const Rect around_a = bounds_of(a);
  const Rect around_b = bounds_of(b);
  // Negative on both axes only if the boxes share some area. Boxes from 0 to 2 and from 2 to 4
  // give a gap of 0, so shapes that merely touch there do not overlap.
  const vec2 gap = glm::max(around_a.min, around_b.min) - glm::min(around_a.max, around_b.max);
  if (gap.x >= 0 || gap.y >= 0) return false;

  for (std::size_t i = 0; i < a.size(); ++i) {
    if (const auto [start, span] = edge_of(a, i); first_touch(b, start, span)) return true;
  }
  // No edge of a meets or starts in b, so b is either wholly inside a or wholly outside, and one
  // corner tells which.
  return contains(a, b.front());
}

bool swept_over(Polygon moved, vec2 travel, Polygon still) {
  for (std::size_t i = 0; i < moved.size(); ++i) {
    const auto [start, span] = edge_of(moved, i);
    // The outline is where the shape is now, so the trail goes back by travel. An edge from (0, 0)
    // to (1, 0) that came by (0, 5) covers the area down to (1, -5) and (0, -5).
    const std::array trail{start, start + span, start + span - travel, start - travel};
    if (overlap(trail, still)) return true;
  }
  return false;
}

std::vector<vec2> inner_points(Polygon polygon) {
  const auto share = [](int index) { return (static_cast<float>(index) + 0.5F) / kPointsAcross; };
  const Rect bounds = bounds_of(polygon);

  // Along the inside's own stretches and not on a grid, which would miss a thin or slanting shape.
  std::multimap<std::pair<float, float>, vec2> ranked;
  for (int row = 0; row < kPointsAcross; ++row) {
    const float y = std::lerp(bounds.min.y, bounds.max.y, share(row));
    const std::vector<float> crossings = crossings_at(polygon, y);
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      for (int column = 0; column < kPointsAcross; ++column) {
        const vec2 point(std::lerp(crossings[i], crossings[i + 1], share(column)), y);
        // Rounded, so that depths of 1.6 and 2.4 both count as 2 and the point nearer the middle
        // of the bounds goes first. The multimap keeps points of equal rank, which a map would
        // drop.
        const float depth = std::round(distance_to_outline(polygon, point));
        ranked.emplace(std::pair(-depth, glm::distance(point, bounds.center())), point);
      }
    }
  }

  std::vector<vec2> points;
  for (const auto& [rank, point] : ranked) points.push_back(point);
  return points;
}

}  // namespace engine
