// Settings and counters by key, in the data folder's "preferences.json": a service of the stage.
//
// Every change is written through. If that fails, the setter returns false, the value holds in
// memory and the next write tries again; but a change made in a group of the data folder that
// cannot be stored is undone with the group. A file that is not a JSON object is set aside, and the
// store starts empty. Within a sound file each key stands alone: one that holds another kind of
// value than it is read as is logged, reads as the fallback and is stored so from then on, and the
// file as it was is kept once as a damaged copy.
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
  static constexpr std::string_view kFile = "preferences.json";

  explicit Preferences(DataFolder& folder);

  bool has(std::string_view key) const { return values_.contains(key); }

  // A key that is absent reads as the fallback, and so does one that holds another kind of value,
  // which the fallback then replaces.

  int get_int(std::string_view key, int fallback = 0);
  /// A whole number serves too.
  float get_float(std::string_view key, float fallback = 0);
  std::string get_string(std::string_view key, std::string_view fallback = {});

  bool set_int(std::string_view key, int value) { return set(key, value); }
  bool set_float(std::string_view key, float value) { return set(key, value); }
  bool set_string(std::string_view key, std::string value) { return set(key, std::move(value)); }

  /// All that `changes` sets reaches the file in one write, so a crash cannot part it.
  bool batch(const std::function<void()>& changes);

 private:
  /// A value that none of the getters can take, such as true or a list, kept as its JSON text.
  struct Unreadable {
    std::string json;
    bool operator==(const Unreadable&) const = default;
  };
  using Value = std::variant<int, float, std::string, Unreadable>;

  template <class T>
  const T* find(std::string_view key) const;
  void mend(std::string_view key, std::string_view wanted, Value fallback);
  bool set(std::string_view key, Value value);
  bool flush();

  DataFolder& folder_;
  std::map<std::string, Value, std::less<>> values_;
  std::string as_read_;  ///< The file as it was read, until a damaged copy of it is kept.
  bool is_in_batch_ = false;
  bool is_unsaved_ = false;
};

}  // namespace engine
