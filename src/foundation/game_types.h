// The enumerations that all parts of the game share.
//
// Scene files, saves, text tables and the outside services go by these names and numbers: add at
// the end, and never rename or renumber.
#pragma once

namespace game {

/// A member's name is also the text key of the room's name.
enum class ROOMTYPE {
  None = 0,
  Door,
  Entrance,
  Livingroom_0,
  Livingroom_1,
  Livingroom_2,
  Kitchen_0,
  Kitchen_1,
  Hollway,
  Restroom,
  Warehouse,
  Library,
  Bedroom,
  Entrance_1,
  StrangeRoom_0,
  StrangeRoom_1,
  AtticRoom,
};

/// The kind of a scripted step.
enum class MyEventType {
  StateChanger = 0,
  Sfx,
  Dialogue,
  MoveRoom,
  ShakeObject,
  ShakeScreen,
  ParticlePlay,
  Puzzle,
  GetItem,
  DelayTime,
  BgmChange,
  RoomSetting,
  TimeLineEvent,
  ZoomObjectClose,
  FadeOutScreen,
  FadeInScreen,
  AutoSaveGame,
  Animation,
  Achivement,
  Tutorial,
  UnlockCount,
  MYGPGS_Achievement,
  Review,
  Analytics,
};

/// What a touchable object of a room is.
enum class MyObjectType { None = 0, Event, Item };

/// What the cursor shows for a bare touch.
enum class CusorType { Hand = 0, View, Move, Dust, Dont };

/// How deep the open menu is.
enum class ScreenState { Normal = 0, Menu_Depth_1, Menu_Depth_2 };

/// A save slot, or none for a new game.
enum class LoadDataType { New = 0, AutoSave, UserSave };

enum class GameLanguage { Korean = 0, English, Japanese, ChineseT, German, Spanish, ChineseS };

enum class AnalysticsCustomEventName {
  ep1_progress = 0,
  ep2_progress,
  ep3_progress,
  energy_get,
  energy_use,
};

/// Steps of the story, sources of energy, and reasons for spending it.
enum class AnalysticsCustomEventParam {
  ep1_start = 0,
  ep1_0_tutorial_done,
  ep1_1_entrance_open,
  ep1_2_livingroom_open,
  ep1_3_kichen_open,
  ep1_4_hallway_open,
  ep1_5_restroom_open,
  ep1_6_bedroom_open,
  ep1_7_warehouse_open,
  ep1_8_livingroom_open,
  ep1_9_entrance_open,
  ep1_10_ending1_done,
  ep1_11_ending2_done,
  get_ad_reward,
  get_autoCharge,
  get_achivement,
  get_tutorial = 17,
  use_interaction,
  use_hint_search,
  use_hint_text,
  unlock_ep2,
};

/// The game service knows these achievements by their names.
enum class MYGPGSAchievement {
  Ep1Progress_20 = 0,
  Ep1Progress_40,
  Ep1Progress_60,
  Ep1Progress_80,
  Ep1Progress_100_1,
  Ep1Progress_100_2,
};

namespace GameManagers {

/// A member's name is the scene's name, and its number the episode's.
enum class SceneData { Title = 0, Play_EP1, Play_EP2, Play_JB };

/// What a tap on a part of an item's model does.
enum class Item_STATE {
  Box_button = 0,
  Box_cover,
  Get_Item,
  Using_Item,
  Puzzle_item,
  Active_object,
  Puzzle,
};

/// What the right item does to such a part.
enum class Item_Using_STATE { none = 0, Get_Item, Play_Animation, Slot };

}  // namespace GameManagers
}  // namespace game
