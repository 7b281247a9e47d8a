/*
 * Checks and converts the parts of a scene file as they are read, and edits maps in place. The
 * accessors go through text() or expect(), and a mismatch ends in fail(), which adds the node's
 * own location to the error. Maps are vectors of entries searched from the front, so they keep
 * their order and a lookup gives the first match.
 */
#include "engine/scene/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

template <class Number>
Number parse_number(const Node& node, std::string_view description) {
  const std::string& text = node.text();
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "12px" stops at the p and fails, as does "3.5" for an int.
  // The finite check is for floats, where from_chars accepts "inf" and "nan".
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    node.fail(fmt::format("'{}' is not {}", text, description));
  }
  return value;
}

}  // namespace

std::string Location::to_string() const {
  return file ? fmt::format("{}:{}", *file, line) : "(no file)";
}

SceneError::SceneError(const Location& where, std::string_view what)
    : std::runtime_error(fmt::format("{}: {}", where.to_string(), what)) {}

Node::Node(Kind kind, Location where) : kind_(kind), where_(std::move(where)) {}

Node::Node(std::string text, Location where)
    : kind_(Kind::Text), where_(std::move(where)), text_(std::move(text)) {}

const std::string& Node::text() const {
  if (!is_text()) fail("expected a single value here");
  return text_;
}

bool Node::flag() const {
  if (text() != "true" && text_ != "false") fail(fmt::format("'{}' is not true or false", text_));
  return text_ == "true";
}

int Node::integer() const { return parse_number<int>(*this, "a whole number"); }

float Node::number() const { return parse_number<float>(*this, "a number"); }

const std::vector<Node>& Node::items() const {
  expect(Kind::List, "a list");
  return items_;
}

const std::vector<Entry>& Node::entries() const {
  expect(Kind::Map, "keys with values");
  return entries_;
}

std::vector<Node>& Node::items() {
  expect(Kind::List, "a list");
  // A null node becomes a list for good, even if the caller adds nothing to it.
  kind_ = Kind::List;
  return items_;
}

std::vector<Entry>& Node::entries() {
  expect(Kind::Map, "keys with values");
  kind_ = Kind::Map;
  return entries_;
}

const Node* Node::find(std::string_view key) const {
  for (const Entry& entry : entries()) {
    // Compares text_ directly, so a key that is not a text does not throw here.
    if (entry.key.text_ == key) return &entry.value;
  }
  return nullptr;
}

// as_const selects the const overload; without it this function would call itself forever.
Node* Node::find(std::string_view key) { return const_cast<Node*>(std::as_const(*this).find(key)); }

const Node& Node::at(std::string_view key) const {
  const Node* value = find(key);
  if (!value) fail(fmt::format("'{}' is missing", key));
  return *value;
}

Node& Node::set(std::string key, Node value) {
  // The entry keeps its place and its key's location; only the value is replaced.
  if (Node* existing = find(key)) return *existing = std::move(value);
  // The location has to be copied from the value before the next line moves it away.
  Node name(std::move(key), value.where());
  entries().push_back({std::move(name), std::move(value)});
  // Good until another entry is added or removed, which may move the entries.
  return entries_.back().value;
}

Node Node::take(std::string_view key) {
  Node* found = find(key);
  // The null result carries this map's location, so a later complaint about it still names a line.
  if (!found) return {Kind::Null, where_};
  // Moved out first, because the erase destroys the entry. The erase drops every entry with this
  // key, while the value returned is the first one's.
  Node value = std::move(*found);
  std::erase_if(entries_, [&](const Entry& entry) { return entry.key.text_ == key; });
  return value;
}

void Node::fail(std::string_view what) const { throw SceneError(where_, what); }

void Node::expect(Kind kind, std::string_view name) const {
  if (kind_ != kind && !is_null()) fail(fmt::format("expected {} here", name));
}

}  // namespace engine
