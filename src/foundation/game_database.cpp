/*
 * Runs the SQL for both databases over one shared connection and turns rows into records.
 * Manager_Data opens a fresh GameDB when it is created, and LoadGameData() reads the items from it
 * and closes it. LoadSaveData() comes after that, since it looks its items up in dic_items. The
 * queries and edits of DB_Parser open the player's copy of GameDB through a Connection, which
 * closes it again when it goes out of scope.
 */
#include "foundation/game_database.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/scene/stage.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/resources.h"
#include "foundation/data_files.h"

namespace game {
namespace {

using Row = Database::Row;

constexpr const char* kGameDb = kGameDbFile;
constexpr const char* kSaveDb = kSaveDbFile;

/// The shared connection, open for as long as this lives.
class Connection {
 public:
  // IfAbsent keeps a copy that is already in the folder, so edits from one call are there for the
  // next. They last until a Manager_Data is created, which copies the shipped file over them.
  explicit Connection(std::string_view file = kGameDb) {
    database_.open(service<DataFolder>(), resources(), file, Database::Copy::IfAbsent);
  }
  // A copy would close the shared database while the first still uses it. Nesting two of these
  // does the same: the inner one's end closes the database for both.
  Connection(const Connection&) = delete;
  ~Connection() { database_.close(); }

  Database* operator->() const { return &database_; }

 private:
  Database& database_ = Manager_Data::m_db();
};

// The tables hold flags as text. Load_AllItem() compares with this same function, so writer and
// reader agree.
std::string flag_text(bool flag) { return flag ? "True" : "False"; }

template <class Enum>
std::string name_text(Enum value) {
  return std::string(enum_name(value));
}

// The id is left out: a new row gets its own, and an update names it in its condition.
Database::Columns columns_of(const ItemValue& item) {
  return {{"itemName", item.itemName},   {"imageName", item.imageName},
          {"modelName", item.modelName}, {"isHint1", flag_text(item.isHint1)},
          {"hintText1", item.hintText1}, {"isHint2", flag_text(item.isHint2)},
          {"hintText2", item.hintText2}, {"isHint3", flag_text(item.isHint3)},
          {"hintText3", item.hintText3}};
}

// Leaves the three isHint flags at their defaults; Load_AllItem() fills them in itself. The id
// column is a parameter because LoadGameData() takes the item's id from "itemIndex" and
// Load_AllItem() from "id".
ItemValue item_of(const Row& row, std::string_view id_column) {
  return {.id = row.integer(id_column),
          .itemName = row.text("itemName"),
          .imageName = row.text("imageName"),
          .modelName = row.text("modelName"),
          .hintText1 = row.text("hintText1"),
          .hintText2 = row.text("hintText2"),
          .hintText3 = row.text("hintText3")};
}

// A room name that ROOMTYPE does not know gives None, while myRoom still keeps the text as it was
// stored.
ObjectInfoValue object_of(const Row& row) {
  return {row.integer("id"), enum_from_name<ROOMTYPE>(row.text("myRoom")).value_or(ROOMTYPE::None),
          row.text("myType"), row.text("myRoom")};
}

ObjectStateInfo state_of(const Row& row) {
  return {row.integer("id"), row.integer("object_id"), row.text("condition"), row.text("summary")};
}

// Of two rows with the same id the first is kept, because emplace() does not overwrite.
template <class Record>
std::map<int, Record> by_id(const std::vector<Row>& rows, Record (*record_of)(const Row&)) {
  std::map<int, Record> records;
  for (const Row& row : rows) records.emplace(row.integer("id"), record_of(row));
  return records;
}

std::vector<Row> state_list_rows(int state_id) {
  return Connection()->select("select * from Object_state_list WHERE object_state_id=?",
                              {state_id});
}

/// Returns how many rows went.
int delete_rows(std::string_view table, std::string column, int id) {
  // Named, not a temporary, so that it stays open for both statements.
  const Connection database;
  const int count = database->remove(table, {std::move(column), id});
  database->execute("UPDATE SQLITE_SEQUENCE SET seq = 0 WHERE name = 'Object_state'");
  return count;
}

}  // namespace

// Can still return null, after logging it, so callers have to test the result.
Ref<Manager_Data> Manager_Data::Instance() {
  if (!instance) instance = stage().find<Manager_Data>();
  if (!instance) log_info("There's no active ManagerClass object");
  return instance;
}

Database& Manager_Data::m_db() { return service<Database>(); }

void Manager_Data::on_create() {
  if (!claim(instance, this)) {
    object().destroy();
    return;
  }
  on_enable();  // A failure to open is worth hearing too.
  // Always replaces the player's copy. A duplicate has returned by now, so it cannot wipe the
  // edits made since.
  m_db().open(service<DataFolder>(), resources(), kGameDb, Database::Copy::Always);
}

void Manager_Data::on_enable() {
  m_db().set_error_listener([](const std::string& error) { log_error("{}", error); });
}

void Manager_Data::on_disable() {
  // A duplicate that is being destroyed must not take away the listener of the instance that
  // stays.
  if (instance == this) m_db().set_error_listener(nullptr);
}

// Relies on the connection that on_create() left open. Any DB_Parser query in between would close
// it, and the select would then find no items.
void Manager_Data::LoadGameData() {
  for (const Row& row : m_db().select("Select * From ItemInfo")) {
    dic_items.add(row.integer("id"), item_of(row, "itemIndex"));
  }
  m_db().close();
}

std::map<int, ItemValue> Manager_Data::LoadSaveData() {
  std::map<int, ItemValue> held;
  for (const Row& row : Connection(kSaveDb)->select("Select * From MyItem")) {
    // An id that dic_items lacks is logged and skipped, so one bad row does not cost the others.
    // If two rows name the same slot, the first one holds it.
    if (const ItemValue* item = dic_items.find(row.integer("id"))) {
      held.emplace(row.integer("slotNum"), *item);
    } else {
      log_error("{} lists the unknown item {}", kSaveDb, row.integer("id"));
    }
  }
  return held;
}

void Manager_Data::check(Problems& problems) const {
  for (const std::string name : {kGameDb, kSaveDb}) {
    if (!resources().has("Data/" + name)) problems.add(where(), "there is no Data/" + name);
  }
}

void DB_Parser::Add_Item(const ItemValue& item) {
  Database::Columns columns = columns_of(item);
  // Left out, an empty hint takes the column's default. Update_ItemInfo() does write empty hints,
  // so an update can clear one. The std::get is reached only for hint texts, which columns_of()
  // stores as strings.
  std::erase_if(columns, [](const auto& column) {
    return column.first.starts_with("hintText") && std::get<std::string>(column.second).empty();
  });
  if (Connection()->insert("ItemInfo", columns) > 0) log_info("BD에 아이템 정보를 추가했습니다.");
}

void DB_Parser::Update_ItemInfo(const ItemValue& item) {
  Connection()->update("ItemInfo", columns_of(item), {"id", item.id});
}

ItemMap DB_Parser::Load_AllItem() {
  ItemMap items;
  for (const Row& row : Connection()->select("Select * From ItemInfo")) {
    ItemValue item = item_of(row, "id");
    // Only the exact text "True" counts as set; anything else reads as false.
    item.isHint1 = row.text("isHint1") == flag_text(true);
    item.isHint2 = row.text("isHint2") == flag_text(true);
    item.isHint3 = row.text("isHint3") == flag_text(true);
    items.add(item.id, item);
  }
  return items;
}

void DB_Parser::ObjectInfo_Add(MyObjectType type, ROOMTYPE room) {
  const Database::Columns columns{{"myType", name_text(type)}, {"myRoom", name_text(room)}};
  if (Connection()->insert("Object_info", columns) > 0) {
    log_info("BD에 상태 정보를 업데이트 했습니다.");
  }
}

ObjectInfoValue DB_Parser::ObjectInfo_Load_LastAddInfo() {
  const auto rows = Connection()->select("select * from Object_info order by rowid desc limit 1");
  // An empty table gives a default record, with myId 0.
  return rows.empty() ? ObjectInfoValue() : object_of(rows.front());
}

std::map<int, ObjectInfoValue> DB_Parser::ObjectInfo_Load() {
  return by_id(Connection()->select("select * from Object_info"), object_of);
}

void DB_Parser::ObjectInfo_Delete(int id) {
  const int count = delete_rows("Object_info", "id", id);
  if (count > 0) log_info("Onject ID: {} Record Deleted!", count);
}

ObjectStateInfo DB_Parser::ObjectState_Add(int object_id, const std::string& summary) {
  // Held across the insert and the select, so the newest row is read over the same opening that
  // added it. A failed insert returns a default record with myId 0.
  const Connection database;
  const Database::Columns columns{{"object_id", object_id}, {"summary", summary}};
  if (database->insert("Object_state", columns) == 0) return {};
  const auto rows = database->select("select * from Object_state order by rowid desc limit 1");
  return rows.empty() ? ObjectStateInfo() : state_of(rows.front());
}

std::map<int, ObjectStateInfo> DB_Parser::ObjectState_Load(int object_id) {
  return by_id(Connection()->select("select * from Object_state WHERE object_id=?", {object_id}),
               state_of);
}

void DB_Parser::ObjectState_Delete(int state_id) {
  const int count = delete_rows("Object_state", "id", state_id);
  if (count > 0) log_info("{} Record Deleted!", count);
}

void DB_Parser::ObjectStateList_Add(int state_id, const std::string& target, ObjectStateType type) {
  const Database::Columns columns{{"object_state_id", state_id},
                                  {"state_order", 0},
                                  {"target_object", target},
                                  {"state_type", name_text(type)}};
  if (Connection()->insert("Object_state_list", columns) > 0) log_info("Add!!");
}

// Results follow the order of `state_ids`, and an id given twice yields its rows twice. Each id
// opens and closes the database once.
std::vector<ObjectStateValue> DB_Parser::ObjectStateList_Load(const std::vector<int>& state_ids) {
  std::vector<ObjectStateValue> values;
  for (const int state_id : state_ids) {
    for (const Row& row : state_list_rows(state_id)) {
      // Types are stored by name, so renaming an enumerator makes its old rows load as Active.
      const auto type = enum_from_name<ObjectStateType>(row.text("state_type"));
      values.push_back(
          {state_id, row.text("target_object"), type.value_or(ObjectStateType::Active)});
    }
  }
  return values;
}

int DB_Parser::ObjectStateList_GetCount(int state_id) {
  // Fetches the rows just to count them. A failed query also counts as 0, and
  // ObjectStateList_Exist() then says no.
  return static_cast<int>(state_list_rows(state_id).size());
}

void DB_Parser::ObjectStateList_Delete(int state_id) {
  const int count = delete_rows("Object_state_list", "object_state_id", state_id);
  if (count > 0) log_info("{}Record Deleted!", count);
}

bool DB_Parser::open_shipped_save_db() {
  // Not through a Connection, so the database is still open after the return.
  return Manager_Data::m_db().open_shipped(resources(), kSaveDb);
}

REGISTER_COMPONENT(Manager_Data);

}  // namespace game
