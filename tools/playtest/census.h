// The objects of the running game by name, and its components by class, each in the order of the
// tree.
//
// A playtest asks after them in every step, and a walk through a whole episode costs many steps'
// time. So the census is taken once, and again when objects have appeared. Those that have been
// destroyed since read as null.
#pragma once

#include <span>
#include <string_view>

#include "engine/scene/component.h"

namespace playtest {

using ClassTest = bool (*)(const engine::Component&);

std::span<const engine::Ref<engine::Object>> objects_named(std::string_view name);
std::span<const engine::Ref<engine::Component>> components_that(ClassTest is_instance);

/// The first T on a shown object of which `holds` is true; null if there is none.
template <class T>
const T* shown(bool (*holds)(const T&) = [](const T&) { return true; }) {
  const ClassTest is_instance = [](const engine::Component& any) {
    return dynamic_cast<const T*>(&any) != nullptr;
  };
  for (const auto& component : components_that(is_instance)) {
    const auto* each = static_cast<const T*>(component.get());
    if (each && each->object().is_shown() && holds(*each)) return each;
  }
  return nullptr;
}

}  // namespace playtest
