// The event actions that reach beyond the room: sound, the story, saves and the services.

#include "foundation/event_sound.h"
#include "foundation/save_files.h"
#include "frontend/popup.h"
#include "play/events/play_ctrl.h"
#include "play/events/set_event.h"
#include "play/hud/play_ui.h"
#include "services/achievements.h"
#include "services/analytics.h"
#include "services/game_service.h"
#include "services/review.h"
#include "story/cutscenes/cutscene_runner.h"
#include "story/dialogue/dialogue_box.h"
#include "story/screen/fade.h"
#include "story/tutorial/tutorial.h"

namespace game {
namespace {

constexpr float kReviewDelay = 0.5F;

}  // namespace

Routine SetEvent::PlaySfx(Sound sound) {
  EventSound::instance->Sfx_Effect_Sound_Play(sound);
  co_await next_frame();
}

Routine SetEvent::SoundChange(BGM_Sound_type type, BGM_Sound_id id, bool keeps_same_track) {
  // A cutscene changes the music without a word to myBGM, so ask what really plays.
  if (!keeps_same_track || !EventSound::instance->is_music(id)) {
    // BgmChange always comes here; Music does so only when another track is playing.
    EventSound::instance->BackGround_Change(type, id);
  }
  // Recorded even when the track was left running, since TalkStart returns to this value after a
  // dialogue.
  PlayCtrl::instance->myBGM = id;
  co_await next_frame();
}

Routine SetEvent::TalkStart(int dialogueId, float delay, bool isDialogueBGM,
                            BGM_Sound_id dialogueBGM) {
  co_await seconds(delay);
  // Read after the delay and before the talk. The dialogue's own track is never written to myBGM,
  // so a save made meanwhile still remembers the room's music.
  const BGM_Sound_id room_music = PlayCtrl::instance->myBGM;
  if (isDialogueBGM) EventSound::instance->BackGround_Change(BGM_Sound_type::Change, dialogueBGM);
  // The play UI stays hidden until isTalk turns false, and the batch is held for just as long.
  PlayUI::instance->Hide_AllPlayUI();

  const Ref<Dialogue_Manager> dialogue = Dialogue_Manager::Instance();
  dialogue->Talk_Start(dialogueId);
  while (dialogue->isTalk) co_await next_frame();

  if (isDialogueBGM) EventSound::instance->BackGround_Change(BGM_Sound_type::Change, room_music);
  PlayUI::instance->Show_AllPlayUI();
}

Routine SetEvent::TimeLineEvent(int number) {
  // The wait ends once isPlayTimeLine is false, so the cutscene must have raised it by the time
  // this call returns.
  TimeLineEventCtrl::instance->PlayTimeLineEvent(number);
  while (TimeLineEventCtrl::instance->isPlayTimeLine) co_await next_frame();
  PlayUI::instance->Hide_EventSceneUI();
}

Routine SetEvent::Tutorial(int step) {
  // In a scene without a TutorialCtrl the step only costs a frame.
  if (const Ref<TutorialCtrl> tutorial = TutorialCtrl::instance) {
    if (PlayCtrl::instance->isDoEvent && step == tutorial_step::kOffer)
      tutorial->Show_Tutorial(step);
    if (PlayCtrl::instance->isPlayTutorial) tutorial->Show_Tutorial(step);
  }
  co_await next_frame();
}

// This fade belongs to FadeCtrl and is separate from fadeScreenImage, which MoveRoom darkens.
Routine SetEvent::FadeOut_Screen() { co_await start(FadeCtrl::instance->Play_FadeOut()); }

Routine SetEvent::FadeIn_Screen() { co_await start(FadeCtrl::instance->Play_FadeIn()); }

Routine SetEvent::Delay_timer(float time) { co_await seconds(time); }

Routine SetEvent::AutoSave() {
  if (Json_Parser::instance->save_slot(LoadDataType::AutoSave)) {
    // Started without being awaited, so the batch goes on while the symbol shows. A failed save
    // does not stop the batch either; the player is told and the next step follows.
    start(PlayUI::instance->Show_SaveSimbol());
  } else {
    tell_player("popup_saveFailed");
  }
  co_await next_frame();
}

Routine SetEvent::UnlockCount() {
  PlayCtrl::instance->UnlockCount();
  co_await next_frame();
}

Routine SetEvent::CheckAchivement(int id) {
  AchivementCtrl::instance->Check_Achivement(id);
  co_await next_frame();
}

Routine SetEvent::MyGPGSAchievement(MYGPGSAchievement achievement) {
  const std::string name(enum_name(achievement));
  // An achievement value without a name is skipped, as there would be nothing to report it under.
  if (!name.empty()) MyGameService::instance->ReportAchivenemt(name);
  co_await next_frame();
}

Routine SetEvent::InAppReview() {
  // The popup opens half a second after the step is reached, and the batch does not wait for it to
  // close.
  co_await seconds(kReviewDelay);
  ReviewCtrl::instance->Show_ReviewPopup();
}

Routine SetEvent::AnalysticLogEvent(AnalysticsCustomEventName name,
                                    AnalysticsCustomEventParam param) {
  // Logged when the batch reaches this step, not when it is queued, so a batch dropped earlier
  // leaves no entry.
  AnalyticsManager::instance->log_step(name, param);
  co_await next_frame();
}

}  // namespace game
