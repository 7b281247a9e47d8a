// Builds nodes straight from the YAML parser's events.
#include <fmt/core.h>
#include <yaml.h>

#include <algorithm>
#include <map>

#include "engine/scene/node.h"

namespace engine {
namespace {

// The outermost node has depth 0, so 200 levels are accepted and the next is refused. The bound
// keeps the recursion in `node` from exhausting the call stack.
constexpr int kDeepest = 200;

// Recursive descent over a single current event. `node` expects `event_` to be the first event of
// its node and leaves it on the last, so callers advance once between nodes. `list` and `map` rely
// on this to see their end event.
class Parser {
 public:
  Parser(const std::string& text, std::string file)
      : text_(text), file_(std::make_shared<std::string>(std::move(file))) {
    yaml_parser_initialize(&parser_);
    // The parser reads the text where it lies, and `text_` is a view of it too, so the caller's
    // string must outlive this object.
    yaml_parser_set_input_string(&parser_, reinterpret_cast<const yaml_char_t*>(text.data()),
                                 text.size());
  }
  Parser(const Parser&) = delete;
  ~Parser() {
    yaml_event_delete(&event_);
    yaml_parser_delete(&parser_);
  }

  Node first_document() {
    advance();
    // The first event opens the stream. If no document follows, as in an empty file, the result is
    // an empty node.
    if (advance() != YAML_DOCUMENT_START_EVENT) return {};
    advance();
    Node document = node(0);
    advance();  // Whatever trails it is a mistake, and shows itself here.
    advance();
    return document;
  }

 private:
  yaml_event_type_t advance() {
    // Frees the strings of the previous event, which the next parse would overwrite. Pointers into
    // `event_` die here, so anything needed later is copied out beforehand.
    yaml_event_delete(&event_);
    if (!yaml_parser_parse(&parser_, &event_)) fail();
    return event_.type;
  }

  [[noreturn]] void fail() const {
    // A faulty character is known by its offset only, and the end lies beyond the last line.
    const auto line_at = [&](std::size_t offset) -> std::size_t {
      return std::ranges::count(text_.substr(0, offset), '\n');
    };
    const std::size_t line = parser_.error == YAML_READER_ERROR
                                 ? line_at(parser_.problem_offset)
                                 : std::min(parser_.problem_mark.line, line_at(text_.size() - 1));
    std::string what = parser_.problem ? parser_.problem : "out of memory";
    if (parser_.context) {
      what += fmt::format(" {} from line {}", parser_.context, parser_.context_mark.line + 1);
    }
    throw SceneError({file_, static_cast<int>(line) + 1}, what);
  }

  Location here() const { return {file_, static_cast<int>(event_.start_mark.line) + 1}; }

  /// The one that the current event begins.
  Node node(int depth) {
    if (depth == kDeepest) throw SceneError(here(), "this is nested too deeply");
    // Read before the children, whose events replace this one.
    const std::string anchor = anchor_here();
    if (event_.type == YAML_ALIAS_EVENT) {
      if (anchored_.contains(anchor)) return anchored_.at(anchor);
      throw SceneError(here(), fmt::format("'&{}' is not defined yet, or contains itself", anchor));
    }
    Node made = event_.type == YAML_SCALAR_EVENT           ? scalar()
                : event_.type == YAML_SEQUENCE_START_EVENT ? list(depth)
                                                           : map(depth);
    // Stored only when the node is complete, so an alias inside it does not find it and is
    // reported. An anchor defined again replaces the earlier one for later aliases.
    if (!anchor.empty()) anchored_[anchor] = made;
    return made;
  }

  std::string anchor_here() const {
    const auto& data = event_.data;
    const yaml_char_t* name = event_.type == YAML_ALIAS_EVENT    ? data.alias.anchor
                              : event_.type == YAML_SCALAR_EVENT ? data.scalar.anchor
                              : event_.type == YAML_SEQUENCE_START_EVENT
                                  ? data.sequence_start.anchor
                                  : data.mapping_start.anchor;
    return name ? reinterpret_cast<const char*>(name) : "";
  }

  Node scalar() const {
    const auto& scalar = event_.data.scalar;
    std::string text(reinterpret_cast<const char*>(scalar.value), scalar.length);
    // Quoting makes the difference: a plain null or ~ is a null, while "null" or "" in quotes
    // stays text.
    const bool is_null =
        scalar.style == YAML_PLAIN_SCALAR_STYLE && (text.empty() || text == "~" || text == "null");
    return is_null ? Node(Node::Kind::Null, here()) : Node(std::move(text), here());
  }

  Node list(int depth) {
    Node list(Node::Kind::List, here());
    while (advance() != YAML_SEQUENCE_END_EVENT) list.items().push_back(node(depth + 1));
    return list;
  }

  Node map(int depth) {
    Node map(Node::Kind::Map, here());
    while (advance() != YAML_MAPPING_END_EVENT) {
      Node key = node(depth + 1);
      if (map.find(key.text())) key.fail(fmt::format("'{}' is set twice", key.text()));
      // Moves from the key's last event to the first of its value. The duplicate check comes
      // before this, so a repeated key fails before its value is read.
      advance();
      map.entries().push_back({std::move(key), node(depth + 1)});
    }
    return map;
  }

  std::string_view text_;
  std::shared_ptr<const std::string> file_;
  yaml_parser_t parser_{};
  yaml_event_t event_{};
  std::map<std::string, Node> anchored_;
};

}  // namespace

Node parse_yaml(const std::string& text, std::string file_name) {
  return Parser(text, std::move(file_name)).first_document();
}

}  // namespace engine
