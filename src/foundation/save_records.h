// What a save slot holds. Each record's fields are written in this order and under these names.
#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "foundation/game_types.h"
#include "foundation/ordered_map.h"
#include "foundation/sound_ids.h"

namespace game {

struct PlayData {
  ROOMTYPE myRoom = ROOMTYPE::None;
  std::vector<int> myItemIds;  ///< In the order of the bar.
  GameManagers::BGM_Sound_id myBGM = GameManagers::BGM_Sound_id::bgm_none;
  engine::DateTime mySaveTime;

  // These only keep their places in the file. The real counts are among the preferences.
  int count_getItem = 0;
  int count_unlockObject = 0;
  int count_combineItem = 0;
};

inline constexpr int kNoLook = -1;

/// One changeable object of a room.
struct ObjectStatesData {
  int objectId = 0;
  int activeStateNum = 0;  ///< The index of the look that is shown, or kNoLook.
};

using RoomSnapshot = OrderedMap<ROOMTYPE, std::vector<ObjectStatesData>>;

/// One part of an item's model that the player has changed.
struct ItemEvnetData {
  std::string item_name;  ///< Of the part's object.
  bool item_active = false;
  GameManagers::Item_Using_STATE item_type = GameManagers::Item_Using_STATE::none;
  int item_data = 0;  ///< How many of its steps are done.
  bool item_puzzleclear = false;
};

// The rest are in no file.

/// The three sliders, each from 0 to 1.
struct Player_Setting {
  float bgm_volume = 0;
  float sfx_volume = 0;
  float voice_volume = 0;
};

struct PlayerData {
  int myEnerge = 0;
  engine::DateTime myStartTime;
  engine::DateTime myExitTime;
  float time_count = 0;
};

struct RoomStartEventData {
  std::string room_name;
  int room_sound = 0;
  bool room_bgm_active = false;
  bool room_start_event = false;
  bool room_next_event = false;
  int room_eventcount = 0;
};

struct MyItemHint {
  bool hint1 = false;
  bool hint2 = false;
  bool hint3 = false;
};

struct PropEffectValue {};

}  // namespace game
