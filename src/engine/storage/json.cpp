/*
 * Turns text into Json and Json into checked values. The read_json overloads test the kind through
 * expect(), which throws JsonError, before they assign. The whole-file functions fetch the text,
 * parse it, hand it to the caller's reader and turn a JSON error from any of these steps into a
 * log line and false.
 */
#include "engine/storage/json.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr int kIndent = 2;
/// Copying a value takes stack for each level of it.
constexpr int kDeepest = 64;

// A list or object is named by its type only, to keep the message short; other values are shown,
// as in: expected a number, not true.
void expect(bool holds, std::string_view wanted, const Json& found) {
  if (holds) return;
  throw JsonError(fmt::format("expected {}, not {}", wanted,
                              found.is_structured() ? found.type_name() : found.dump()));
}

bool read_text(const std::optional<std::string>& text, std::string_view file,
               const JsonReader& read) {
  try {
    if (!text) throw JsonError("this file cannot be read");
    read(parse_json(*text));
    return true;
  } catch (const JsonError& error) {
    log_error("{}: {}", file, error.what());
  } catch (const Json::exception& error) {
    // The library's own exceptions, which a reader can raise by using Json directly, do not derive
    // from JsonError. Exceptions of other kinds pass through to the caller.
    log_error("{}: {}", file, error.what());
  }
  return false;
}

}  // namespace

std::string to_json_text(const Json& json) {
  // Bytes that are not valid UTF-8 become the replacement character; by default the library would
  // throw.
  return json.dump(kIndent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

void to_json(Json& json, const DateTime& time) { json = time.to_text(); }

Json parse_json(std::string_view text) {
  try {
    // Called while parsing, so a text that is too deep is given up before its full depth is built.
    // The JsonError is not a Json::exception and passes the catch below. Returning true keeps the
    // value.
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
      if (depth > kDeepest) throw JsonError("it is nested too deeply");
      return true;
    });
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

// The reference points into `list`, which must outlive it.
const Json::array_t& items_of(const Json& list) {
  expect(list.is_array(), "a list", list);
  return list.get_ref<const Json::array_t&>();
}

const Json::object_t& members_of(const Json& object) {
  expect(object.is_object(), "an object", object);
  return object.get_ref<const Json::object_t&>();
}

void read_json(const Json& json, bool& value) {
  expect(json.is_boolean(), "true or false", json);
  value = json.get<bool>();
}

void read_json(const Json& json, int& value) {
  expect(json.is_number_integer(), "a whole number", json);
  // The parser stores numbers without a minus sign as unsigned, so each form is tested in its own
  // type: 3000000000 is refused here instead of wrapping to a negative int.
  expect(json.is_number_unsigned() ? std::in_range<int>(json.get<std::uint64_t>())
                                   : std::in_range<int>(json.get<std::int64_t>()),
         "a 32-bit number", json);
  value = json.get<int>();
}

void read_json(const Json& json, float& value) {
  // Whole numbers are accepted as well, so 1 reads as 1.0.
  expect(json.is_number(), "a number", json);
  value = json.get<float>();
}

void read_json(const Json& json, std::string& value) {
  expect(json.is_string() || json.is_null(), "a text", json);
  value = json.is_null() ? "" : json.get<std::string>();
}

void read_json(const Json& json, DateTime& value) {
  const auto time = DateTime::from_text(json.is_string() ? json.get<std::string>() : "");
  expect(time.has_value(), "a date and time", json);
  value = *time;
}

bool read_json_table(const Resources& resources, std::string_view name, const JsonReader& read) {
  const std::string file = std::string(name) + ".json";
  return read_text(resources.read(file), file, read);
}

bool read_json_file(const DataFolder& folder, std::string_view name, const JsonReader& read,
                    std::uintmax_t most_bytes) {
  // Asking has() first lets a missing file give false without a line in the log.
  return folder.has(name) && read_text(folder.read(name, most_bytes), name, read);
}

bool read_json_file_or_set_aside(DataFolder& folder, std::string_view name, const JsonReader& read,
                                 std::uintmax_t most_bytes) {
  if (read_json_file(folder, name, read, most_bytes)) return true;
  // False can mean absent or unreadable, so the folder is asked again. A file that parses but that
  // `read` rejects with a JsonError is set aside too.
  if (folder.has(name)) folder.set_aside(name);
  return false;
}

}  // namespace engine
