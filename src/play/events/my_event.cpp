/*
 * Lists a step's parameters by name for the scene system, and offers two setters that log the id
 * they store. The list covers every kind of step at once, since one struct serves them all.
 */
#include "play/events/my_event.h"

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/fields.h"

namespace game {

// Sets the id alone. myEventType stays as it was, and queue_step reads dialogueId only if that is
// Dialogue.
void MyEvent::AddState_Dialogue(int id) {
  dialogueId = id;
  log_info("Add Dialogue ID: {}", id);
}

void MyEvent::AddItemId(int id) {
  getItemId = id;
  log_info("Add Get Item ID: {}", id);
}

// owner and where are left out: they tell where a step belongs and are not parameters of it.
void MyEvent::describe(Fields& fields) {
  FIELD(myEventType);
  FIELD(analysticEventName);
  FIELD(analysticEventParam);
  FIELD(myGPGSAchivement);
  FIELD(tutorialNum);
  FIELD(achivement_id);
  FIELD(activeStateArray);
  FIELD(inactiveStateArray);
  FIELD(fadeTime);
  FIELD(changesound_id);
  FIELD(mySfxId);
  FIELD(activeTimeLineNum);
  FIELD(moveRoom);
  FIELD(shakeObject);
  FIELD(shakeTime);
  FIELD(shakesound_id);
  FIELD(screenShakeAmount);
  FIELD(screenShakeTime);
  FIELD(shakeScreensound_id);
  FIELD(myParticle);
  FIELD(particlesound_id);
  FIELD(myPuzzle);
  FIELD(puzzle_fadeIn);
  FIELD(puzzle_fadeOut);
  FIELD(getItemId);
  FIELD(getItemImage);
  FIELD(dialogueId);
  FIELD(Deley_time);
  FIELD(isDialogueBGM);
  FIELD(dialogueBGM);
  FIELD(_bgmtype);
  FIELD(_bgmid);
  FIELD(keeps_same_track);
  FIELD(_Dummy);
  FIELD(_event_delay);
  FIELD(animationObject);
  FIELD(animationSound_id);
}

}  // namespace game
