// The names of everything the game plays. A member's name is also the name of its clip under
// resources/Audio/, and the word that scene files use for it.

#pragma once

namespace game::GameManagers {

// Music, in Audio/BGM/. Every track loops. Saves hold these as numbers: never reorder them.
enum class BGM_Sound_id {
  bgm_none = 0,
  Title,
  Hollow_Keep_Master_V1,  // the main theme in full
  Last_Choice_Master,     // the endings of episode 2
  ambi_jay,               // rain and a far music box, under the opening captions
  ambi_car,               // inside a car in the rain
  ambi_house,             // no music: clocks, and rain behind glass
  bgm_doorstep,           // sparse and patient: the porch and the hall
  bgm_parlour,            // a slow waltz: the living rooms
  bgm_clockwork,          // busy and curious: the study and the workshop
  bgm_cellar,             // low and uneasy: cellars, stores and the boiler
  bgm_memory,             // a music box: flashbacks and letters
  bgm_pendant,            // Kang's theme
  bgm_tension,            // confrontations and danger
  bgm_hidden_room,        // Mina's theme: the start of episode 2
  bgm_attic,              // Mina's theme, climbing: the end of episode 2
  bgm_farewell,           // the endings of episode 1
};

// What to do with the music.
enum class BGM_Sound_type {
  none = 0,
  Change,      // cross-fade to a track
  Mute,        // fade out and pause
  Play_Full,   // cross-fade to a track, from its start
  RePlay,      // fade the current track back in
  Volum_down,  // duck under speech
  Volum_up,
};

// The sounds of things, in Audio/SFX/SFX/.
enum class SFX_Sound_id {
  sfx_none = 0,

  sfx_move,               // footsteps
  sfx_interaction_light,  // a touch that something answers
  sfx_interaction_nomal,  // a dull double knock: that does not work
  sfx_useItem,
  sfx_suprise,  // a fright
  sfx_reveal,   // a shimmer: something hidden comes to light

  sfx_button_light,
  sfx_button_normal,
  sfx_button_electronic_light,  // a keypad's beep
  sfx_switch,
  sfx_lever,
  sfx_dial,  // one notch of a wheel
  sfx_gears,
  sfx_device_on,  // power comes, or a code is accepted
  sfx_device_error,
  sfx_device_warnning,

  sfx_door_open,
  sfx_door_close,
  sfx_door_close_slam,
  sfx_door_locked,  // a handle rattles
  sfx_door_metal,   // a safe, an oven or a hatch swings open
  sfx_drawer_wood,
  sfx_drawer_metal,
  sfx_cabinet_wood,
  sfx_cabinet_wood_wild,  // a wooden cover springs open
  sfx_box_open,
  sfx_slide_heavy,  // furniture or a wall grinds aside

  sfx_key_turn,
  sfx_lock_open,
  sfx_chain,
  sfx_screw,

  sfx_put_wood,  // a tile or a piece is set down
  sfx_put_metal,
  sfx_hit,  // a heavy blow
  sfx_paper,
  sfx_cloth,
  sfx_cut,
  sfx_rope,
  sfx_dig,
  sfx_glass_clink,
  sfx_glass_break,

  sfx_water_pour,
  sfx_steam,
  sfx_fire,  // a match is struck and a flame catches
  sfx_thunder,

  sfx_phone_ring,
  sfx_tv_static,
  sfx_clock_chime,
  sfx_gowk,  // the clock's cuckoo
};

// The sounds of the interface, in Audio/SFX/UI/.
enum class UI_Sound_id {
  ui_button_light,
  ui_button_heavy,
  ui_selectItem,
  ui_getItem,
  ui_zoomObject,
  ui_playPopup,
  ui_hint,        // energy is spent or gained
  ui_hintButton,  // a hint that is paid for is shown again
  ui_puzzleClear,
  ui_achievement,
  ui_page,
  ui_typing,  // loops while text is revealed
};

// Stingers and ambiences, in Audio/SFX/Effect/.
enum class Effect_Sound_id {
  effect_deepSlince,  // one deep boom
  effect_policeSiren,
  effect_rain,  // loops
  effect_fire,  // loops: a hearth, an oven or the boiler
};

}  // namespace game::GameManagers
