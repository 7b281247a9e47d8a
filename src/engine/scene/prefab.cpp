/*
 * Rewrites node trees in place of building objects: fill_in settles the parameter values and has
 * substitute put them into the text, while lay_over merges one description into another and
 * descendant finds the part to change. Failures are raised on the node at fault.
 */
#include "engine/scene/prefab.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

Node substitute_text(const Node& node, const Node& values) {
  const std::string& text = node.text();
  std::string result;
  std::size_t copied = 0;
  for (std::size_t at = text.find('$'); at != text.npos; at = text.find('$', at + 1)) {
    // At the end of the text this reads the null that std::string keeps there, which also ends the
    // scan for the name below.
    const bool in_brackets = text[at + 1] == '(';
    const std::size_t begin = at + 1 + in_brackets;
    std::size_t end = begin;
    while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_') ++end;
    const Node* value = values.find(std::string_view(text).substr(begin, end - begin));
    // The test also steps over the closing bracket. An unknown name leaves `copied` alone, so its
    // text goes out unchanged with the next piece.
    if (!value || (in_brackets && text[end++] != ')')) continue;
    // A text that is one reference and nothing else becomes the value itself, which may be a list
    // or a map. Otherwise text is spliced: with n = 5, "a$(n)b" becomes "a5b".
    if (at == 0 && end == text.size()) return *value;
    result += text.substr(copied, at - copied) + value->text();
    copied = end;
  }
  return {result + text.substr(copied), node.where()};
}

bool is_named(const Node& object, std::string_view name) {
  const Node* own = object.find("name");
  return own && own->text() == name;
}

void merge(Node& lower, Node upper) {
  // Only two maps are merged; a list replaces the whole list below it.
  if (!lower.is_map() || !upper.is_map()) {
    lower = std::move(upper);
    return;
  }
  for (Entry& entry : upper.entries()) {
    if (Node* below = lower.find(entry.key.text())) {
      merge(*below, std::move(entry.value));
    } else {
      lower.entries().push_back(std::move(entry));
    }
  }
}

Node* find_child(Node& object, std::string_view name, bool at_any_depth) {
  Node* children = object.find("children");
  if (!children) return nullptr;
  for (Node& child : children->items()) {
    if (is_named(child, name)) return &child;
    // Depth first: everything below one child is searched before its next sibling, and the first
    // match wins.
    if (Node* deeper = at_any_depth ? find_child(child, name, true) : nullptr) return deeper;
  }
  return nullptr;
}

}  // namespace

Node substitute(Node node, const Node& values) {
  if (node.is_text()) return substitute_text(node, values);
  if (node.is_list()) {
    for (Node& item : node.items()) item = substitute(std::move(item), values);
  } else if (node.is_map()) {
    for (auto& [key, value] : node.entries()) {
      key = {substitute_text(key, values).text(), key.where()};
      value = substitute(std::move(value), values);
    }
  }
  return node;
}

Node fill_in(Node prefab, const Node& given, const Node& offered, const Node& asker) {
  Node values = prefab.take("parameters");
  for (const auto& [key, value] : given.entries()) {
    if (values.find(key.text())) continue;
    key.fail(fmt::format("{} has no parameter '{}'", asker.text(), key.text()));
  }
  for (auto& [key, value] : values.entries()) {
    if (const Node* other = given.find(key.text())) {
      value = *other;
    } else if (const Node* offer = offered.find(key.text())) {
      // A null default marks a parameter that must be given or offered.
      value = *offer;
    } else if (value.is_null()) {
      asker.fail(fmt::format("{} needs 'with: {{{}: ...}}'", asker.text(), key.text()));
    }
  }
  return values.entries().empty() ? prefab : substitute(std::move(prefab), values);
}

void lay_over(Node& object, Node upper) {
  // The children come out before the merge, which would replace the whole list instead of matching
  // them by name.
  Node children = upper.take("children");
  std::vector<Node> added;
  for (Node& child : children.items()) {
    const Node* name = child.find("name");
    // The search covers only what the object already has, so two new children of one name are both
    // added.
    if (Node* namesake = name ? find_child(object, name->text(), false) : nullptr) {
      lay_over(*namesake, std::move(child));
    } else {
      added.push_back(std::move(child));
    }
  }
  // With nothing left to say about the object itself, a merge would overwrite it with null.
  if (!upper.is_null()) merge(object, std::move(upper));
  if (added.empty()) return;

  Node all = object.take("children");
  std::ranges::move(added, std::back_inserter(all.items()));
  object.set("children", std::move(all));
}

Node& descendant(Node& object, const Node& path) {
  Node* found = &object;
  for (std::string_view rest = path.text(); !rest.empty();) {
    const std::string_view step = rest.substr(0, rest.find('/'));
    // The last step has no slash after it, so the removal is cut to what is left.
    rest.remove_prefix(std::min(step.size() + 1, rest.size()));
    const bool at_any_depth = step.starts_with('~');
    found = find_child(*found, step.substr(at_any_depth), at_any_depth);
    if (!found) path.fail(fmt::format("there is no '{}' to change", step));
  }
  return *found;
}

}  // namespace engine
