/*
 * Captures and restores the looks of a play scene's objects on three levels: the controller
 * gathers rooms by type, each room its objects by id, and each object the number of its active
 * look. Restoring walks the scene, not the snapshot, so entries for rooms or objects that no
 * longer exist are ignored. The check methods report duplicates that would make this matching
 * ambiguous.
 */
#include "foundation/room_snapshot.h"

#include <set>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "foundation/children.h"
#include "play/rooms/room_state.h"

namespace game {

int ObjectData::ActiveMyStateNum() const {
  const auto all = looks();
  const auto look = std::ranges::find_if(all, &Object::is_active);
  return look == all.end() ? kNoLook : static_cast<int>(look - all.begin());
}

void ObjectData::SetMyState(int activeNum) {
  // Every look is set, not just the chosen one. With three looks and activeNum 1, the second is
  // switched on and the first and third off.
  for (int number = 0; const auto& look : looks()) look->set_active(number++ == activeNum);
}

std::vector<Ref<Object>> ObjectData::looks() const {
  // The number that is saved is a position in this list, so reordering the looks or children
  // changes what existing saves show.
  return m_myStates.empty() ? children_of(object()) : m_myStates;
}

void ObjectData::describe(Fields& fields) {
  REQUIRED(id);
  FIELD(m_myStates);
}

void ObjectData::check(Problems& problems) const {
  // An empty reference counts as not active here.
  const auto is_active = [](const Ref<Object>& look) { return look && look->is_active(); };
  if (std::ranges::count_if(looks(), is_active) > 1) {
    problems.add(where(), "more than one look is active, and a save would keep only the first");
  }
}

std::vector<ObjectStatesData> RoomData::MyObjectState() const {
  std::vector<ObjectStatesData> states;
  for (const auto& saved : objects()) states.push_back({saved->id, saved->ActiveMyStateNum()});
  return states;
}

void RoomData::SetMyObjectState(const std::vector<ObjectStatesData>& states) {
  for (const auto& saved : objects()) {
    // The first entry with this id wins, so two objects sharing an id would both take the state of
    // the first.
    const auto state = std::ranges::find(states, saved->id, &ObjectStatesData::objectId);
    if (state != states.end()) saved->SetMyState(state->activeStateNum);
  }
}

void RoomData::on_enable() {
  // The save takes its current room from RoomState, so this line decides which room a later load
  // opens.
  if (RoomState::instance) RoomState::instance->myRoom = myRoomType;
}

std::vector<Ref<ObjectData>> RoomData::objects() const {
  return m_myObjects.empty() ? object().find_all_below<ObjectData>(Among::All) : m_myObjects;
}

void RoomData::describe(Fields& fields) {
  REQUIRED(myRoomType);
  FIELD(m_myObjects);
}

void RoomData::check(Problems& problems) const {
  std::set<int> ids;
  for (const auto& saved : objects()) {
    // insert reports false for an id seen before, so the first holder passes and each later one is
    // reported.
    if (saved && !ids.insert(saved->id).second) {
      problems.add(saved->where(), fmt::format("another object of this room has id {}", saved->id));
    }
  }
}

RoomSnapshot RoomDataCtrl::MyRoomData() const {
  RoomSnapshot snapshot;
  // For a second room of the same type, add keeps the first one's states and drops these.
  for (const auto& room : rooms()) snapshot.add(room->myRoomType, room->MyObjectState());
  return snapshot;
}

void RoomDataCtrl::SetMyRoomData(const RoomSnapshot& snapshot) {
  for (const auto& room : rooms()) {
    if (const auto* states = snapshot.find(room->myRoomType)) room->SetMyObjectState(*states);
  }
  log_info("[로드]오브젝트 세팅 완료");
}

bool RoomDataCtrl::has_room(ROOMTYPE type) const {
  return std::ranges::count(rooms(), type, &RoomData::myRoomType) > 0;
}

std::vector<Ref<RoomData>> RoomDataCtrl::rooms() const {
  return m_roomDatas.empty() ? object().find_all_below<RoomData>(Among::All) : m_roomDatas;
}

void RoomDataCtrl::describe(Fields& fields) { FIELD(m_roomDatas); }

void RoomDataCtrl::check(Problems& problems) const {
  std::set<ROOMTYPE> types;
  for (const auto& room : rooms()) {
    if (room && !types.insert(room->myRoomType).second) {
      problems.add(room->where(),
                   fmt::format("another room is {} already", enum_name(room->myRoomType)));
    }
  }
}

REGISTER_COMPONENT(ObjectData);
REGISTER_COMPONENT(RoomData);
REGISTER_COMPONENT(RoomDataCtrl);

}  // namespace game
