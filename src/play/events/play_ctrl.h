// The controller of a play scene: the play state that gates all input, and the runner of events.
//
// Steps are turned into actions and queued. A runner takes the whole queue as one batch and runs
// it strictly in order; only one batch runs at a time, and what is queued meanwhile forms the next.
#pragma once

#include "play/events/my_event.h"

namespace engine {
class Camera;
}

namespace game {

class MyState;
class SetEvent;

class PlayCtrl : public Component {
 public:
  enum class STATE {
    State_Search = 0,
    State_Talk,
    State_ItemView,
    State_Puzzle,
    State_DoEvent,
    State_Pause,
  };

  using BGM_Sound_id = GameManagers::BGM_Sound_id;
  using Sound = GameManagers::SFX_Sound_id;

  /// Set when the controller starts, not when it is created.
  static inline Ref<PlayCtrl> instance;

  /// Queues the taking and using of items that `myState` calls for, then the steps, and starts a
  /// runner. It is accepted in every play state.
  void PlayEventsList(Ref<MyState> myState, const EventList& myEvents);
  /// A runner, for the caller to start. With `cosurDelay` the cursor's effect is seen first.
  Routine StartEvents(bool cosurDelay);
  /// Drops the running batch, the waiting runners and the queue.
  void StopEvents();

  /// The player may touch the room and the buttons around it.
  bool is_searching() const { return state == STATE::State_Search; }
  /// The selected item is the one that `myState` asks for.
  bool UseItemCheck(const MyState& myState) const;

  void UnlockCount();
  void Tutorial_Done();
  void SetActiveTutorial(bool active);
  void IgnoreSerchArea(bool active);

  // Each of these queues one action of SetEvent.

  void AddEvent_StateChange(ObjectList shown, ObjectList hidden, float fadeTime, Sound sound);
  void AddEvent_PlaySfx(Sound sound);
  void AddEvent_Talk(int dialogueId, float delay, bool isDialogueBGM, BGM_Sound_id dialogueBGM);
  void AddEvent_MoveRoom(ROOMTYPE room, bool Sound = false);
  void AddEvent_ShakeObject(Ref<Object> target, float time, Sound sound);
  void AddEvent_ShakeScreen(float time, float amount, Sound sound);
  void AddEvent_PlayParticle(Ref<ParticleSystem> particle);
  void AddEvent_Puzzle(PUZZLE puzzle, bool fadeIn, bool fadeOut);
  void AddEvent_GetItem(int itemId);
  void AddEvent_UseItem(int itemId);
  void AddEvent_Delaytime(float time);
  void AddEvent_SoundChange(GameManagers::BGM_Sound_type type, BGM_Sound_id id,
                            bool keeps_same_track = false);
  void AddEvent_TimeLineEvent(int number);
  void AddEvent_ZoomObjectClose();
  void AddEvent_FadeOutScreen();
  void AddEvent_FadeInScreen();
  void AddEvent_AutoSave();
  void AddEvent_Animaion(Ref<ClipPlayer> animation, Sound sound);
  void AddEvent_Achivement(int id);
  void AddEvent_Tutorial(int step);
  void AddEvent_UnlockCount();
  void AddEvent_MyAchivement(MYGPGSAchievement achievement);
  void AddEvent_InAppReview();
  void AddEvent_AnalysticLogEvent(AnalysticsCustomEventName name, AnalysticsCustomEventParam param);

  void describe(Fields& fields) override;

  STATE state = STATE::State_Search;
  STATE state_pausePre = STATE::State_Search;  ///< To return to when the menu closes.
  bool isShowHint = false;                     ///< A text hint is open.
  bool isZoomSearch = false;                   ///< A close-up is open.
  bool isSkipEventScene = false;               ///< A cutscene runs that can be skipped.
  bool isTutorialDone = false;
  bool isPlayTutorial = false;
  BGM_Sound_id myBGM = BGM_Sound_id::bgm_none;  ///< The music that a save remembers.

  Ref<Camera> camera_base;
  Ref<Object> ignoreSearchArea;  ///< Keeps taps from the room while a popup is up.
  Ref<SetEvent> setEevent;
  Ref<Object> tutorial;
  Ref<Object> tutorial_ui;

  std::vector<Routine> list_PlayEvents;
  int count_unlock = 0;
  bool isDoEvent = false;  ///< A batch runs.

 private:
  void on_start() override;

  void load_tutorial_flag();
  void queue_item_steps(MyState& myState);
  void queue_step(const MyEvent& step);
  void queue(Routine action) { list_PlayEvents.push_back(std::move(action)); }
};

}  // namespace game
