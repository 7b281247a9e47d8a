/*
 * Fills records from a JSON table by matching the member names of each row to the fields that the
 * record describes.
 */
#include "foundation/data_table.h"

#include "engine/scene/stage.h"
#include "engine/storage/json.h"

namespace game {
namespace {

template <class... Types>
void fill(const Field& field, const Json& value) {
  ((field.as<Types>() ? read_json(value, *field.as<Types>()) : void()), ...);
}

}  // namespace

bool read_rows(std::string_view table, const std::function<Fields()>& add_row) {
  return read_json_table(resources(), table, [&](const Json& rows) {
    for (const Json& row : items_of(rows)) {
      // Asked for before the members are read, so an empty object still adds a row, of defaults.
      const Fields fields = add_row();
      for (const auto& [name, value] : members_of(row)) {
        if (const Field* field = fields.find(name))
          fill<int, float, bool, std::string>(*field, value);
      }
    }
  });
}

}  // namespace game
