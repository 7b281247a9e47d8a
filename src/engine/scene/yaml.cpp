// Builds nodes straight from the YAML parser's events, which skips its own, slower, tree.
#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

#include "engine/scene/node.h"

namespace engine {
namespace {

class NodeBuilder : public YAML::EventHandler {
 public:
  explicit NodeBuilder(std::string file) : file_(std::make_shared<std::string>(std::move(file))) {}

  Node take_document() { return std::move(document_); }
  Location locate(const YAML::Mark& mark) const { return {file_, mark.line + 1}; }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    add({Node::Kind::Null, locate(mark)}, anchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                const std::string& text) override {
    add({text, locate(mark)}, anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    if (!anchored_.contains(anchor)) throw SceneError(locate(mark), "this alias contains itself");
    add(anchored_.at(anchor), YAML::NullAnchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({{Node::Kind::List, locate(mark)}, anchor, {}});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({{Node::Kind::Map, locate(mark)}, anchor, {}});
  }
  void OnSequenceEnd() override { close(); }
  void OnMapEnd() override { close(); }

 private:
  struct Open {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key;  ///< In a map: the key whose value comes next.
  };

  void close() {
    Open closed = std::move(open_.back());
    open_.pop_back();
    add(std::move(closed.node), closed.anchor);
  }

  void add(Node node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchored_[anchor] = node;
    if (open_.empty()) {
      document_ = std::move(node);
    } else if (Open& parent = open_.back(); parent.node.is_list()) {
      parent.node.items().push_back(std::move(node));
    } else if (parent.key) {
      parent.node.entries().push_back({std::move(*parent.key), std::move(node)});
      parent.key.reset();
    } else {
      if (parent.node.find(node.text())) node.fail(fmt::format("'{}' is set twice", node.text()));
      parent.key = std::move(node);
    }
  }

  std::shared_ptr<const std::string> file_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, Node> anchored_;
  Node document_;
};

}  // namespace

Node parse_yaml(const std::string& text, std::string file_name) {
  NodeBuilder builder(std::move(file_name));
  try {
    std::istringstream stream(text);
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    throw SceneError(builder.locate(error.mark), error.msg);
  }
  return builder.take_document();
}

}  // namespace engine
