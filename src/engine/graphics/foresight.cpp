/*
 * Ranks the pictures of components that are not live by how soon they may be wanted, and picks the
 * models worth holding. A survey walks the object tree once per scene and keeps pointers to the
 * picture and mesh fields, so later calls read their current values without another walk. Hints
 * from expect() are pruned in guess(), which then sorts the pictures and refreshes the expected
 * models; release_models() works from that last result.
 */
#include "engine/graphics/foresight.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

#include "engine/graphics/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr std::size_t kMostHints = 8;

/// The lower, the sooner it is needed.
using Distance = std::tuple<int, int, int>;

/// `expected` has the newest hint last, and what is below it comes first: a room that the player
/// goes to before the close-ups of the one that they leave. Of several hints above an object, the
/// newest counts: a room that is entered again before a view of it foreseen on the last visit.
Distance distance_of(const Object& object, std::span<const Object* const> expected) {
  int switches = 0;
  int shown_depth = 0;
  std::optional<Distance> hinted;
  for (const Object* step = &object; step; step = step->parent().get()) {
    if (const auto hint = std::ranges::find(expected, step); hint != expected.end()) {
      // The newest hint gives 1 and the oldest of eight gives 8. `switches` does not yet count the
      // hinted object itself, only the inactive ones below it.
      const Distance here{0, static_cast<int>(expected.end() - hint), switches};
      hinted = std::min(hinted.value_or(here), here);
    }
    switches += step->is_active() ? 0 : 1;
    shown_depth += step->is_shown() ? 1 : 0;
  }
  // The depth is negated so that more shown ancestors sort earlier: with one switch each, three
  // give {1, -3, 1}, ahead of {1, -1, 1} for one.
  return hinted.value_or(Distance{1, -shown_depth, switches});
}

}  // namespace

void Foresight::expect(Object& object) {
  // Hinting an object again moves it to the newest place instead of listing it twice.
  std::erase_if(expected_, [&](const Hint& hint) { return hint.object.get() == &object; });
  if (expected_.size() == kMostHints) expected_.erase(expected_.begin());
  expected_.push_back({&object, !object.is_shown()});
}

void Foresight::survey() {
  const auto& roots = stage().roots();
  if (!roots.empty() && surveyed_root_.get() != roots.back().get()) {
    surveyed_root_ = roots.back().get();
    holders_.clear();
    model_holders_.clear();
    for (const auto& root : roots) survey(*root);
  }
}

std::vector<Sprite> Foresight::shown() {
  survey();
  std::vector<Sprite> sprites;
  for (const auto& [component, sprite] : holders_) {
    // The component is tested first, because the field pointer leads into it and must not be
    // followed once it is gone.
    if (component && *sprite && component->is_live()) sprites.push_back(*sprite);
  }
  return sprites;
}

std::vector<Sprite> Foresight::guess() {
  survey();

  // Dead objects go first, so the pointers collected below are never null. A hint made while its
  // object was shown survives until that object has been seen hidden here and then shown again.
  std::erase_if(expected_, [](Hint& hint) {
    if (!hint.object) return true;
    if (!hint.object->is_shown()) hint.has_been_hidden = true;
    return hint.object->is_shown() && hint.has_been_hidden;
  });
  std::vector<const Object*> expected;
  for (const Hint& hint : expected_) expected.push_back(hint.object.get());

  expected_models_.clear();
  for (const auto& [component, mesh] : model_holders_) {
    if (!component || !*mesh || component->is_live()) continue;
    if (std::get<0>(distance_of(component->object(), expected)) == 0) {
      expected_models_.push_back(*mesh);
    }
  }

  std::vector<std::pair<Distance, const Sprite*>> hidden;
  for (const auto& [component, sprite] : holders_) {
    if (!component || !*sprite || component->is_live()) continue;
    hidden.emplace_back(distance_of(component->object(), expected), sprite);
  }
  // Equal distances keep the order of the survey, parents before their children.
  std::ranges::stable_sort(hidden, {}, &std::pair<Distance, const Sprite*>::first);

  hinted_ = static_cast<std::size_t>(
      std::ranges::count(hidden, 0, [](const auto& one) { return std::get<0>(one.first); }));
  std::vector<Sprite> sprites;
  sprites.reserve(hidden.size());
  for (const auto& [distance, sprite] : hidden) sprites.push_back(*sprite);
  return sprites;
}

void Foresight::release_models() {
  survey();
  std::set<const ModelFile*> needed;
  // Need is judged by file, so one needed mesh keeps its file for every holder that shares it.
  for (const Mesh& mesh : expected_models_) needed.insert(mesh.file());
  // A collider may ask for the triangles of a shown object whose renderer is off.
  for (const auto& [component, mesh] : model_holders_) {
    if (component && component->object().is_shown()) needed.insert(mesh->file());
  }
  for (const auto& [component, mesh] : model_holders_) {
    if (component && !needed.contains(mesh->file())) mesh->release();
  }
}

void Foresight::survey(Object& object) {
  for (const auto& component : object.components()) {
    const Fields fields = Fields::of(*component);
    const Field* sprite = fields.find("sprite");
    if (sprite && sprite->as<Sprite>()) holders_.push_back({component.get(), sprite->as<Sprite>()});
    const Field* material = fields.find("material");
    if (material && material->as<Material>()) {
      holders_.push_back({component.get(), &material->as<Material>()->texture});
    }
    const Field* mesh = fields.find("mesh");
    if (mesh && mesh->as<Mesh>()) model_holders_.push_back({component.get(), mesh->as<Mesh>()});
  }
  for (const auto& child : object.children()) survey(*child);
}

}  // namespace engine
