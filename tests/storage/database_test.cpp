/*
 * Runs a database on a copy of a shipped file, with each test starting from one empty table, Item.
 * Values, copying and failures are judged by the rows that remain and by the texts that reach the
 * listener, which gathers them in `errors`.
 */
#include "engine/storage/database.h"

#include "engine/storage/data_folder.h"
#include "support/stage_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum Database::Copy;

class DatabaseTest : public StageTest {
 protected:
  DatabaseTest() {
    files.write("Data/Test", "");  // SQLite takes an empty file for an empty database.
    // Set before `open`, so that errors of opening are gathered too.
    database.set_error_listener([this](const std::string& error) { errors.push_back(error); });
    database.open(folder, resources, "Test", Always);
    database.execute("CREATE TABLE Item (id INTEGER PRIMARY KEY, name TEXT)");
  }

  std::vector<std::string> names() {
    std::vector<std::string> found;
    for (const auto& row : database.select("SELECT * FROM Item")) found.push_back(row.text("name"));
    return found;
  }

  DataFolder folder{files.path() + "/data"};
  std::vector<std::string> errors;
  Database database;
};

TEST_F(DatabaseTest, AValueIsNeverTakenForSql) {
  const std::string hostile = "x' OR '1'='1'); DROP TABLE Item; --";
  for (const std::string name : {"a", "b", "c"}) database.insert("Item", {{"name", name}});
  EXPECT_EQ(database.update("Item", {{"name", hostile}}, {"id", 2}), 1);
  EXPECT_EQ(database.select("SELECT id FROM Item WHERE name = ?", {hostile}).at(0).integer("id"),
            2);
  // The limit is the text "2" but must compare as a number: of the ids 1, 2 and 3, only 3 goes.
  EXPECT_EQ(database.remove("Item", {"id", "2", Database::Comparison::Greater}), 1);
  EXPECT_THAT(names(), ElementsAre("a", hostile));
  EXPECT_EQ(database.remove("Item", {"name", hostile}), 1);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DatabaseTest, TheShippedCopyReplacesTheFileOnlyWhenAsked) {
  database.insert("Item", {{"name", "a"}});
  ASSERT_TRUE(database.open(folder, resources, "Test", IfAbsent));
  EXPECT_THAT(names(), ElementsAre("a"));
  ASSERT_TRUE(database.open(folder, resources, "Test", Always));
  // The fresh copy is empty and lacks even the table, so the select finds no rows.
  EXPECT_THAT(names(), IsEmpty());
}

TEST_F(DatabaseTest, FailuresReachTheListener) {
  database.insert("Item", {{"id", 1}});
  EXPECT_EQ(database.insert("Item", {{"id", 1}}), 0);
  // As one quoted name this matches no column; split at its backticks it would remove each row
  // with an id above 0.
  EXPECT_EQ(database.remove("Item", {"id` > 0 OR `id", 5}), 0);
  EXPECT_FALSE(database.open(folder, resources, "Absent", IfAbsent));
  // The failed open leaves the earlier database closed as well, hence "not open".
  EXPECT_THAT(names(), IsEmpty());
  EXPECT_THAT(errors, ElementsAre(HasSubstr("UNIQUE"), HasSubstr("no such column"),
                                  HasSubstr("Data/Absent"), HasSubstr("not open")));
}

}  // namespace
