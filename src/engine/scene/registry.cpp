/*
 * Both registries are thin wrappers around one sorted map for each type of value.
 */
#include "engine/scene/registry.h"

#include <map>

namespace engine {
namespace {

template <class Value>
auto& table() {
  // Created at first use, so static initialisers in other source files can register names in
  // whatever order they run.
  static std::map<std::string, Value, std::less<>> entries;
  return entries;
}

template <class Value>
const Value* look_up(std::string_view name) {
  const auto found = table<Value>().find(name);
  return found == table<Value>().end() ? nullptr : &found->second;
}

}  // namespace

bool register_component(std::string_view name, ComponentKind kind) {
  if (table<ComponentKind>().emplace(name, kind).second) return true;
  throw std::logic_error("two components are called " + std::string(name));
}

const ComponentKind* find_component_kind(std::string_view name) {
  return look_up<ComponentKind>(name);
}

// A second source for a key is ignored and gives false, whereas a repeated component name throws.
bool register_object_source(std::string_view key, ObjectSource source) {
  return table<ObjectSource>().emplace(key, std::move(source)).second;
}

const ObjectSource* find_object_source(std::string_view key) { return look_up<ObjectSource>(key); }

}  // namespace engine
