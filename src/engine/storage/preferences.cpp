/*
 * Loads the preferences once, in the constructor, and from then on answers reads from the map in
 * memory. Getters look for the kind they want and hand a key of another kind to mend, which stores
 * the fallback through set. Each set ends in flush, which rewrites the whole file unless a batch
 * is open or nothing is unsaved. A batch holds the writes back until its outermost call ends.
 */
#include "engine/storage/preferences.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"

namespace engine {
namespace {

template <class T>
T value_of(const Json& json) {
  T value{};
  read_json(json, value);
  return value;
}

/// Of any of the kinds that a Preferences::Value holds.
template <class Value>
Json json_of(const Value& value) {
  // An Unreadable is parsed back into JSON, so a list returns to the file as a list and not as a
  // quoted text.
  return std::visit(
      [](const auto& held) {
        if constexpr (requires { held.json; }) {
          return parse_json(held.json);
        } else {
          return Json(held);
        }
      },
      value);
}

}  // namespace

Preferences::Preferences(DataFolder& folder) : folder_(folder) {
  const bool is_sound = read_json_file_or_set_aside(folder_, kFile, [this](const Json& json) {
    for (const auto& [key, value] : members_of(json)) {
      try {
        if (value.is_string()) {
          values_[key] = value_of<std::string>(value);
        } else if (value.is_number_float()) {
          values_[key] = value_of<float>(value);
        } else {
          values_[key] = value_of<int>(value);
        }
      } catch (const JsonError&) {
        // A value such as true is neither a text nor a float, so it is tried as an int; if that
        // throws, its JSON text is kept and the loop goes on to the next key.
        values_[key] = Unreadable{value.dump()};
      }
    }
  });
  // Entries stored before the file proved unsound must not survive.
  if (!is_sound) values_.clear();
  if (is_sound) as_read_ = folder_.read(kFile).value_or("");
}

template <class T>
const T* Preferences::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::get_int(std::string_view key, int fallback) {
  if (const int* value = find<int>(key)) return *value;
  mend(key, "a whole number", fallback);
  return fallback;
}

float Preferences::get_float(std::string_view key, float fallback) {
  // A file that says 3 loads as an int, so this kind is tried first and gives 3.0F instead of
  // mending the key.
  if (const int* whole = find<int>(key)) return static_cast<float>(*whole);
  if (const auto* value = find<float>(key)) return *value;
  mend(key, "a number", fallback);
  return fallback;
}

std::string Preferences::get_string(std::string_view key, std::string_view fallback) {
  if (const auto* value = find<std::string>(key)) return *value;
  mend(key, "a text", std::string(fallback));
  return std::string(fallback);
}

// The key may have been edited by hand, or written by another version; the rest of the file is
// still the player's, so only this key starts afresh. What it held is the player's business, and
// stays out of the log.
void Preferences::mend(std::string_view key, std::string_view wanted, Value fallback) {
  const auto found = values_.find(key);
  // An absent key is no damage: the getter returns its fallback, and nothing is logged or stored.
  if (found == values_.end()) return;
  log_warning("{}: '{}' should be {}, and starts again from its default", kFile, key, wanted);
  // Cleared once a copy is kept, so further bad keys make no second one; if keeping it fails, the
  // next mend tries again.
  if (!as_read_.empty() && folder_.keep_damaged_copy(kFile, as_read_)) as_read_.clear();
  set(key, std::move(fallback));
}

bool Preferences::batch(const std::function<void()>& changes) {
  // A nested batch restores true here, so its own flush does nothing and the outer one writes.
  const bool was_in_batch = std::exchange(is_in_batch_, true);
  const auto before = values_;
  try {
    changes();
  } catch (...) {
    values_ = before;
    is_in_batch_ = was_in_batch;
    throw;
  }
  is_in_batch_ = was_in_batch;
  return flush();
}

bool Preferences::set(std::string_view key, Value value) {
  const auto [place, is_new] = values_.try_emplace(std::string(key));
  // A new key starts as the int 0, so without is_new a first set_int of 0 would look unchanged and
  // never be saved. Kinds count too: 1 and 1.0F differ.
  if (is_new || place->second != value) {
    // In a group of the folder the change is only staged, and it goes if the group is lost.
    std::optional<Value> before = is_new ? std::nullopt : std::optional(place->second);
    // Registered before the change, while the old value and the old unsaved flag can still be
    // captured.
    folder_.undo_if_lost([this, key = place->first, before, was_unsaved = is_unsaved_] {
      if (before) {
        values_[key] = *before;
      } else {
        values_.erase(key);
      }
      is_unsaved_ = was_unsaved;
    });
    place->second = std::move(value);
    is_unsaved_ = true;
  }
  // Runs even for an equal value, so a write that failed earlier is tried again.
  return flush();
}

bool Preferences::flush() {
  // Within a batch, true means only that the write is put off.
  if (is_in_batch_ || !is_unsaved_) return true;
  Json json = Json::object();
  for (const auto& [key, value] : values_) {
    json[key] = json_of(value);
  }
  is_unsaved_ = !folder_.write(kFile, to_json_text(json));
  return !is_unsaved_;
}

}  // namespace engine
