/*
 * Makes class names readable and puts them into null-reference errors and the log lines of faults.
 */
#include "engine/scene/faults.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {

std::string type_name(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  if (name.ends_with('*')) name.pop_back();
  // Without a colon, npos + 1 wraps to 0 and the whole name stays; "engine::Lamp" becomes "Lamp".
  return name.substr(name.rfind(':') + 1);
}

void throw_null_reference(const std::type_info& pointer_type) {
  throw std::runtime_error(
      fmt::format("the {} that it needs is not set, or is gone", type_name(pointer_type)));
}

void log_current_fault(const Component* culprit) {
  try {
    // Rethrown to get at its text; an exception not derived from std::exception leaves this
    // function.
    throw;
  } catch (const std::exception& fault) {
    log_error("{}: {}", culprit ? culprit->label() : "a routine", fault.what());
  }
}

}  // namespace engine
