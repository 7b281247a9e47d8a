// Which rooms each episode's house has. The menus judge a save by this, without loading the house.
#pragma once

#include <span>

#include "foundation/game_types.h"

namespace game {

/// In the order of their roots in the play scene; none for an episode that cannot be played.
inline std::span<const ROOMTYPE> rooms_of_episode(int episode) {
  using enum ROOMTYPE;
  static constexpr ROOMTYPE kFirst[]{Door,      Entrance,  Livingroom_0, Livingroom_1, Livingroom_2,
                                     Kitchen_0, Kitchen_1, Hollway,      Restroom,     Warehouse,
                                     Library,   Bedroom,   Entrance_1};
  static constexpr ROOMTYPE kSecond[]{StrangeRoom_0, StrangeRoom_1, Livingroom_0,
                                      Livingroom_1,  Restroom,      AtticRoom};
  if (episode == 1) return kFirst;
  if (episode == 2) return kSecond;
  return {};
}

}  // namespace game
