// The two SQLite files: GameDB, with items and an editor's model of room objects, and SaveDB, with
// held items by slot. The game only opens GameDB; its catalogue and its saves are JSON.
//
// All operations share one connection. A query that fails gives nothing, and its error is logged
// while a Manager_Data is enabled.
#pragma once

#include <map>

#include "engine/storage/database.h"
#include "foundation/game_types.h"
#include "foundation/item_catalogue.h"
#include "foundation/prelude.h"

namespace game {

enum class ObjectStateType { Active = 0, Inactive };

struct ObjectInfoValue {
  int myId = 0;
  ROOMTYPE roomType = ROOMTYPE::None;
  std::string myType;
  std::string myRoom;
};

struct ObjectStateInfo {
  int myId = 0;
  int objectId = 0;
  std::string condition;
  std::string summary;
};

struct ObjectStateValue {
  int stateId = 0;
  std::string target;
  ObjectStateType stateType = ObjectStateType::Active;
};

/// Opens a fresh copy of the shipped GameDB when it is created.
class Manager_Data : public Component {
 public:
  static inline Ref<Manager_Data> instance;
  /// Looks for one in the scene if none is set.
  static Ref<Manager_Data> Instance();

  /// Fills dic_items from the database that is open, and closes it.
  void LoadGameData();
  /// The items of dic_items that SaveDB lists, by their slot.
  std::map<int, ItemValue> LoadSaveData();

  void check(Problems& problems) const override;

  /// The one connection.
  static Database& m_db();
  ItemMap dic_items;  ///< By the row's id, which need not be the item's.

 private:
  void on_create() override;
  void on_enable() override;
  void on_disable() override;
};

/// Reads and edits the player's copy of GameDB.
class DB_Parser {
 public:
  static void Add_Item(const ItemValue& item);
  static void Update_ItemInfo(const ItemValue& item);
  static ItemMap Load_AllItem();

  static void ObjectInfo_Add(MyObjectType type, ROOMTYPE room);
  static ObjectInfoValue ObjectInfo_Load_LastAddInfo();
  static std::map<int, ObjectInfoValue> ObjectInfo_Load();
  static void ObjectInfo_Delete(int id);

  static ObjectStateInfo ObjectState_Add(int object_id, const std::string& summary);
  static std::map<int, ObjectStateInfo> ObjectState_Load(int object_id);
  static void ObjectState_Delete(int state_id);

  static void ObjectStateList_Add(int state_id, const std::string& target, ObjectStateType type);
  static std::vector<ObjectStateValue> ObjectStateList_Load(const std::vector<int>& state_ids);
  static int ObjectStateList_GetCount(int state_id);
  static bool ObjectStateList_Exist(int state_id) { return ObjectStateList_GetCount(state_id) > 0; }
  static void ObjectStateList_Delete(int state_id);

  /// Opens the shipped SaveDB itself, for reading.
  static bool open_shipped_save_db();
};

}  // namespace game
