// What a save remembers of the rooms: which look each changeable object shows.
//
// Only an object's own flag counts, so rooms that are hidden are captured and restored as well.
// Whatever a snapshot does not mention stays as the scene set it.
#pragma once

#include "foundation/prelude.h"
#include "foundation/save_records.h"

namespace game {

/// An object with several looks, of which at most one is shown.
class ObjectData : public Component {
 public:
  /// The first look that is active, or kNoLook.
  int ActiveMyStateNum() const;
  /// Hides all others; a number that names no look hides them all.
  void SetMyState(int activeNum);
  std::vector<Ref<Object>> looks() const;

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  int id = 0;  ///< Unique in its room. Saves go by it, so it never changes once shipped.
  std::vector<Ref<Object>> m_myStates;  ///< Unless set, its children.
};

/// The root of a room. Switching it on makes this the current room.
class RoomData : public Component {
 public:
  std::vector<ObjectStatesData> MyObjectState() const;
  void SetMyObjectState(const std::vector<ObjectStatesData>& states);
  std::vector<Ref<ObjectData>> objects() const;

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  ROOMTYPE myRoomType = ROOMTYPE::None;
  std::vector<Ref<ObjectData>> m_myObjects;  ///< Unless set, all that are below it.

 private:
  void on_enable() override;
};

/// The parent of all rooms of a play scene.
class RoomDataCtrl : public Component {
 public:
  static inline Ref<RoomDataCtrl> instance;

  RoomSnapshot MyRoomData() const;
  void SetMyRoomData(const RoomSnapshot& snapshot);
  std::vector<Ref<RoomData>> rooms() const;
  bool has_room(ROOMTYPE type) const;

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  std::vector<Ref<RoomData>> m_roomDatas;  ///< Unless set, all that are below it.

 private:
  void on_create() override { claim(instance, this); }
};

}  // namespace game
