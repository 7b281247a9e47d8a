#include "engine/graphics/closed_shape.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

/// A box two units wide as a file has it, one surface to a side, each side going anticlockwise
/// seen from outside. `top` is where the middle of the front's top edge is, for the front in two
/// halves; without it, the front is whole.
std::vector<Surface> box(std::optional<vec3> top = std::nullopt, bool drops_back = false) {
  using Corners = std::vector<vec3>;
  std::vector<Corners> sides{{{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}},
                             {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}},
                             {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},
                             {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},
                             {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}};
  if (drops_back) sides.erase(sides.begin());
  if (top) {
    const vec3 bottom{top->x, -1, 1};
    sides.push_back({{-1, -1, 1}, bottom, *top, {-1, 1, 1}});
    sides.push_back({bottom, {1, -1, 1}, {1, 1, 1}, *top});
  } else {
    sides.push_back({{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}});
  }

  std::vector<Surface> surfaces;
  for (const Corners& corners : sides) {
    Surface& surface = surfaces.emplace_back();
    for (const vec3 corner : corners) surface.vertices.push_back({corner * vec3(1, 1, -1)});
    surface.indices = {0, 1, 2, 0, 2, 3};
  }
  return surfaces;
}

std::vector<Surface> inside_out(std::vector<Surface> surfaces) {
  for (Surface& surface : surfaces) surface.indices = {0, 2, 1, 0, 3, 2};
  return surfaces;
}

TEST(ClosedShapeTest, OnlyAShapeWithNoGapFacingOutIsClosed) {
  const struct {
    const char* what;
    std::vector<Surface> shape;
    bool is_closed;
  } cases[] = {
      {"a box whose sides part their corners", box(), true},
      {"an edge met by two shorter ones", box(vec3(0.25F, 1, 1)), true},
      {"a crack along that edge", box(vec3(0.25F, 1.01F, 1)), false},
      {"a side missing", box(std::nullopt, true), false},
      {"inside out", inside_out(box()), false},
      {"nothing", {}, false},
  };
  for (const auto& [what, shape, closed] : cases) {
    EXPECT_EQ(is_closed(shape), closed) << what;
  }
}

}  // namespace
}  // namespace engine
