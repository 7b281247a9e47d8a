/*
 * Binds operation names from a scene file to components once, at reading, and runs them later in
 * the order of the file. A wrong name or argument therefore fails while the scene is read and not
 * when the call is made.
 */
#include "engine/scene/call.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"

namespace engine {

void Call::operator()() const {
  for (const Binding& binding : bindings_) {
    try {
      // The target is a reference that may have become empty since reading. A fault in one binding
      // is logged and does not stop the rest.
      if (binding.target) binding.run(binding.argument);
    } catch (const std::exception&) {
      log_current_fault(binding.target.get());
    }
  }
}

void Codec<Call>::read(const Node& node, Call& call, const ReadContext& context) {
  call = {};
  for (const Node& item : node.is_text() ? std::vector{node} : node.items()) {
    auto [target, name] = context.member_at(item.text(), item);
    std::optional<int> argument;
    // For "Show(3)" open is 4 and the size 7, so one character from index 5 is the argument and
    // the name shrinks to "Show".
    if (const std::size_t open = name.find('('); open != name.npos && name.ends_with(')')) {
      argument = Node(name.substr(open + 1, name.size() - open - 2), item.where()).integer();
      name.resize(open);
    }

    const Fields fields = Fields::of(*target);
    const Operation* operation = fields.find_operation(name);
    if (!operation) item.fail(fmt::format("{} has no operation '{}'", target->label(), name));
    if (operation->takes_argument != argument.has_value()) {
      item.fail(fmt::format("'{}' takes {}", name, argument ? "no argument" : "a whole number"));
    }
    // Keeps the text as it was written, so print() need not rebuild it from the target.
    call.bindings_.push_back({target, operation->run, argument.value_or(0), item.text()});
  }
}

std::string Codec<Call>::print(const Call& call) {
  std::vector<std::string> texts;
  for (const Call::Binding& binding : call.bindings_) texts.push_back(json_string(binding.text));
  return json_list(texts);
}

}  // namespace engine
