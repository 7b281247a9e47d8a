// The play controller's side of each kind of step: which action it queues, with which parameters.

#include "engine/graphics/renderer.h"
#include "engine/scene/stage.h"
#include "play/events/play_ctrl.h"
#include "play/events/set_event.h"

namespace game {

// Turns a step's data into a call of the matching AddEvent method, which has setEevent build the
// action and passes it to queue(). Each case reads only the parameters of its own kind; whatever
// else the step holds is ignored.
void PlayCtrl::queue_step(const MyEvent& step) {
  using enum MyEventType;
  // Every case returns, so none falls through to the next. There is no default: a value without a
  // case would queue nothing, and a compiler that checks enum switches can point out a kind that
  // was forgotten.
  switch (step.myEventType) {
    case StateChanger:
      // The step is const, so its lists are copied into the call and it keeps its own; the same
      // step can be queued again later.
      return AddEvent_StateChange(step.activeStateArray, step.inactiveStateArray, step.fadeTime,
                                  step.changesound_id);
    case Sfx:
      return AddEvent_PlaySfx(step.mySfxId);
    case Dialogue:
      return AddEvent_Talk(step.dialogueId, step.Deley_time, step.isDialogueBGM, step.dialogueBGM);
    case MoveRoom:
      return AddEvent_MoveRoom(step.moveRoom);
    case ShakeObject:
      // The fallback is worked out now, at queueing. The action holds on to that parent even if
      // the owner is moved under another object before its turn comes. The owner is looked at only
      // when shakeObject is unset.
      return AddEvent_ShakeObject(step.shakeObject ? step.shakeObject : step.owner->parent(),
                                  step.shakeTime, step.shakesound_id);
    case ShakeScreen:
      return AddEvent_ShakeScreen(step.screenShakeTime, step.screenShakeAmount,
                                  step.shakeScreensound_id);
    case ParticlePlay:
      return AddEvent_PlayParticle(step.myParticle);
    case Puzzle:
      return AddEvent_Puzzle(step.myPuzzle, step.puzzle_fadeIn, step.puzzle_fadeOut);
    case GetItem:
      return AddEvent_GetItem(step.getItemId);
    case DelayTime:
      return AddEvent_Delaytime(step._event_delay);
    case BgmChange:
      return AddEvent_SoundChange(step._bgmtype, step._bgmid, step.keeps_same_track);
    // A valid kind that queues no action; the steps before and after it are unaffected.
    case RoomSetting:
      return;
    case TimeLineEvent:
      return AddEvent_TimeLineEvent(step.activeTimeLineNum);
    case ZoomObjectClose:
      return AddEvent_ZoomObjectClose();
    case FadeOutScreen:
      return AddEvent_FadeOutScreen();
    case FadeInScreen:
      return AddEvent_FadeInScreen();
    case AutoSaveGame:
      return AddEvent_AutoSave();
    case Animation:
      return AddEvent_Animaion(step.animationObject, step.animationSound_id);
    case Achivement:
      return AddEvent_Achivement(step.achivement_id);
    case Tutorial:
      // The number goes through as it is, including the -1 that offers the tutorial.
      return AddEvent_Tutorial(step.tutorialNum);
    case UnlockCount:
      return AddEvent_UnlockCount();
    case MYGPGS_Achievement:
      return AddEvent_MyAchivement(step.myGPGSAchivement);
    case Review:
      return AddEvent_InAppReview();
    case Analytics:
      return AddEvent_AnalysticLogEvent(step.analysticEventName, step.analysticEventParam);
  }
}

void PlayCtrl::AddEvent_StateChange(ObjectList shown, ObjectList hidden, float fadeTime,
                                    Sound sound) {
  // Announces the objects to the renderer when the step is queued, not when its turn comes. This
  // must stay ahead of the move below, which empties the list. Empty entries are skipped here but
  // stay in the list: for a door, an empty entry and a lamp, two objects are announced and three
  // entries are handed on.
  for (const auto& object : shown) {
    if (object) service<Renderer>().foresee(*object);
  }
  // Both lists were taken by value, so moving them into the action costs the caller nothing.
  queue(setEevent->StateChage(std::move(shown), std::move(hidden), fadeTime, sound));
}

void PlayCtrl::AddEvent_PlaySfx(Sound sound) { queue(setEevent->PlaySfx(sound)); }

void PlayCtrl::AddEvent_Talk(int dialogueId, float delay, bool isDialogueBGM,
                             BGM_Sound_id dialogueBGM) {
  queue(setEevent->TalkStart(dialogueId, delay, isDialogueBGM, dialogueBGM));
}

// The second parameter has no name and is not read: whatever a caller passes for it changes
// nothing.
void PlayCtrl::AddEvent_MoveRoom(ROOMTYPE room, bool /*Sound*/) {
  queue(setEevent->MoveRoom(room));
}

void PlayCtrl::AddEvent_ShakeObject(Ref<Object> target, float time, Sound sound) {
  queue(setEevent->ShakeObject(target, time, sound));
}

// Time comes before amount, while MyEvent declares the amount first. Both are floats, so the
// compiler would accept them swapped: the defaults would then shake for 20 seconds by 0.2 instead
// of for 0.2 seconds by 20.
void PlayCtrl::AddEvent_ShakeScreen(float time, float amount, Sound sound) {
  queue(setEevent->ShakeScreen(time, amount, sound));
}

void PlayCtrl::AddEvent_PlayParticle(Ref<ParticleSystem> particle) {
  queue(setEevent->PlayParticle(particle));
}

// Two bools side by side, which the compiler cannot tell apart: fade-in comes first, here and in
// the call to PuzzleStart.
void PlayCtrl::AddEvent_Puzzle(PUZZLE puzzle, bool fadeIn, bool fadeOut) {
  queue(setEevent->PuzzleStart(puzzle, fadeIn, fadeOut));
}

void PlayCtrl::AddEvent_GetItem(int itemId) { queue(setEevent->GetItem(itemId)); }

// queue_step has no case for this, so a step cannot ask for it; using an item is queued by a
// direct call.
void PlayCtrl::AddEvent_UseItem(int itemId) { queue(setEevent->UseItem(itemId)); }

void PlayCtrl::AddEvent_Delaytime(float time) { queue(setEevent->Delay_timer(time)); }

// Nothing is compared with the current music here; the wish to keep the same track simply travels
// along with the id.
void PlayCtrl::AddEvent_SoundChange(GameManagers::BGM_Sound_type type, BGM_Sound_id id,
                                    bool keeps_same_track) {
  queue(setEevent->SoundChange(type, id, keeps_same_track));
}

void PlayCtrl::AddEvent_TimeLineEvent(int number) { queue(setEevent->TimeLineEvent(number)); }

void PlayCtrl::AddEvent_ZoomObjectClose() { queue(setEevent->ZoomObjectClose()); }

void PlayCtrl::AddEvent_FadeOutScreen() { queue(setEevent->FadeOut_Screen()); }

void PlayCtrl::AddEvent_FadeInScreen() { queue(setEevent->FadeIn_Screen()); }

void PlayCtrl::AddEvent_AutoSave() { queue(setEevent->AutoSave()); }

void PlayCtrl::AddEvent_Animaion(Ref<ClipPlayer> animation, Sound sound) {
  queue(setEevent->AnimationObject(animation, sound));
}

// Takes a plain number and goes to CheckAchivement. AddEvent_MyAchivement below takes an enum and
// goes to another action, so the two kinds of step are not interchangeable.
void PlayCtrl::AddEvent_Achivement(int id) { queue(setEevent->CheckAchivement(id)); }

void PlayCtrl::AddEvent_Tutorial(int step) { queue(setEevent->Tutorial(step)); }

void PlayCtrl::AddEvent_UnlockCount() { queue(setEevent->UnlockCount()); }

void PlayCtrl::AddEvent_MyAchivement(MYGPGSAchievement achievement) {
  queue(setEevent->MyGPGSAchievement(achievement));
}

void PlayCtrl::AddEvent_InAppReview() { queue(setEevent->InAppReview()); }

// Name and parameter are separate enums, so swapping them does not compile; whether the two belong
// together is not checked here.
void PlayCtrl::AddEvent_AnalysticLogEvent(AnalysticsCustomEventName name,
                                          AnalysticsCustomEventParam param) {
  queue(setEevent->AnalysticLogEvent(name, param));
}

}  // namespace game
