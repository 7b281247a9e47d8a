// JSON as the game writes and reads it. This header is heavy: include it from source files only.
//
// The text form is fixed, because stored saves are in it: two spaces per level, members in the
// order in which they were added, UTF-8 as it is, no line break at the end. Reading is strict about
// kinds and lenient about members: an absent one keeps its default and an unknown one is ignored.
//
//     void to_json(Json& json, const Lamp& lamp) { json = {{"id", lamp.id}}; }
//     void read_json(const Json& json, Lamp& lamp) { read_member(json, "id", lamp.id); }
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/storage/data_folder.h"

namespace engine {

class Resources;

/// Its reals are floats, as the game's are, so that 0.1 is written as 0.1.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

/// A text that is not JSON, or a value of the wrong kind.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string to_json_text(const Json& json);
/// Lets a DateTime stand wherever a Json is wanted.
void to_json(Json& json, const DateTime& time);

// All of these throw JsonError. A record takes part through a `read_json` in its own namespace.

Json parse_json(std::string_view text);
const Json::array_t& items_of(const Json& list);
const Json::object_t& members_of(const Json& object);

void read_json(const Json& json, bool& value);
void read_json(const Json& json, int& value);
void read_json(const Json& json, float& value);
/// Null reads as an empty text.
void read_json(const Json& json, std::string& value);
void read_json(const Json& json, DateTime& value);

/// From its number, which must be a member's.
template <class Enum>
requires std::is_enum_v<Enum>
void read_json(const Json& json, Enum& value) {
  int number = 0;
  read_json(json, number);
  if (enum_name(static_cast<Enum>(number)).empty()) throw JsonError(json.dump() + " is unknown");
  value = static_cast<Enum>(number);
}

template <class T>
void read_json(const Json& json, std::vector<T>& values) {
  values.clear();
  for (const Json& item : items_of(json)) read_json(item, values.emplace_back());
}

template <class T>
void read_member(const Json& object, const std::string& name, T& value) {
  const Json::object_t& members = members_of(object);
  try {
    if (const auto found = members.find(name); found != members.end()) {
      read_json(found->second, value);
    }
  } catch (const JsonError& error) {
    throw JsonError(name + ": " + error.what());
  }
}

// Whole files. Each hands the parsed file to `read`, and is true if that returns. A JsonError is
// logged with the file's name; `read` may be half done by then, so let it fill a local.

using JsonReader = std::function<void(const Json&)>;

/// A shipped table, by its name without the extension. A missing one is an error.
bool read_json_table(const Resources& resources, std::string_view name, const JsonReader& read);
/// A file of the data folder. A missing one is no error, and a damaged one is left as it is, as is
/// one larger than `most_bytes`, which is not read.
bool read_json_file(const DataFolder& folder, std::string_view name, const JsonReader& read,
                    std::uintmax_t most_bytes = kLargestRecord);
/// The same, but a damaged file is set aside, so that the next write does not destroy it.
bool read_json_file_or_set_aside(DataFolder& folder, std::string_view name, const JsonReader& read,
                                 std::uintmax_t most_bytes = kLargestRecord);

}  // namespace engine
