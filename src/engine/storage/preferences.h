// Settings and counters by key, in the data folder's "preferences.json": a service of the stage.
//
// Every change is written through. If that fails, the setter returns false, the value holds in
// memory and the next write tries again; but a change made in a group of the data folder that
// cannot be stored is undone with the group. A damaged file is set aside, and the store starts
// empty.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class DataFolder;

class Preferences {
 public:
  explicit Preferences(DataFolder& folder);

  bool has(std::string_view key) const { return values_.contains(key); }

  // A key that is absent or holds another kind of value reads as the fallback.

  int get_int(std::string_view key, int fallback = 0) const;
  /// A whole number serves too.
  float get_float(std::string_view key, float fallback = 0) const;
  std::string get_string(std::string_view key, std::string_view fallback = {}) const;

  bool set_int(std::string_view key, int value) { return set(key, value); }
  bool set_float(std::string_view key, float value) { return set(key, value); }
  bool set_string(std::string_view key, std::string value) { return set(key, std::move(value)); }

  /// All that `changes` sets reaches the file in one write, so a crash cannot part it.
  bool batch(const std::function<void()>& changes);

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  const T* find(std::string_view key) const;
  bool set(std::string_view key, Value value);
  bool flush();

  DataFolder& folder_;
  std::map<std::string, Value, std::less<>> values_;
  bool is_in_batch_ = false;
  bool is_unsaved_ = false;
};

}  // namespace engine
