// How every outside service answers.
//
// An answer comes on the main thread at the beginning of a step, never inside the call that asked
// for it, and perhaps not at all. A service that works on another thread goes through the Mailbox.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace device {

template <class... Values>
using Answer = std::function<void(Values...)>;

/// What went wrong; none if nothing did.
using Error = std::optional<std::string>;

template <class T>
struct Result {
  T value{};  ///< Means nothing if there is an error.
  Error error;
};

}  // namespace device
