// How each type of field is read from a scene file and printed as JSON.
//
// A new type takes part by specialising Codec with `read(node, value, context)` and
// `print(value)`, or, if it is a plain record, by having a `describe(Fields&)` of its own.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/faults.h"
#include "engine/scene/paths.h"

namespace engine {

class Problems;
class Resources;

/// What reading a value may need to know. Every object and component of the scene exists by now,
/// though their own fields may still be unread. Each operation throws SceneError.
struct ReadContext {
  Object& owner;  ///< The object whose component is being read.
  Roots roots;
  const Resources& resources;
  Problems& problems;

  Object& object_at(std::string_view path, const Node& where) const;

  /// The component and the rest of "PATH:Component.rest". Without "PATH:", the nearest one.
  std::pair<Component*, std::string> member_at(std::string_view address, const Node& where) const;

  /// The node's text, once it is certain that this name with `extension` ships.
  const std::string& resource(const Node& name, std::string_view extension) const;
};

template <class T>
struct Codec;

template <class T>
T read_as(const Node& node, const ReadContext& context) {
  T value{};
  Codec<T>::read(node, value, context);
  return value;
}

std::string json_string(std::string_view text);
std::string json_list(const std::vector<std::string>& values);
std::string json_object(const std::vector<std::pair<std::string, std::string>>& members);

#define DECLARE_CODEC(Type)                                                      \
  template <>                                                                    \
  struct Codec<Type> {                                                           \
    static void read(const Node& node, Type& value, const ReadContext& context); \
    static std::string print(const Type& value);                                 \
  }

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(float);
DECLARE_CODEC(std::string);
DECLARE_CODEC(vec2);  // One number stands for all.
DECLARE_CODEC(vec3);  // The same; two numbers leave z as it is.
DECLARE_CODEC(vec4);  // The same, or a colour: "#rrggbb", "#rrggbbaa".
DECLARE_CODEC(Node);  // Kept as it was written.
DECLARE_CODEC(Ref<Object>);

/// The index of the node's text among `names`; the error lists them.
int read_choice(const Node& node, std::span<const std::string_view> names);

template <class Enum>
requires std::is_enum_v<Enum>
struct Codec<Enum> {
  static void read(const Node& node, Enum& value, const ReadContext&) {
    value = static_cast<Enum>(read_choice(node, detail::kMemberNames<Enum>));
  }
  static std::string print(Enum value) { return json_string(enum_name(value)); }
};

template <class T>
struct Codec<Ref<T>> {
  static void read(const Node& node, Ref<T>& value, const ReadContext& context) {
    const auto object = read_as<Ref<Object>>(node, context);
    value = object ? object->template get<T>() : nullptr;
    if (object && !value) node.fail(object->path() + " has no " + type_name(typeid(T)));
  }
  static std::string print(const Ref<T>& value) {
    return value ? json_string(value->object().path()) : "null";
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void read(const Node& node, std::optional<T>& value, const ReadContext& context) {
    value = node.is_null() ? std::nullopt : std::optional(read_as<T>(node, context));
  }
  static std::string print(const std::optional<T>& value) {
    return value ? Codec<T>::print(*value) : "null";
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void read(const Node& node, std::vector<T>& values, const ReadContext& context) {
    values.clear();
    for (const Node& item : node.items()) values.push_back(read_as<T>(item, context));
  }
  static std::string print(const std::vector<T>& values) {
    std::vector<std::string> printed;
    printed.reserve(values.size());
    for (const T& value : values) printed.push_back(Codec<T>::print(value));
    return json_list(printed);
  }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
  using Map = std::map<std::string, T, Order>;

  static void read(const Node& node, Map& values, const ReadContext& context) {
    values.clear();
    for (const auto& [key, value] : node.entries()) values[key.text()] = read_as<T>(value, context);
  }
  static std::string print(const Map& values) {
    std::vector<std::pair<std::string, std::string>> printed;
    for (const auto& [key, value] : values) printed.emplace_back(key, Codec<T>::print(value));
    return json_object(printed);
  }
};

}  // namespace engine
