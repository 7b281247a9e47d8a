// The shipped tables under Data/: each a JSON array with one flat object for each row.
//
// A row is a record with a `describe(Fields&)` that lists ints, floats, bools and strings. Members
// that it does not list are passed over, and those that a row lacks keep their defaults. A table
// that is missing or malformed is logged as an error and reads as empty.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"
#include "foundation/prelude.h"

namespace game {

/// Asks `add_row` for the fields of each row in turn and fills them. False if it gave up.
bool read_rows(std::string_view table, const std::function<Fields()>& add_row);

/// `table` is a path without its extension: "Data/Item_kor".
template <Record Row>
std::vector<Row> read_table(std::string_view table) {
  std::vector<Row> rows;
  if (!read_rows(table, [&] { return Fields::of(rows.emplace_back()); })) rows.clear();
  return rows;
}

}  // namespace game
