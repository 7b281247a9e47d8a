/*
 * Keeps one static list of the objects and components in the stage, and answers questions by name
 * or class from it. Each question first compares objects_built() with the count at the last walk,
 * and walks the tree again if they differ. The returned spans point into that list, so they must
 * not be held across a later question, which may replace it.
 */
#include "playtest/census.h"

#include <map>

#include "engine/scene/scene_builder.h"
#include "engine/scene/stage.h"

namespace playtest {
namespace {

using namespace engine;

struct Census {
  void count(Object& object) {
    // An object is entered before its children, which gives the order of the tree.
    by_name[object.name].emplace_back(&object);
    for (const auto& component : object.components()) components.emplace_back(component.get());
    for (const auto& child : object.children()) count(*child);
  }

  std::uint64_t taken_at = 0;  ///< In objects built.
  std::map<std::string, std::vector<Ref<Object>>, std::less<>> by_name;
  std::vector<Ref<Component>> components;
  std::map<ClassTest, std::vector<Ref<Component>>> by_class;  ///< Those asked for so far.
};

Census& current_census() {
  static Census census;
  if (census.taken_at != objects_built()) {
    // The assignment also empties by_class, whose lists would lack the new components.
    census = {.taken_at = objects_built()};
    for (const auto& root : stage().roots()) census.count(*root);
  }
  return census;
}

}  // namespace

std::span<const Ref<Object>> objects_named(std::string_view name) {
  const auto& by_name = current_census().by_name;
  const auto found = by_name.find(name);
  if (found == by_name.end()) return {};
  return found->second;
}

std::span<const Ref<Component>> components_that(ClassTest is_instance) {
  Census& census = current_census();
  // The key is the address of the test function, so a class is filtered once per census as long as
  // its callers pass the same function.
  const auto [place, is_new] = census.by_class.try_emplace(is_instance);
  if (is_new) {
    std::ranges::copy_if(census.components, std::back_inserter(place->second),
                         [&](const Ref<Component>& any) { return any && is_instance(*any); });
  }
  return place->second;
}

}  // namespace playtest
