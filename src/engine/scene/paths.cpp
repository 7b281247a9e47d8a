/*
 * Resolves a path one step at a time: follow_path cuts it at the slashes, and follow_step moves
 * up, down to a direct child, or by a search through find_nearest. A null object stands for the
 * place above the roots, where a walk may pass but not end.
 */
#include "engine/scene/paths.h"

#include <fmt/core.h>

#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

using Matcher = std::function<bool(const Object&)>;

void collect(Object& object, const Object* skipped, const Matcher& matches,
             std::vector<Object*>& found) {
  if (&object == skipped) return;
  if (matches(object)) found.push_back(&object);
  for (const auto& child : object.children()) collect(*child, skipped, matches, found);
}

/// Null stands for the place above the roots.
Object* follow_step(Roots roots, Object* from, std::string_view step) {
  const auto place = [&] { return from ? from->path() : "the scene"; };
  if (step.empty() || step == ".") return from;
  if (step == "..") {
    if (!from) throw std::invalid_argument("'..' leads out of the scene");
    return from->parent().get();
  }
  if (step.starts_with('~')) {
    step.remove_prefix(1);
    const auto found = find_nearest(roots, from, [&](const Object& o) { return o.name == step; });
    // The name must be unique within the nearest part that has it; a second match there is an
    // error, not settled by order.
    if (found.size() == 1) return found.front();
    if (found.empty()) throw std::invalid_argument(fmt::format("nothing is named '{}'", step));
    throw std::invalid_argument(fmt::format("'~{}' could be {} or {}; say which", step,
                                            found[0]->path(), found[1]->path()));
  }
  for (const auto& child : from ? Roots(from->children()) : roots) {
    if (child->name == step) return child.get();
  }
  throw std::invalid_argument(fmt::format("{} has no child '{}'", place(), step));
}

}  // namespace

std::vector<Object*> find_nearest(Roots roots, Object* from, const Matcher& matches) {
  std::vector<Object*> found;
  const Object* searched = nullptr;
  for (Object* around = from; around && found.empty(); around = around->parent().get()) {
    // The exchange passes on the subtree of the round before and notes this one, so widening the
    // search tests no object twice.
    collect(*around, std::exchange(searched, around), matches, found);
  }
  if (found.empty()) {
    for (const auto& root : roots) collect(*root, searched, matches, found);
  }
  return found;
}

Object& follow_path(Roots roots, Object* from, std::string_view path) {
  if (path.starts_with('/')) from = nullptr;
  // "a/b" gives the steps "a" and "b", and then begin is 4, past the size of 3. A leading slash
  // gives an empty first step, which stays above the roots.
  for (std::size_t begin = 0; begin <= path.size();) {
    const std::size_t end = std::min(path.find('/', begin), path.size());
    from = follow_step(roots, from, path.substr(begin, end - begin));
    begin = end + 1;
  }
  if (!from) throw std::invalid_argument(fmt::format("'{}' does not lead to an object", path));
  return *from;
}

Component* component_named(const Object& object, std::string_view type) {
  const ComponentKind* kind = find_component_kind(type);
  for (const auto& component : object.components()) {
    // An unregistered type leaves `kind` null, so the result is null as well, not an error.
    if (kind && kind->is_instance(*component)) return component.get();
  }
  return nullptr;
}

}  // namespace engine
