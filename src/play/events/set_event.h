// The event actions: one routine for each kind of step, made now and started later by the runner.
//
// An action holds up its batch for as long as it lasts; one that acts at once still takes a frame.
// Actions run on the play controller, but whatever they start runs here, so that a fade or a pickup
// is finished even when the batch is dropped.
#pragma once

#include "play/events/my_event.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SetEvent : public Component {
 public:
  using BGM_Sound_id = GameManagers::BGM_Sound_id;
  using Sound = GameManagers::SFX_Sound_id;

  // Things in the room.

  Routine StateChage(ObjectList shown, ObjectList hidden, float fadeTime, Sound sound);
  Routine ShakeObject(Ref<Object> target, float time, Sound sound);
  Routine ShakeScreen(float time, float amount, Sound sound);
  Routine PlayParticle(Ref<ParticleSystem> particle);
  Routine AnimationObject(Ref<ClipPlayer> animation, Sound sound);
  Routine MoveRoom(ROOMTYPE room);
  Routine ZoomObjectClose();
  /// Ends only if the board is solved.
  Routine PuzzleStart(PUZZLE puzzle, bool fadeIn, bool fadeOut);
  Routine GetItem(int itemId);
  Routine UseItem(int itemId);

  // Sound and story.

  Routine PlaySfx(Sound sound);
  Routine SoundChange(GameManagers::BGM_Sound_type type, BGM_Sound_id id, bool keeps_same_track);
  Routine TalkStart(int dialogueId, float delay, bool isDialogueBGM, BGM_Sound_id dialogueBGM);
  Routine TimeLineEvent(int number);
  Routine Tutorial(int step);
  Routine FadeOut_Screen();
  Routine FadeIn_Screen();
  Routine Delay_timer(float time);

  // Progress.

  Routine AutoSave();
  Routine UnlockCount();
  Routine CheckAchivement(int id);
  Routine MyGPGSAchievement(MYGPGSAchievement achievement);
  Routine InAppReview();
  Routine AnalysticLogEvent(AnalysticsCustomEventName name, AnalysticsCustomEventParam param);

  // Fades that the actions start.

  /// Covers the room, and keeps touches from it until FadeIn has ended.
  Routine FadeOut(float fadeTime, float holdTime);
  Routine FadeIn(float fadeTime);
  Routine SpriteApear(Ref<SpriteRenderer> sprite, float fadeTime);
  Routine SpriteHide(Ref<SpriteRenderer> sprite, float fadeTime);

  void describe(Fields& fields) override;

  Ref<Image> fadeScreenImage;
  Ref<SpriteRenderer> fadeFuzzleImage;
  Ref<Object> backgroundObj;  ///< What a shake of the screen moves.
};

}  // namespace game
