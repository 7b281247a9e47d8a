#include "engine/storage/preferences.h"

#include <optional>
#include <utility>

#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"

namespace engine {
namespace {

constexpr std::string_view kFile = "preferences.json";

template <class T>
T value_of(const Json& object, const std::string& key) {
  T value{};
  read_member(object, key, value);
  return value;
}

}  // namespace

Preferences::Preferences(DataFolder& folder) : folder_(folder) {
  const bool is_sound = read_json_file_or_set_aside(folder_, kFile, [this](const Json& json) {
    for (const auto& [key, value] : members_of(json)) {
      if (value.is_string()) {
        values_[key] = value_of<std::string>(json, key);
      } else if (value.is_number_float()) {
        values_[key] = value_of<float>(json, key);
      } else {
        values_[key] = value_of<int>(json, key);
      }
    }
  });
  if (!is_sound) values_.clear();
}

template <class T>
const T* Preferences::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::get_int(std::string_view key, int fallback) const {
  const int* value = find<int>(key);
  return value ? *value : fallback;
}

float Preferences::get_float(std::string_view key, float fallback) const {
  if (const int* whole = find<int>(key)) return static_cast<float>(*whole);
  const auto* value = find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::get_string(std::string_view key, std::string_view fallback) const {
  const auto* value = find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Preferences::batch(const std::function<void()>& changes) {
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
  if (is_new || place->second != value) {
    // In a group of the folder the change is only staged, and it goes if the group is lost.
    std::optional<Value> before = is_new ? std::nullopt : std::optional(place->second);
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
  return flush();
}

bool Preferences::flush() {
  if (is_in_batch_ || !is_unsaved_) return true;
  Json json = Json::object();
  for (const auto& [key, value] : values_) {
    json[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  is_unsaved_ = !folder_.write(kFile, to_json_text(json));
  return !is_unsaved_;
}

}  // namespace engine
