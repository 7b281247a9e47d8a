#include "engine/graphics/closed_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Edge = std::pair<vec3, vec3>;
using dvec3 = glm::dvec3;

struct EdgeHash {
  std::size_t operator()(const Edge& edge) const {
    std::size_t hash = 0;
    for (const vec3& end : {edge.first, edge.second}) {
      for (int axis = 0; axis < 3; ++axis) hash = hash * 1'000'003 + std::hash<float>()(end[axis]);
    }
    return hash;
  }
};

/// How often each edge is gone along, in the direction in which its triangles go round.
struct Edges {
  std::unordered_map<Edge, int, EdgeHash> times;
  double volume = 0;  ///< Six times what the triangles enclose, by their turning.
  vec3 low{0};
  vec3 high{0};
};

Edges edges_of(std::span<const Surface> surfaces) {
  Edges edges;
  bool is_first = true;
  for (const Surface& surface : surfaces) {
    for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3) {
      const vec3 a = surface.vertices[surface.indices[i]].position;
      const vec3 b = surface.vertices[surface.indices[i + 1]].position;
      const vec3 c = surface.vertices[surface.indices[i + 2]].position;
      if (a == b || b == c || c == a) continue;
      edges.volume += glm::dot(dvec3(a), glm::cross(dvec3(b), dvec3(c)));
      for (const Edge& edge : {Edge(a, b), Edge(b, c), Edge(c, a)}) ++edges.times[edge];
      if (std::exchange(is_first, false)) edges.low = edges.high = a;
      for (const vec3 corner : {a, b, c}) {
        edges.low = glm::min(edges.low, corner);
        edges.high = glm::max(edges.high, corner);
      }
    }
  }
  return edges;
}

/// Edges that lie along one line, and how far along it each of their ends is.
struct Line {
  dvec3 direction;
  std::vector<std::pair<double, int>> changes;  ///< Where the edges along it begin and end.
};

}  // namespace

// Where edges are not met one for one, each stretch of a line must still be gone along as often
// one way as the other: a long edge on one side of a seam and several short ones on the other.
bool is_closed(std::span<const Surface> surfaces) {
  const Edges edges = edges_of(surfaces);
  // Negating z turned the file's outward, anticlockwise triangles into ones that enclose less than
  // nothing.
  if (edges.times.empty() || edges.volume >= 0) return false;

  constexpr double kDirections = 1e4;  // Steps of a unit vector, to tell one line from another.
  constexpr double kPlaces = 1e5;      // Steps across the shape.
  const double size = std::max(glm::length(dvec3(edges.high - edges.low)), 1e-9);
  std::map<std::array<std::int64_t, 6>, Line> lines;
  for (const auto& [edge, times] : edges.times) {
    const auto back = edges.times.find({edge.second, edge.first});
    const int unmet = times - (back == edges.times.end() ? 0 : back->second);
    if (unmet <= 0) continue;

    const dvec3 from(edge.first);
    const dvec3 to(edge.second);
    dvec3 direction = glm::normalize(to - from);
    const int axis = std::abs(direction.x) > 1e-6 ? 0 : std::abs(direction.y) > 1e-6 ? 1 : 2;
    const int sense = direction[axis] < 0 ? -1 : 1;
    direction *= sense;
    const dvec3 foot = from - glm::dot(from, direction) * direction;
    const dvec3 way = glm::round(direction * kDirections);
    const dvec3 place = glm::round(foot / size * kPlaces);
    const std::array<std::int64_t, 6> key{std::llround(way.x),   std::llround(way.y),
                                          std::llround(way.z),   std::llround(place.x),
                                          std::llround(place.y), std::llround(place.z)};
    Line& line = lines.try_emplace(key, Line{direction, {}}).first->second;

    // Along the line's own direction, so that one corner is at one place on it whichever edge it
    // ends.
    const double start = glm::dot(from, line.direction);
    const double end = glm::dot(to, line.direction);
    line.changes.emplace_back(std::min(start, end), sense * unmet);
    line.changes.emplace_back(std::max(start, end), -sense * unmet);
  }

  for (auto& [key, line] : lines) {
    std::ranges::sort(line.changes);
    int along = 0;
    for (std::size_t i = 0; i < line.changes.size(); ++i) {
      along += line.changes[i].second;
      const bool is_last_here =
          i + 1 == line.changes.size() || line.changes[i + 1].first != line.changes[i].first;
      if (is_last_here && along != 0) return false;
    }
  }
  return true;
}

}  // namespace engine
