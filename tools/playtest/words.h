// The words of a script's line, and the variables in them. Mistakes throw a Failure.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

using Words = std::span<const std::string>;

/// Splits at spaces outside double quotes, which stay in the word. A word that begins with '#'
/// ends the line.
std::vector<std::string> split_words(std::string_view line);

std::string unquoted(std::string_view word);
double to_number(const std::string& word);

class Variables {
 public:
  void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
  const std::string& get(const std::string& name) const;

  /// Replaces "$name" by the value, and "$name[2]" by its third character.
  std::string expand(const std::string& word) const;
  /// The same, but once for each character of the first "$name" that has no index and is no path.
  std::vector<std::string> expand_each(const std::string& word) const;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace playtest
