// The names of an enumeration's members, taken from the compiler so that no list is kept twice.
//
// Scene files, saves and sound files all go by these names. It works for any `enum class` whose
// members lie between 0 and 63.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace detail {

// The signature ends in "Value = ns::Type::Member]", or in "Value = (ns::Type)7]" for a gap.
template <auto Value>
constexpr auto member_name() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(": )") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto kMemberNames = []<int... Values>(std::integer_sequence<int, Values...>) {
  return std::array{member_name<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, 64>());

}  // namespace detail

/// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view enum_name(Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < detail::kMemberNames<Enum>.size() ? detail::kMemberNames<Enum>[index] : "";
}

/// In the order of their values.
template <class Enum>
std::vector<Enum> enum_members() {
  std::vector<Enum> members;
  for (std::size_t i = 0; i < detail::kMemberNames<Enum>.size(); ++i) {
    if (!detail::kMemberNames<Enum>[i].empty()) members.push_back(static_cast<Enum>(i));
  }
  return members;
}

template <class Enum>
constexpr std::optional<Enum> enum_from_name(std::string_view name) {
  for (std::size_t i = 0; i < detail::kMemberNames<Enum>.size() && !name.empty(); ++i) {
    if (detail::kMemberNames<Enum>[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace engine
