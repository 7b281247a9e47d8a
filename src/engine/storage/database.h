// A thin wrapper around one SQLite file.
//
// Values only ever reach SQLite as bound parameters, and the text of a statement can only be a
// literal, so nothing can be pasted into one. A failure goes to the error listener and gives false,
// 0 or no rows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class DataFolder;
class Resources;

/// The text of a statement, with a "?" for each parameter.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

class Database {
 public:
  /// When the shipped file, "Data/" + its name, takes the place of the one in the data folder.
  enum class Copy { Always, IfAbsent };
  enum class Comparison { Less = 1, Greater = 2, Equal = 3 };

  using Value = std::variant<int, std::string>;
  using Columns = std::vector<std::pair<std::string, Value>>;

  struct Condition {
    std::string column;
    Value value;
    Comparison comparison = Comparison::Equal;
  };

  /// A column that is null or absent reads as "" and as 0.
  class Row {
   public:
    std::string text(std::string_view column) const;
    int integer(std::string_view column) const;

   private:
    friend class Database;

    std::vector<std::pair<std::string, std::string>> cells_;
  };

  /// Closes whatever was open. A link at the file, or at what SQLite keeps beside it, is set aside
  /// first; so is a damaged file, which the shipped one replaces.
  bool open(DataFolder& folder, const Resources& resources, std::string_view name, Copy copy);
  /// One that nothing ships for: it begins empty, and begins anew if it is damaged.
  bool open_or_create(DataFolder& folder, std::string_view name);
  /// The shipped file itself, for reading only.
  bool open_shipped(const Resources& resources, std::string_view name);
  bool is_open() const { return connection_ != nullptr; }
  void close() { connection_.reset(); }

  // Each of these returns the number of rows that it changed.

  int insert(std::string_view table, const Columns& columns);
  int update(std::string_view table, const Columns& columns, const Condition& condition);
  int remove(std::string_view table, const Condition& condition);
  int execute(Sql statement, const std::vector<Value>& parameters = {});

  std::vector<Row> select(Sql statement, const std::vector<Value>& parameters = {});

  /// Null for none.
  void set_error_listener(std::function<void(const std::string&)> listener) {
    listener_ = std::move(listener);
  }

 private:
  bool connect(const std::string& file, int flags);
  /// Opened, and not damaged; closed and quiet otherwise.
  bool connects_to_a_sound_file(const std::string& file);
  static void set_strangers_aside(DataFolder& folder, std::string_view name);
  void set_damaged_aside(DataFolder& folder, std::string_view name);
  bool run(const std::string& statement, const std::vector<Value>& parameters,
           std::vector<Row>& rows);
  int change(const std::string& statement, const std::vector<Value>& parameters);
  bool fail(const std::string& error) const;

  std::shared_ptr<sqlite3> connection_;
  std::function<void(const std::string&)> listener_;
};

}  // namespace engine
