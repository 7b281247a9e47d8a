/*
 * Runs the calls that store and load items, objects and their states against a database in the
 * test's data folder. They share the connection of Manager_Data::m_db(), which open() points at a
 * database by name so that a test can change it directly. relaunch() stands for the next start of
 * the game and shows which rows last.
 */
#include "engine/storage/data_folder.h"
#include "foundation/game_database.h"
#include "support/core_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Key;

class DatabaseTest : public CoreTest {
 protected:
  DatabaseTest() { load_core(); }

  static Database& open(std::string_view name) {
    Database& database = Manager_Data::m_db();
    database.open(service<DataFolder>(), resources(), name, Database::Copy::IfAbsent);
    return database;
  }
};

TEST_F(DatabaseTest, ItemsAreStoredAsTheyAreUntilTheNextStart) {
  // Pasted into a statement, the quote would end the text and the rest would run as SQL; it has to
  // come back character for character.
  const std::string hostile = "x'); DROP TABLE ItemInfo; --";
  DB_Parser::Add_Item({.itemName = hostile, .isHint2 = true, .hintText1 = "열쇠"});
  DB_Parser::Add_Item({.itemName = "second"});
  ASSERT_FALSE(Manager_Data::m_db().is_open());
  // Ids follow the order of adding, from 1, so 2 is the item called "second".
  DB_Parser::Update_ItemInfo({.id = 2, .itemName = "changed", .isHint3 = true});

  const ItemMap items = DB_Parser::Load_AllItem();
  ASSERT_THAT(items.keys(), ElementsAre(1, 2));
  EXPECT_EQ(items.find(1)->itemName, hostile);
  EXPECT_EQ(items.find(1)->hintText1, "열쇠");
  EXPECT_TRUE(items.find(1)->isHint2 && !items.find(1)->isHint3);
  EXPECT_EQ(items.find(2)->itemName, "changed");
  EXPECT_TRUE(items.find(2)->isHint3);

  relaunch();
  EXPECT_TRUE(DB_Parser::Load_AllItem().empty());
}

TEST_F(DatabaseTest, HeldItemsAreFoundByTheirRowAndKeptAcrossStarts) {
  open("SaveDB").insert("MyItem", {{"id", 1}, {"slotNum", 4}});
  relaunch();
  // The held item names a row of ItemInfo and not an item's index. The restart emptied that table,
  // so this becomes row 1, which the held item refers to; slot 4 then holds item 36.
  Manager_Data::m_db().insert("ItemInfo", {{"itemIndex", 36}, {"itemName", "key"}});
  Manager_Data::Instance()->LoadGameData();
  const auto held = Manager_Data::Instance()->LoadSaveData();
  ASSERT_THAT(held, ElementsAre(Key(4)));
  EXPECT_EQ(held.at(4).id, 36);
}

TEST_F(DatabaseTest, ObjectsTheirStatesAndTheirListsAreAddedReadAndDeleted) {
  DB_Parser::ObjectInfo_Add(MyObjectType::Event, ROOMTYPE::Door);
  DB_Parser::ObjectInfo_Add(MyObjectType::Item, ROOMTYPE::Hollway);
  EXPECT_EQ(DB_Parser::ObjectInfo_Load_LastAddInfo().roomType, ROOMTYPE::Hollway);
  DB_Parser::ObjectInfo_Delete(1);
  ASSERT_THAT(DB_Parser::ObjectInfo_Load(), ElementsAre(Key(2)));
  EXPECT_EQ(DB_Parser::ObjectInfo_Load().at(2).myType, "Item");

  const int shut = DB_Parser::ObjectState_Add(2, "shut").myId;
  const int ajar = DB_Parser::ObjectState_Add(2, "ajar").myId;
  // Belongs to object 3, so it must not turn up among the states of object 2.
  DB_Parser::ObjectState_Add(3, "another object's");
  DB_Parser::ObjectState_Delete(shut);
  ASSERT_THAT(DB_Parser::ObjectState_Load(2), ElementsAre(Key(ajar)));
  EXPECT_EQ(DB_Parser::ObjectState_Load(2).at(ajar).summary, "ajar");

  // The state itself was deleted above, yet its list can still be filled: the rows stand on their
  // own.
  DB_Parser::ObjectStateList_Add(shut, "lid", ObjectStateType::Active);
  DB_Parser::ObjectStateList_Add(ajar, "lid", ObjectStateType::Inactive);
  DB_Parser::ObjectStateList_Add(ajar, "gap", ObjectStateType::Active);
  // The lists come in the order the ids are asked for, ajar before shut although shut was added
  // first, and within one id in the order of adding.
  EXPECT_THAT(DB_Parser::ObjectStateList_Load({ajar, shut}),
              ElementsAre(testing::FieldsAre(ajar, "lid", ObjectStateType::Inactive),
                          testing::FieldsAre(ajar, "gap", ObjectStateType::Active),
                          testing::FieldsAre(shut, "lid", ObjectStateType::Active)));
  DB_Parser::ObjectStateList_Delete(ajar);
  EXPECT_FALSE(DB_Parser::ObjectStateList_Exist(ajar));
  EXPECT_EQ(DB_Parser::ObjectStateList_GetCount(shut), 1);
}

TEST_F(DatabaseTest, AFailedQueryIsLoggedAndGivesNothing) {
  // Without its table the count cannot be read; the caller gets 0 and the log one error.
  open("GameDB").execute("DROP TABLE Object_state_list");
  EXPECT_EQ(DB_Parser::ObjectStateList_GetCount(1), 0);
  EXPECT_THAT(take_logged_errors(), ElementsAre(testing::HasSubstr("Object_state_list")));
}

}  // namespace
}  // namespace game
