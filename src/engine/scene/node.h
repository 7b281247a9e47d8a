// A piece of a scene file: a text, a list or a map that remembers where it was written.
//
// Every accessor that finds something other than it expects throws a SceneError that names the
// file and the line, so code that reads nodes needs no checks of its own.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Location {
  std::shared_ptr<const std::string> file;
  int line = 0;

  std::string to_string() const;
};

class SceneError : public std::runtime_error {
 public:
  SceneError(const Location& where, std::string_view what);
};

struct Entry;

class Node {
 public:
  enum class Kind { Null, Text, List, Map };

  Node() = default;
  Node(Kind kind, Location where);
  Node(std::string text, Location where);

  Kind kind() const { return kind_; }
  bool is_null() const { return kind_ == Kind::Null; }
  bool is_text() const { return kind_ == Kind::Text; }
  bool is_list() const { return kind_ == Kind::List; }
  bool is_map() const { return kind_ == Kind::Map; }
  const Location& where() const { return where_; }

  const std::string& text() const;
  bool flag() const;
  int integer() const;
  float number() const;

  /// Null reads as an empty list and as an empty map.
  const std::vector<Node>& items() const;
  const std::vector<Entry>& entries() const;
  std::vector<Node>& items();
  std::vector<Entry>& entries();

  const Node* find(std::string_view key) const;
  Node* find(std::string_view key);
  const Node& at(std::string_view key) const;
  /// Adds the key or replaces its value.
  Node& set(std::string key, Node value);
  /// Removes the key and returns its value; null if there is none.
  Node take(std::string_view key);

  [[noreturn]] void fail(std::string_view what) const;

 private:
  void expect(Kind kind, std::string_view name) const;

  Kind kind_ = Kind::Null;
  Location where_;
  std::string text_;
  std::vector<Node> items_;
  std::vector<Entry> entries_;
};

struct Entry {
  Node key;  ///< A text.
  Node value;
};

/// Throws SceneError if `text` is not YAML.
Node parse_yaml(const std::string& text, std::string file_name);

}  // namespace engine
