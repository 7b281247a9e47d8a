// Which room of the house the player is in. At most one room's root is active.
#pragma once

#include "foundation/game_types.h"
#include "foundation/prelude.h"

namespace game {

class RoomState : public Component {
 public:
  static inline Ref<RoomState> instance;

  /// A room that the episode lacks leaves them all hidden.
  void ActiveRoom(ROOMTYPE room);

  /// Null if the house has no such room.
  Ref<Object> root_of(ROOMTYPE room) const;

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  /// The roots in the episode's order. Unless set, each room below this object takes its place.
  std::vector<Ref<Object>> rooms;
  ROOMTYPE myRoom = ROOMTYPE::None;
  /// Whose house this is. It becomes the game's episode when no menu has chosen one.
  int episode = 0;

 private:
  void on_create() override;
  void on_start() override;

  std::vector<Ref<Object>> rooms_in_order() const;
};

}  // namespace game
