/*
 * Opens SQLite databases, either in a data folder or read-only among the resources, and runs
 * statements on them with bound values. In the folder, what is foreign is first set aside and a
 * missing file is made. Unless a fresh copy is demanded, the file must then pass SQLite's own
 * check, or it is moved away and started anew. The connection is shared state: an open comes
 * before any statement, and a failed one leaves it closed. Changes and selects meet in run(), and
 * errors go to the listener while the caller gets false, 0 or no rows.
 */
#include "engine/storage/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

// Without SQLITE_OPEN_CREATE, a missing file is an error, not a new empty database. NOFOLLOW makes
// SQLite refuse a symbolic link.
constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW;

std::string shipped(std::string_view name) { return fmt::format("Data/{}", name); }

/// The database and what SQLite keeps beside it.
std::vector<std::string> files_of(std::string_view name) {
  std::vector<std::string> files{std::string(name)};
  for (const char* companion : {"-journal", "-wal", "-shm"}) {
    files.push_back(fmt::format("{}{}", name, companion));
  }
  return files;
}

// Names cannot be bound. Backticks, because SQLite takes an unknown name in quotes for a text.
std::string escaped(std::string_view name) {
  // A backtick inside the name is doubled so that it cannot end the name early: a`b becomes
  // `a``b`.
  std::string text = "`";
  for (const char c : name) text.append(c == '`' ? 2 : 1, c);
  return text + '`';
}

// Leaves one '?' for the condition's value, which the caller has to bind after all others.
std::string where(const Database::Condition& condition) {
  using enum Database::Comparison;
  const char sign = condition.comparison == Less ? '<' : condition.comparison == Equal ? '=' : '>';
  return fmt::format("WHERE {} {} ?", escaped(condition.column), sign);
}

/// Each column's name followed by `suffix`, with commas between.
std::string list_names(const Database::Columns& columns, std::string_view suffix) {
  // Columns a and b with the suffix " = ?" give "`a` = ?, `b` = ?". The order is that of
  // values_of(), so each '?' meets its own value.
  std::vector<std::string> names;
  for (const auto& [name, value] : columns) names.push_back(escaped(name).append(suffix));
  return fmt::to_string(fmt::join(names, ", "));
}

std::vector<Database::Value> values_of(const Database::Columns& columns) {
  std::vector<Database::Value> values;
  for (const auto& [name, value] : columns) values.push_back(value);
  return values;
}

// Places count from 1. SQLITE_STATIC means that SQLite keeps a pointer to the text instead of a
// copy, so the value must outlive the stepping; run() holds its parameters by reference until the
// statement is finalized.
int bind_value(sqlite3_stmt* statement, int place, const Database::Value& value) {
  if (const int* number = std::get_if<int>(&value)) {
    return sqlite3_bind_int(statement, place, *number);
  }
  const auto& text = std::get<std::string>(value);
  return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

std::string cell_text(sqlite3_stmt* statement, int column) {
  // The text is asked for before its length: this call may convert the cell, and the byte count is
  // then that of the converted text. NULL becomes "".
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text ? std::string(text, text + sqlite3_column_bytes(statement, column)) : "";
}

}  // namespace

std::string Database::Row::text(std::string_view column) const {
  const auto cell = std::ranges::find(cells_, column, &decltype(cells_)::value_type::first);
  // A column that is not in the row reads the same as an empty or NULL cell.
  return cell == cells_.end() ? "" : cell->second;
}

int Database::Row::integer(std::string_view column) const {
  const std::string digits = text(column);
  int number = 0;
  // Reads leading digits and ignores the rest: "12abc" gives 12. Text that does not start with a
  // number, or one too large for an int, leaves 0.
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

// SQLite opens these by their names, which must not lead outside either.
bool Database::open(DataFolder& folder, const Resources& resources, std::string_view name,
                    Copy copy) {
  close();
  const std::optional<std::string> file = folder.locate(name);
  if (!file) return fail(fmt::format("'{}' is not a name inside the data folder", name));
  set_strangers_aside(folder, name);
  const auto copy_shipped = [&] {
    const std::optional<std::string> bytes = resources.read(shipped(name));
    if (!bytes) return fail(fmt::format("there is no {} among the resources", shipped(name)));
    // SQLite would roll a journal that a crash has left into the fresh copy.
    if (!folder.remove(fmt::format("{}-journal", name)) || !folder.write(name, *bytes)) {
      return fail(fmt::format("{} cannot be written", *file));
    }
    return true;
  };
  if ((copy == Copy::Always || !folder.has(name)) && !copy_shipped()) return false;
  // A fresh copy is connected to without the check.
  if (copy == Copy::Always) return connect(*file, kReadWrite);
  if (connects_to_a_sound_file(*file)) return true;
  set_damaged_aside(folder, name);
  // The second copy is not checked again, so a shipped file that is itself unsound cannot cause a
  // loop.
  return copy_shipped() && connect(*file, kReadWrite);
}

bool Database::open_or_create(DataFolder& folder, std::string_view name) {
  close();
  set_strangers_aside(folder, name);
  // To SQLite an empty file is an empty database.
  const auto create = [&] { return folder.has(name) || folder.write(name, ""); };
  if (!create()) return fail(fmt::format("'{}' cannot be made", name));
  // A name outside the folder has already failed in create(), so there is a value here.
  const std::string file = folder.locate(name).value();
  if (connects_to_a_sound_file(file)) return true;
  set_damaged_aside(folder, name);
  return create() ? connect(file, kReadWrite) : fail(fmt::format("'{}' cannot be made", name));
}

void Database::set_strangers_aside(DataFolder& folder, std::string_view name) {
  for (const std::string& file : files_of(name)) {
    if (folder.is_foreign(file)) folder.set_aside(file);
  }
}

void Database::set_damaged_aside(DataFolder& folder, std::string_view name) {
  // Closed before the renaming, or SQLite would go on using the files under their new names.
  close();
  log_warning("{} is not a sound database, so it starts anew", name);
  for (const std::string& file : files_of(name)) {
    if (folder.has(file)) folder.set_aside(file);
  }
}

bool Database::connects_to_a_sound_file(const std::string& file) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, kReadWrite, nullptr);
  // SQLite may hand back a connection even when opening fails, and that too must be closed, so it
  // is stored before the result is looked at.
  connection_.reset(connection, sqlite3_close);
  sqlite3_stmt* check = nullptr;
  // Opening reads little of the file, so one that is no database may only show here. A sound file
  // yields the single row "ok"; otherwise the first row describes a problem.
  const bool is_sound =
      result == SQLITE_OK &&
      sqlite3_prepare_v2(connection, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW && cell_text(check, 0) == "ok";
  // Comes before close(), because sqlite3_close refuses while a statement is unfinalized. A null
  // statement does no harm.
  sqlite3_finalize(check);
  if (!is_sound) close();
  return is_sound;
}

bool Database::open_shipped(const Resources& resources, std::string_view name) {
  close();
  const std::optional<std::string> file = resources.locate(shipped(name));
  if (!file) return fail(fmt::format("there is no {} among the resources", shipped(name)));
  return connect(*file, SQLITE_OPEN_READONLY);
}

int Database::insert(std::string_view table, const Columns& columns) {
  return change(
      fmt::format("INSERT INTO {} ({}) VALUES ({})", escaped(table), list_names(columns, ""),
                  fmt::join(std::string(columns.size(), '?'), ", ")),
      values_of(columns));
}

int Database::update(std::string_view table, const Columns& columns, const Condition& condition) {
  std::vector<Value> parameters = values_of(columns);
  // WHERE follows SET, so its value goes last: for `a` = ?, `b` = ? WHERE `id` = ? the order is a,
  // b, id.
  parameters.push_back(condition.value);
  return change(fmt::format("UPDATE {} SET {} {}", escaped(table), list_names(columns, " = ?"),
                            where(condition)),
                parameters);
}

int Database::remove(std::string_view table, const Condition& condition) {
  return change(fmt::format("DELETE FROM {} {}", escaped(table), where(condition)),
                {condition.value});
}

int Database::execute(Sql statement, const std::vector<Value>& parameters) {
  return change(statement.text, parameters);
}

std::vector<Database::Row> Database::select(Sql statement, const std::vector<Value>& parameters) {
  std::vector<Row> rows;
  // A step can fail after some rows have arrived; those are dropped, so a caller never takes part
  // of a result for the whole.
  if (!run(statement.text, parameters, rows)) rows.clear();
  return rows;
}

bool Database::connect(const std::string& file, int flags) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
  connection_.reset(connection, sqlite3_close);
  if (result == SQLITE_OK) return true;
  close();
  // Worded from the result code, since the connection that held the fuller message is closed by
  // now.
  return fail(fmt::format("{}: {}", file, sqlite3_errstr(result)));
}

bool Database::run(const std::string& statement, const std::vector<Value>& parameters,
                   std::vector<Row>& rows) {
  const auto fail_with = [&](std::string_view why) {
    return fail(fmt::format("{}: {}", statement, why));
  };
  if (!is_open()) return fail_with("the database is not open");

  sqlite3_stmt* query = nullptr;
  int result = sqlite3_prepare_v2(connection_.get(), statement.c_str(), -1, &query, nullptr);
  // Finalizes the statement on each way out, including the early returns below.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(query, sqlite3_finalize);
  // SQLite would treat a '?' left unbound as NULL without complaint, so a wrong count is refused
  // before anything runs.
  if (result == SQLITE_OK && sqlite3_bind_parameter_count(query) != std::ssize(parameters)) {
    return fail_with("each '?' takes one parameter");
  }
  for (int i = 0; result == SQLITE_OK && i < std::ssize(parameters); ++i) {
    result = bind_value(query, i + 1, parameters[i]);
  }
  if (result == SQLITE_OK) result = sqlite3_step(query);
  // A change normally gives SQLITE_DONE at the first step and skips this loop. Cells are copied,
  // because SQLite's pointers last only until the next step.
  for (; result == SQLITE_ROW; result = sqlite3_step(query)) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(query); ++i) {
      row.cells_.emplace_back(sqlite3_column_name(query, i), cell_text(query, i));
    }
  }
  return result == SQLITE_DONE || fail_with(sqlite3_errmsg(connection_.get()));
}

int Database::change(const std::string& statement, const std::vector<Value>& parameters) {
  std::vector<Row> none;
  // 0 stands both for a failure and for a change that touched no row; only the listener hears the
  // difference.
  return run(statement, parameters, none) ? sqlite3_changes(connection_.get()) : 0;
}

bool Database::fail(const std::string& error) const {
  // Returns false so that callers can report and leave in one statement; with no listener the text
  // is dropped.
  if (listener_) listener_(error);
  return false;
}

}  // namespace engine
