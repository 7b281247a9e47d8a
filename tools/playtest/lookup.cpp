/*
 * Turns the addresses that a script writes into objects and values. A path is walked step by step
 * with all candidates kept until the end, where shown objects win over hidden ones and a remaining
 * tie is a Failure. A field address is cut from the left into path, component, field and members,
 * and its value travels as JSON text from there on. matches() then compares such text with what
 * the script expects.
 */
#include "playtest/lookup.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "play/inventory/inventory.h"
#include "playtest/aim.h"
#include "playtest/census.h"

namespace playtest {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;
using Objects = std::vector<Object*>;

constexpr double kTolerance = 1e-4;
constexpr std::string_view kHeld = "held.";

bool is_held(std::string_view model) {
  const Ref<game::Inventory_Manager> inventory = game::Inventory_Manager::instance;
  return inventory && std::ranges::any_of(inventory->dic_myItems.keys(), [&](int id) {
           return inventory->dic_myItems.find(id)->modelName == model;
         });
}

/// Removes and returns the text up to the separator, or all of it.
std::string_view take_until(std::string_view& text, char separator) {
  // Without a separator find() gives npos and substr() takes all of the text. The cut below is
  // then clamped, since removing more than there is would be undefined: "a/b" gives "a" and leaves
  // "b", which next gives "b" and leaves nothing.
  const std::string_view head = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), head.size() + 1));
  return head;
}

/// Null stands for the place above the roots.
Objects step_from(Object* from, std::string_view step) {
  if (step == ".") return {from};
  if (step == "..") return from && from->parent() ? Objects{from->parent().get()} : Objects{};
  Objects found;
  if (step.starts_with('~')) {
    for (const Ref<Object>& object : objects_named(step.substr(1))) {
      if (object && (!from || object->is_within(*from))) found.push_back(object.get());
    }
    return found;
  }
  for (const auto& child : from ? from->children() : stage().roots()) {
    if (child->name == step) found.push_back(child.get());
  }
  return found;
}

Objects step_from_all(const Objects& places, std::string_view step) {
  Objects found;
  for (Object* place : places) {
    for (Object* object : step_from(place, step)) {
      // Two siblings share a parent, so ".." can reach one object twice; listed twice, it would
      // look ambiguous.
      if (std::ranges::count(found, object) == 0) found.push_back(object);
    }
  }
  return found;
}

// Needs at least one candidate, which the callers make sure of. Hidden objects compete only if
// none is shown: one shown among three is the answer, while two shown ones are a Failure that
// names the first two.
Object& the_one_meant(Objects candidates, std::string_view what) {
  if (std::ranges::any_of(candidates, &Object::is_shown)) {
    std::erase_if(candidates, [](const Object* object) { return !object->is_shown(); });
  }
  if (candidates.size() == 1) return *candidates.front();
  throw Failure(fmt::format("'{}' could be {} or {}; say which", what, candidates[0]->path(),
                            candidates[1]->path()));
}

std::span<const Ref<Component>> components_named(std::string_view type) {
  const ComponentKind* kind = find_component_kind(type);
  if (!kind) return {};
  return components_that(kind->is_instance);
}

Object& owner_of(std::string_view type) {
  Objects owners;
  for (const Ref<Component>& component : components_named(type)) {
    if (component) owners.push_back(&component->object());
  }
  owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
  if (owners.empty()) throw Failure(fmt::format("nothing in the scene has a {}", type));
  return the_one_meant(owners, type);
}

// These words are tried before component names; an empty result tells read_field() to take the
// word as a component.
std::optional<std::string> own_field(const Object& object, std::string_view name) {
  if (name == "active") return Codec<bool>::print(object.is_active());
  if (name == "shown") return Codec<bool>::print(object.is_shown());
  if (name == "touchable") return Codec<bool>::print(aim_at(object).point.has_value());
  if (name == "position") return Codec<vec3>::print(object.position);
  if (name == "rotation") return Codec<vec3>::print(object.euler());
  if (name == "scale") return Codec<vec3>::print(object.scale);
  return {};
}

std::string component_field(const Object& object, std::string_view type, std::string_view name) {
  Component* component = component_named(object, type);
  if (!component) throw Failure(fmt::format("{} has no {}", object.path(), type));
  const Fields fields = Fields::of(*component);
  if (name.empty()) return fields.print();
  if (const Field* field = fields.find(name)) return field->print();
  throw Failure(fmt::format("{} lists no field '{}' in its describe()", type, name));
}

std::string member_of(const std::string& json, std::string_view members) {
  if (members.empty()) return json;
  // Members become a JSON pointer: "a.3" turns into "/a/3", where a number indexes an array. A
  // missing key, a bad index and a step into a plain value all end in the catch below.
  std::string pointer = fmt::format("/{}", members);
  std::ranges::replace(pointer, '.', '/');
  try {
    return Json::parse(json).at(Json::json_pointer(pointer)).dump();
  } catch (const Json::exception&) {
    throw Failure(fmt::format("{} has no member '{}'", json, members));
  }
}

// One float is enough for the tolerance to apply, so 2 matches 2.00005, while two integers must be
// equal. Arrays are compared element by element and must have the same length; objects go through
// ==, with no tolerance inside.
bool is_close(const Json& a, const Json& b) {
  if (a.is_number_float() || b.is_number_float()) {
    return a.is_number() && b.is_number() &&
           std::abs(a.get<double>() - b.get<double>()) <= kTolerance;
  }
  return a.is_array() && b.is_array() ? std::ranges::equal(a, b, is_close) : a == b;
}

}  // namespace

Object& find_object(std::string_view path) {
  Objects places{nullptr};
  for (std::string_view rest = path; !rest.empty();) {
    const std::string_view step = take_until(rest, '/');
    if (step.empty()) continue;
    Objects next = step_from_all(places, step);
    // Just the first name gets this second chance, and only if no root bears it. A leading slash
    // rules it out: "/Door" must be a root, "Door" may lie anywhere.
    if (!places.front() && !path.starts_with('/') && !step.starts_with('~')) {
      if (next.empty()) next = step_from(nullptr, fmt::format("~{}", step));
    }
    if (next.empty()) {
      throw Failure(fmt::format("there is no '{}' in {}", step,
                                places.front() ? places.front()->path() : "the scene"));
    }
    places = std::move(next);
  }
  // An empty path, "/" or "." never leaves the null place above the roots.
  if (!places.front()) throw Failure(fmt::format("'{}' does not lead to an object", path));
  return the_one_meant(places, path);
}

Component* find_shown(std::string_view type) {
  for (const Ref<Component>& component : components_named(type)) {
    if (component && component->object().is_shown()) return component.get();
  }
  return nullptr;
}

std::string read_field(std::string_view address) {
  if (address == "scene") return json_string(stage().scene_name());
  if (address.starts_with(kHeld)) return Codec<bool>::print(is_held(address.substr(kHeld.size())));

  const bool has_path = address.find(':') != address.npos;
  const std::string_view path = has_path ? take_until(address, ':') : "";
  const std::string_view type = take_until(address, '.');
  const Object& object = has_path ? find_object(path) : owner_of(type);
  // For "PATH:position.1" the type is "position" and the address has shrunk to "1", which
  // member_of() looks up in the printed value.
  if (const auto own = own_field(object, type)) return member_of(*own, address);
  const std::string_view name = take_until(address, '.');
  return member_of(component_field(object, type, name), address);
}

bool matches(const std::string& json, const std::string& expected) {
  const Json value = Json::parse(json, nullptr, false);
  // A text matches without its quotes, so the string "12" and the number 12 both match 12. An
  // expectation that is not JSON can match in this way only.
  if (value.is_string() && value.get<std::string>() == expected) return true;
  const Json wanted = Json::parse(expected, nullptr, false);
  return !wanted.is_discarded() && is_close(value, wanted);
}

}  // namespace playtest
