/*
 * Collects a frame as runs of vertices in drawing order, each tied to a view, and works out which
 * of them can be seen. clear starts a frame and sets the screen size that later calls divide by;
 * begin_view then opens each view before anything is filled into it. visible_runs drops or trims
 * what later opaque runs hide and joins neighbours. The fingerprints hash what a list of runs
 * would show, so that two lists can be compared without drawing them.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace engine {
namespace {

/// Smaller covers save less than it costs to test against them.
constexpr float kSmallestCover = 1.0F / 32;

/// What `cover` leaves of `rect`, or a rectangle around that.
Rect uncovered(Rect rect, const Rect& cover) {
  // A side can be cut only where the cover spans the whole of the other axis. From a rect of 0 to
  // 100 both ways, a cover of x 0 to 40 and y 0 to 100 leaves x 40 to 100. One that touches
  // neither end leaves the rect whole, and one over everything leaves area 0.
  for (const int axis : {0, 1}) {
    const int across = 1 - axis;
    if (cover.min[across] > rect.min[across] || cover.max[across] < rect.max[across]) continue;
    if (cover.min[axis] <= rect.min[axis]) {
      rect.min[axis] = std::max(rect.min[axis], cover.max[axis]);
    } else if (cover.max[axis] >= rect.max[axis]) {
      rect.max[axis] = std::min(rect.max[axis], cover.min[axis]);
    }
  }
  return rect;
}

bool can_join(const Run& a, const Run& b) {
  const auto state = [](const Run& run) {
    return std::tie(run.fill, run.view, run.scissor.min, run.scissor.max, run.is_opaque,
                    run.is_shrunk, run.paint.sprite, run.paint.glyphs, run.paint.effect,
                    run.paint.amount, run.paint.mask, run.paint.is_speck);
  };
  // Joined runs are drawn as one range, so the vertices must follow on: 6 from 12 need a neighbour
  // that starts at 18. A blur stays alone because it shows what was drawn before it.
  return a.first_vertex + a.vertex_count == b.first_vertex && a.fill != Fill::blur &&
         state(a) == state(b);
}

// A running hash that depends on order. Equal values make equal content very likely but do not
// prove it.
class Fingerprint {
 public:
  Fingerprint() = default;
  explicit Fingerprint(vec2 screen) { add(screen); }

  void add_text(std::string_view text) {
    value_ = value_ * 1'000'003 + std::hash<std::string_view>()(text);
  }
  /// For types without padding.
  template <class T>
  void add_all(std::span<const T> values) {
    // Hashes raw bytes; padding could differ between equal values.
    add_text({reinterpret_cast<const char*>(values.data()), values.size_bytes()});
  }
  template <class... T>
  void add(const T&... values) {
    (add_all(std::span<const T>(&values, 1)), ...);
  }
  std::size_t value() const { return value_; }

 private:
  std::size_t value_ = 0;
};

}  // namespace

Rect overlap(const Rect& a, const Rect& b) {
  // Rectangles that lie apart give a max below the min, such as 20 to 10, which area counts as 0.
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Rect enclosure(const Rect& a, const Rect& b) {
  // An empty rectangle is ignored, so bounds can start at {} without being drawn towards the
  // corner at 0.
  if (area(a) == 0 || area(b) == 0) return area(a) == 0 ? b : a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float area(const Rect& rect) {
  const vec2 size = rect.size();
  // Both sides are tested, because two negative ones would multiply to a positive area.
  return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

void DrawList::clear(vec2 size) {
  screen = size;
  vertices.clear();
  views.clear();
  runs.clear();
}

void DrawList::begin_view(const Rect& pixels, const std::optional<Color>& clear_color) {
  views.emplace_back();
  view_pixels_ = pixels;
  if (clear_color) runs.push_back(fill_rect(Fill::plain, pixels, *clear_color));
  // The place just after the clear colour and before the view's other runs, where show_models
  // later puts the models.
  behind_models_ = std::ssize(runs);
}

Run& DrawList::fill(Fill fill, Color color) {
  // The reference must not be kept across show_models, which inserts into the middle of runs.
  return runs.emplace_back(fill_rect(fill, view_pixels_, color));
}

// Highlights go into a second view, at full strength, which is faded over the first. Both then stay
// the same while a highlight pulses, and need not be drawn again.
void DrawList::show_models() {
  // Works on the latest view, so it must run after that view's meshes and bounds are set and
  // before the next begin_view.
  if (area(views.back().bounds) == 0) return;
  std::vector<Run> shown{fill_rect(Fill::models, views.back().bounds, kWhite)};

  View highlighted = views.back();
  highlighted.bounds = {};
  float strength = 0;
  for (MeshDraw& mesh : highlighted.meshes) {
    if (mesh.highlight.a <= 0) continue;
    // All highlights of a view share the strongest one's fade: with 0.3 and 0.6, both are drawn at
    // 1 and the view is faded by 0.6.
    strength = std::max(strength, std::exchange(mesh.highlight.a, 1));
    highlighted.bounds = enclosure(highlighted.bounds, mesh.bounds);
  }
  if (strength > 0) {
    for (MeshDraw& mesh : views.back().meshes) mesh.highlight = Color(0);
    views.push_back(std::move(highlighted));
    // fill_rect takes the last view's index, so this has to come after the push.
    shown.push_back(fill_rect(Fill::models, views.back().bounds, {1, 1, 1, strength}));
  }
  // The new vertices stay at the end of their list, so from here on the order of runs is no longer
  // that of vertices.
  runs.insert(runs.begin() + behind_models_, shown.begin(), shown.end());
}

// Adds the vertices but not the run, which the caller must place in runs.
Run DrawList::fill_rect(Fill fill, const Rect& pixels, Color color) {
  const bool is_opaque = fill == Fill::plain && color.a >= 1;
  Run run{.fill = fill,
          .view = static_cast<int>(views.size()) - 1,
          .first_vertex = static_cast<int>(vertices.size()),
          .vertex_count = kQuadCorners.size(),
          .scissor = pixels,
          .bounds = pixels,
          .is_opaque = is_opaque,
          .is_cover = is_opaque};
  for (const vec2 corner : kQuadCorners) {
    // Pixels become -1 to 1: 480 of 1920 gives 0.25 * 2 - 1 = -0.5. The picture's y is flipped,
    // since pixels count from the bottom and picture rows from the top.
    const vec2 position = glm::mix(pixels.min, pixels.max, corner) / screen * 2.0F - 1.0F;
    vertices.push_back({{position, 0, 1}, {corner.x, 1 - corner.y}, premultiplied(color)});
  }
  return run;
}

std::vector<Run> DrawList::visible_runs(std::size_t end) const {
  std::vector<Rect> covers;
  std::vector<Run> seen_runs;
  // Goes from the last drawn to the first, so that the covers found so far all lie over the run at
  // hand. `end` itself is left out, which lets a blur ask for what is behind it.
  for (std::size_t i = end; i-- > 0;) {
    Rect seen = runs[i].bounds;
    for (const Rect& cover : covers) seen = uncovered(seen, cover);
    if (area(seen) == 0) continue;

    Run run = runs[i];
    // Measured by what still shows, more than 64800 pixels on a 1920 by 1080 screen, but stored
    // with the full bounds, so this must come before they are trimmed.
    if (run.is_cover && area(seen) > kSmallestCover * screen.x * screen.y)
      covers.push_back(run.bounds);
    if (area(seen) < area(run.bounds)) run.scissor = run.bounds = seen;
    run.filled = area(run.bounds);
    seen_runs.push_back(std::move(run));
  }

  // Back to drawing order, in which only direct neighbours may join.
  std::ranges::reverse(seen_runs);
  std::vector<Run> joined;
  for (Run& run : seen_runs) {
    if (!joined.empty() && can_join(joined.back(), run)) {
      joined.back().vertex_count += run.vertex_count;
      joined.back().bounds = enclosure(joined.back().bounds, run.bounds);
      // Sums the parts, so overlapping ones count twice, and gaps inside the joined bounds do not
      // count.
      joined.back().filled += run.filled;
    } else {
      joined.push_back(std::move(run));
    }
  }
  return joined;
}

std::size_t DrawList::index_of(const Run& run) const {
  const auto begins_it = [&](const Run& any) {
    // visible_runs returns copies, so a run is found by its first vertex. An empty run is passed
    // over because it shares that number with the run after it.
    return any.first_vertex == run.first_vertex && any.vertex_count > 0;
  };
  return std::ranges::find_if(runs, begins_it) - runs.begin();
}

std::size_t DrawList::fingerprint(std::span<const Run> some) const {
  // An empty list has no last fingerprint to take, so the screen size alone stands for it.
  return some.empty() ? Fingerprint(screen).value() : fingerprints(some).back();
}

std::size_t DrawList::fingerprint_behind_blur(std::span<const Run> some) const {
  return some.empty() ? Fingerprint(screen).value() : fingerprints(some, {.specks = true}).back();
}

// Each value covers its run and all those before it, so the last one stands for the whole list.
std::vector<std::size_t> DrawList::fingerprints(std::span<const Run> some, Leaving out) const {
  Fingerprint print(screen);
  std::vector<std::size_t> each;
  each.reserve(some.size());
  for (const Run& run : some) {
    const Paint& paint = run.paint;
    print.add(run.fill, paint.glyphs.get(), paint.effect, paint.amount, paint.mask);
    print.add_text(paint.sprite.name());
    // A speck counts by its paint but not by its place, so moving it leaves the value unchanged.
    if (paint.is_speck && out.specks) {
      each.push_back(print.value());
      continue;
    }
    print.add(run.scissor);
    print.add_all(std::span(vertices).subspan(run.first_vertex, run.vertex_count));
    // The pointer stays the same when the glyphs change in place.
    if (paint.glyphs) print.add(paint.glyphs->changes());
    if (run.fill == Fill::models) print.add(fingerprint_of_models(views[run.view]));
    if (paint.mask == Paint::Mask::inside || paint.mask == Paint::Mask::outside) {
      print.add(fingerprint(views[run.view].mask_shapes));
    }
    if (run.fill == Fill::blur && !out.what_blurs_show) {
      // Recursive, as there may be blurs behind this one. It ends because each step looks only at
      // runs before the blur.
      print.add(fingerprint_behind_blur(visible_runs(index_of(run))));
    }
    each.push_back(print.value());
  }
  return each;
}

std::size_t DrawList::fingerprint_of_models(const View& view) const {
  Fingerprint print;
  print.add(view.projection, view.bounds, fingerprint(view.runs_in_depth));
  // Fields are listed one by one, so a material field that is not named here does not alter the
  // value.
  for (const auto& [shape, material, highlight, to_view, bounds] : view.meshes) {
    print.add(shape, highlight, to_view, material.color, material.emission, material.emits,
              material.is_lit, material.texture_scale, material.texture_offset);
    print.add_text(material.texture.name());
  }
  return print.value();
}

}  // namespace engine
