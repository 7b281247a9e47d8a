/*
 * Turns the records of a save into JSON and back. Each writer has a reader that must spell the
 * member names the same way. Readers fill a record that the caller passes in and throw on bad
 * content, so a failed read can leave it half filled.
 */
#include "foundation/save_text.h"

namespace game {

void to_json(Json& json, const PlayData& play) {
  json = {{"myRoom", play.myRoom},
          {"myItemIds", play.myItemIds},
          {"myBGM", play.myBGM},
          {"mySaveTime", play.mySaveTime},
          {"count_getItem", play.count_getItem},
          {"count_unlockObject", play.count_unlockObject},
          {"count_combineItem", play.count_combineItem}};
}

// The three counts are written but not read back, so they keep what the record held before: zero
// in a fresh one.
void read_json(const Json& json, PlayData& play) {
  read_member(json, "myRoom", play.myRoom);
  read_member(json, "myItemIds", play.myItemIds);
  read_member(json, "myBGM", play.myBGM);
  read_member(json, "mySaveTime", play.mySaveTime);
}

void to_json(Json& json, const ObjectStatesData& state) {
  json = {{"objectId", state.objectId}, {"activeStateNum", state.activeStateNum}};
}

void read_json(const Json& json, ObjectStatesData& state) {
  read_member(json, "objectId", state.objectId);
  read_member(json, "activeStateNum", state.activeStateNum);
}

void to_json(Json& json, const ItemEvnetData& part) {
  json = {{"item_name", part.item_name},
          {"item_active", part.item_active},
          {"item_type", part.item_type},
          {"item_data", part.item_data},
          {"item_puzzleclear", part.item_puzzleclear}};
}

void read_json(const Json& json, ItemEvnetData& part) {
  read_member(json, "item_name", part.item_name);
  read_member(json, "item_active", part.item_active);
  read_member(json, "item_type", part.item_type);
  read_member(json, "item_data", part.item_data);
  read_member(json, "item_puzzleclear", part.item_puzzleclear);
}

Json snapshot_to_json(const RoomSnapshot& snapshot) {
  // Starts as an object, so that a snapshot without rooms is still written as one.
  Json json = Json::object();
  for (const auto& [room, states] : snapshot) json[std::string(enum_name(room))] = states;
  return json;
}

// Rooms are added to what the snapshot already holds, so it should come in empty. An unknown room
// name throws after the rooms before it have gone in.
void read_json(const Json& json, RoomSnapshot& snapshot) {
  for (const auto& member : members_of(json)) {
    const std::string& name = member.first;
    const auto room = enum_from_name<ROOMTYPE>(name);
    if (!room) throw JsonError("there is no room " + name);
    std::vector<ObjectStatesData> states;
    read_member(json, name, states);
    snapshot.add(*room, std::move(states));
  }
}

}  // namespace game
