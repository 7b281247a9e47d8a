// Finding the objects and fields of the running game by the names that a script gives them.
//
// Whatever cannot be found throws a Failure that says where the search went astray.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace playtest {

/// A command that did not hold.
struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A path as in a scene file, from above the roots. A first name that is no root is looked for
/// anywhere, like "~name". Where several objects fit, the one that is shown is meant.
engine::Object& find_object(std::string_view path);

/// The first component of that class on a shown object; null if there is none.
engine::Component* find_shown(std::string_view type);

/// As one line of JSON. The address is "Component.field", "PATH:Component.field", "PATH:active"
/// (or shown, touchable, position, rotation, scale) or "scene"; ".member" and ".3" go on into the
/// value.
std::string read_field(std::string_view address);

/// Whether a field's JSON is what a script wrote: the same JSON, or a text without its quotes.
bool matches(const std::string& json, const std::string& expected);

}  // namespace playtest
