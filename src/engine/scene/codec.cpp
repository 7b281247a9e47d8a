/*
 * Converts between the nodes of a scene file and typed values, and resolves the addresses in them
 * to objects and components. Reading reports bad input through fail() on the node concerned, so
 * that the error belongs to a place in the file; printing gives JSON text. The vector codecs share
 * read_numbers() and print_numbers(), and the string helpers below serve the other printers.
 */
#include "engine/scene/codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/scene/registry.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

/// Reads at least `fewest` of the vector's numbers, or one that stands for all.
template <int Length>
void read_numbers(const Node& node, glm::vec<Length, float>& vector, int fewest) {
  if (node.is_text()) {
    vector = glm::vec<Length, float>(node.number());
    return;
  }
  const auto count = std::ssize(node.items());
  // A list may be shorter than the vector if fewest allows it. The components it does not name
  // keep the value they had before reading.
  if (count < fewest || count > Length) node.fail(fmt::format("expected {} numbers", Length));
  for (int i = 0; i < count; ++i) vector[i] = node.items()[i].number();
}

template <int Length>
std::string print_numbers(const glm::vec<Length, float>& vector) {
  return fmt::format("[{}]", fmt::join(&vector.x, &vector.x + Length, ","));
}

Color read_hex_color(const Node& node) {
  // The caller has seen the leading '#', which is cut off here. Seven characters mean that no
  // alpha is given, so "ff" makes the colour opaque.
  const std::string digits = node.text().substr(1) + (node.text().size() == 7 ? "ff" : "");
  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  // Parsing must reach the end, or a stray letter after some good digits would pass as a shorter
  // number.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    node.fail(fmt::format(R"('{}' is not a colour like "#rrggbb" or "#rrggbbaa")", node.text()));
  }
  // The shift binds tighter than the mask. "#ff8000" becomes ff8000ff, which splits into 255, 128,
  // 0 and 255 before the division brings them to the range from 0 to 1.
  return Color(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff) / 255.0F;
}

}  // namespace

Object& ReadContext::object_at(std::string_view path, const Node& where) const {
  try {
    // follow_path() knows only the path, so its error is raised again on the node that held it.
    return follow_path(roots, &owner, path);
  } catch (const std::invalid_argument& error) {
    where.fail(error.what());
  }
}

std::pair<Component*, std::string> ReadContext::member_at(std::string_view address,
                                                          const Node& where) const {
  // Without a colon, colon is npos, and npos + 1 wraps round to 0, so the same arithmetic then
  // starts at the front. In "A/B:Button.Press" colon is 3 and dot is 10, which leaves six
  // characters, "Button". Dots in the path do no harm, as the search starts after the colon.
  const std::size_t colon = address.rfind(':');
  const std::size_t dot = address.find('.', colon + 1);
  if (dot == address.npos) where.fail(fmt::format("'{}' is not PATH:Component.name", address));
  const std::string_view type = address.substr(colon + 1, dot - colon - 1);
  if (!find_component_kind(type)) where.fail(fmt::format("no component is called '{}'", type));

  const auto has_it = [&](const Object& object) { return component_named(object, type); };
  // A path names the holder outright. Without one the owner itself comes first, and only if it
  // lacks the component are the nearest holders looked up, where more than one is an error and not
  // a silent choice.
  std::vector<Object*> holders{&owner};
  if (colon != address.npos) {
    holders = {&object_at(address.substr(0, colon), where)};
  } else if (!has_it(owner)) {
    holders = find_nearest(roots, &owner, has_it);
  }
  if (holders.empty()) where.fail(fmt::format("the scene has no {}", type));
  if (holders.size() > 1) where.fail(fmt::format("more than one {} is near; give a path", type));
  Component* component = has_it(*holders.front());
  // This can only happen with an explicit path, since the other two ways pick objects that have
  // the component.
  if (!component) where.fail(fmt::format("{} has no {}", holders.front()->path(), type));
  return {component, std::string(address.substr(dot + 1))};
}

// Looks for the file with its extension but returns the name without it, as the scene file has it.
const std::string& ReadContext::resource(const Node& name, std::string_view extension) const {
  const std::string file = name.text() + std::string(extension);
  if (!resources.has(file)) name.fail(fmt::format("there is no {} among the resources", file));
  return name.text();
}

std::string json_string(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\' || c == '\n') {
      json += {'\\', c == '\n' ? 'n' : c};
    } else if (static_cast<unsigned char>(c) < ' ') {
      json += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      json += c;
    }
  }
  return json + '"';
}

std::string json_list(const std::vector<std::string>& values) {
  return fmt::format("[{}]", fmt::join(values, ","));
}

// The keys are escaped here, but the values must already be JSON, so nested lists and objects go
// in as they are.
std::string json_object(const std::vector<std::pair<std::string, std::string>>& members) {
  std::vector<std::string> pairs;
  pairs.reserve(members.size());
  for (const auto& [key, value] : members) pairs.push_back(json_string(key) + ":" + value);
  return fmt::format("{{{}}}", fmt::join(pairs, ","));
}

int read_choice(const Node& node, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, node.text());
  // The position in names is the value. An empty name marks a number that cannot be chosen: with
  // "a", "" and "c", the text "c" gives 2, and an empty text is refused instead of giving 1.
  if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
  std::vector<std::string_view> choices(names.begin(), names.end());
  std::erase(choices, "");
  node.fail(fmt::format("'{}' is not one of: {}", node.text(), fmt::join(choices, ", ")));
}

void Codec<bool>::read(const Node& node, bool& value, const ReadContext&) { value = node.flag(); }
std::string Codec<bool>::print(const bool& value) { return fmt::to_string(value); }

void Codec<int>::read(const Node& node, int& value, const ReadContext&) { value = node.integer(); }
std::string Codec<int>::print(const int& value) { return fmt::to_string(value); }

void Codec<float>::read(const Node& node, float& value, const ReadContext&) {
  value = node.number();
}
std::string Codec<float>::print(const float& value) { return fmt::to_string(value); }

void Codec<std::string>::read(const Node& node, std::string& value, const ReadContext&) {
  value = node.is_null() ? "" : node.text();
}
std::string Codec<std::string>::print(const std::string& value) { return json_string(value); }

void Codec<vec2>::read(const Node& node, vec2& value, const ReadContext&) {
  read_numbers(node, value, 2);
}
std::string Codec<vec2>::print(const vec2& value) { return print_numbers(value); }

// Two numbers are enough, which sets x and y and leaves z alone.
void Codec<vec3>::read(const Node& node, vec3& value, const ReadContext&) {
  read_numbers(node, value, 2);
}
std::string Codec<vec3>::print(const vec3& value) { return print_numbers(value); }

void Codec<vec4>::read(const Node& node, vec4& value, const ReadContext&) {
  // The '#' must be tested first, because read_numbers() would take any text for a single number.
  if (node.is_text() && node.text().starts_with('#')) {
    value = read_hex_color(node);
  } else {
    read_numbers(node, value, 4);
  }
}
std::string Codec<vec4>::print(const vec4& value) { return print_numbers(value); }

void Codec<Node>::read(const Node& node, Node& value, const ReadContext&) { value = node; }
std::string Codec<Node>::print(const Node& value) { return json_string(value.where().to_string()); }

void Codec<Ref<Object>>::read(const Node& node, Ref<Object>& value, const ReadContext& context) {
  value = node.is_null() ? nullptr : &context.object_at(node.text(), node);
}
std::string Codec<Ref<Object>>::print(const Ref<Object>& value) {
  // The null has no quotes, so that it reads back as no object and not as a path.
  return value ? json_string(value->path()) : "null";
}

}  // namespace engine
