// The names that scene files may use. A component's source file ends with
//
//     REGISTER_COMPONENT(Lamp);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Resources;

struct ComponentKind {
  std::unique_ptr<Component> (*make)();
  bool (*is_instance)(const Component&);  ///< True for its subclasses too.
};

/// The result only serves to run this before main().
bool register_component(std::string_view name, ComponentKind kind);
const ComponentKind* find_component_kind(std::string_view name);

template <class T>
bool register_component(std::string_view name) {
  return register_component(
      name, {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
             [](const Component& any) { return dynamic_cast<const T*>(&any) != nullptr; }});
}

#define REGISTER_COMPONENT(Type)                             \
  [[maybe_unused]] static const bool k##Type##IsRegistered = \
      ::engine::register_component<Type>(#Type)

/// Turns the value of an object's key, such as `model: Models/key`, into the description that the
/// object starts from. It runs on the loading thread, and throws SceneError.
using ObjectSource = std::function<Node(const Node& value, const Resources& resources)>;

bool register_object_source(std::string_view key, ObjectSource source);
const ObjectSource* find_object_source(std::string_view key);

}  // namespace engine
