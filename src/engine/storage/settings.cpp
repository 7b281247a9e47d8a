/*
 * Reads the settings file once, at construction, and sorts its entries into two maps, one for
 * texts and one for lists. Lookups then search just the map of the kind asked for, so a list
 * requested as a text is logged as missing.
 */
#include "engine/storage/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr std::string_view kFile = "settings.json";

template <class Map>
typename Map::mapped_type look_up(const Map& values, std::string_view key, std::string_view kind) {
  if (const auto found = values.find(key); found != values.end()) return found->second;
  log_error("{} has no {} named '{}'", kFile, kind, key);
  // An empty text or an empty list, depending on the map.
  return {};
}

}  // namespace

Settings::Settings() : Settings(resources()) {}

Settings::Settings(const Resources& resources) {
  try {
    const auto document = nlohmann::json::parse(resources.read(kFile).value_or(""));
    for (const auto& [key, value] : document.items()) {
      if (value.is_array()) {
        lists_[key] = value.get<std::vector<std::string>>();
      } else {
        texts_[key] = value.get<std::string>();
      }
    }
  } catch (const nlohmann::json::exception& error) {
    // One bad entry, such as a number, ends the loading: entries read before it stay, and those
    // after it are not read.
    log_error("{} must be an object of texts and lists of texts: {}", kFile, error.what());
  }
}

std::string Settings::text(std::string_view key) const { return look_up(texts_, key, "text"); }

std::vector<std::string> Settings::list(std::string_view key) const {
  return look_up(lists_, key, "list");
}

}  // namespace engine
