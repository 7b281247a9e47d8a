// One scripted step of an event list: its kind, and the parameters of every kind.
//
// A scene writes a step on one line, such as `Dialogue: 22`, and can set only the parameters that
// its kind uses (docs/events.md).
#pragma once

#include "engine/scene/codec.h"
#include "foundation/game_types.h"
#include "foundation/prelude.h"
#include "foundation/sound_ids.h"
#include "puzzles/puzzle_id.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

namespace game {

using ObjectList = std::vector<Ref<Object>>;

/// Times are in seconds.
struct MyEvent {
  using Sound = GameManagers::SFX_Sound_id;

  void AddState_Dialogue(int id);
  void AddItemId(int id);

  void describe(Fields& fields);

  MyEventType myEventType = MyEventType::StateChanger;

  AnalysticsCustomEventName analysticEventName = AnalysticsCustomEventName::ep1_progress;
  AnalysticsCustomEventParam analysticEventParam = AnalysticsCustomEventParam::ep1_start;
  MYGPGSAchievement myGPGSAchivement = MYGPGSAchievement::Ep1Progress_20;
  int tutorialNum = 0;  ///< -1 offers the tutorial.
  int achivement_id = 0;

  ObjectList activeStateArray;
  ObjectList inactiveStateArray;
  float fadeTime = 0.2F;
  Sound changesound_id = Sound::sfx_none;

  Sound mySfxId = Sound::sfx_none;
  int activeTimeLineNum = 0;
  ROOMTYPE moveRoom = ROOMTYPE::None;

  Ref<Object> shakeObject;  ///< Unless set, the parent of `owner`.
  float shakeTime = 0.1F;
  Sound shakesound_id = Sound::sfx_none;

  float screenShakeAmount = 20;
  float screenShakeTime = 0.2F;
  Sound shakeScreensound_id = Sound::sfx_none;

  Ref<ParticleSystem> myParticle;
  Sound particlesound_id = Sound::sfx_none;

  PUZZLE myPuzzle = PUZZLE::None;
  bool puzzle_fadeIn = false;
  bool puzzle_fadeOut = false;

  int getItemId = 0;
  Ref<Object> getItemImage;

  int dialogueId = 0;
  float Deley_time = 0.1F;
  bool isDialogueBGM = false;
  GameManagers::BGM_Sound_id dialogueBGM = GameManagers::BGM_Sound_id::bgm_none;

  GameManagers::BGM_Sound_type _bgmtype = GameManagers::BGM_Sound_type::none;
  GameManagers::BGM_Sound_id _bgmid = GameManagers::BGM_Sound_id::bgm_none;
  bool keeps_same_track = false;  ///< If `_bgmid` is the current music, it plays on unbroken.

  int _Dummy = 0;
  float _event_delay = 0;

  Ref<ClipPlayer> animationObject;
  Sound animationSound_id = Sound::sfx_none;

  Ref<Object> owner;  ///< The object that lists this step.
  Location where;
};

using EventList = std::vector<MyEvent>;

}  // namespace game

namespace engine {

DECLARE_CODEC(game::MyEvent);
DECLARE_CODEC(game::EventList);  // A list among the steps stands for its own steps.

}  // namespace engine
