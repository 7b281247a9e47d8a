// The boards of episode 1, as event lists name them.
#pragma once

namespace game {

enum class PUZZLE {
  None = 0,
  Password,
  Colorbox,
  Shape,
  Doorlock,
  ElectricBox,
  Locker_Hallway,
  Locker_Warehouse,
  BookShelf,
  Telephone,
  TileSafe,
  DoorlockRandom,
  PendantLockRandom,
  Boiler,
  Frame,
};

}  // namespace game
