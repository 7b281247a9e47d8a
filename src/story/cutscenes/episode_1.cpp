// The cutscenes of episode 1 after its opening: two in the house, and the two endings.
#include "engine/animation/clip_player.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "play/events/play_ctrl.h"
#include "play/hud/play_ui.h"
#include "story/cutscenes/cutscene.h"
#include "story/cutscenes/cutscene_runner.h"
#include "story/screen/ending_screen.h"
#include "story/screen/fade.h"
#include "story/screen/screen_effects.h"

namespace game {

/// A cutscene that can be skipped and has two stagings, the second with music of its own.
class TwoStagings : public Cutscene {
 public:
  void describe(Fields& fields) override {
    Cutscene::describe(fields);
    REQUIRED(scene1);
    REQUIRED(scene2);
    REQUIRED(bgm2);
  }

  Ref<Object> scene1;
  Ref<Object> scene2;
  BGM_Sound_id bgm2{};

 private:
  void on_start() override {
    FadeCtrl::instance->FadeIn();
    start(play());
    PlayCtrl::instance->isSkipEventScene = true;
  }

  virtual Routine play() = 0;
};

/// Kang is found in the pantry.
class TimeLineEvent_1 : public TwoStagings {
 public:
  void describe(Fields& fields) override {
    TwoStagings::describe(fields);
    REQUIRED(bgm1);
    REQUIRED(anim_kangBlur);
  }

  void check(Problems& problems) const override { check_group(kLines, 1, problems); }

  BGM_Sound_id bgm1{};
  Ref<ClipPlayer> anim_kangBlur;

 private:
  static constexpr int kLines = 18;

  void on_disable() override {
    if (CameraEffect::instance) CameraEffect::instance->MovieOff();
  }

  Routine play() override {
    change_music(bgm1);
    co_await anim_kangBlur->play_through();

    // The fade-in replaces the fade-out at once: a cut to black that clears.
    FadeCtrl::instance->FadeOut();
    cut(scene1, scene2);
    CameraEffect::instance->MovieOn();
    FadeCtrl::instance->FadeIn();

    change_music(bgm2);
    co_await tell(kLines);
    TimeLineEventCtrl::instance->StopTimeLineEvent();
  }
};

/// The second disc plays, and Kang tells what she did.
class TimeLineEvent_2 : public TwoStagings {
 public:
  void check(Problems& problems) const override { check_group(kLines, kOnDisc + 1, problems); }

 private:
  static constexpr int kLines = 35;
  static constexpr int kOnDisc = 6;  // So many lines are the recording's.

  Routine play() override {
    CameraEffect::instance->MovieOn();
    const Interludes interludes{{kOnDisc, turn_to_the_room()}};
    co_await tell(kLines, kUsualGap, interludes);
    TimeLineEventCtrl::instance->StopTimeLineEvent();
  }

  Routine turn_to_the_room() {
    co_await fade_screen_out();
    cut(scene1, scene2);
    FadeCtrl::instance->FadeIn();
    change_music(bgm2);
    co_await seconds(0.5F);
  }
};

/// The first ending: Kim leaves with what she has.
class TileLineEvent_4 : public Cutscene {
 public:
  void describe(Fields& fields) override {
    REQUIRED(bgm);
    REQUIRED(endingUi);
  }

  BGM_Sound_id bgm{};
  Ref<EndingUI> endingUi;

 private:
  void on_start() override {
    change_music(bgm);
    FadeCtrl::instance->FadeIn();
    endingUi->PlayEndingScene(EndingUI::EndingType::Ending1);
    PlayUI::instance->Hide_AllPlayUI();
  }
};

/// The second ending: the last lock is open.
class TimeLineEvent_5 : public Cutscene {
 public:
  void describe(Fields& fields) override {
    Cutscene::describe(fields);
    REQUIRED(bgm);
    REQUIRED(endingUi);
    REQUIRED(kang_face1);
    REQUIRED(balckFade);
    REQUIRED(particel_smog);
  }

  void check(Problems& problems) const override { check_group(kLines, kBeforeKang + 1, problems); }

  BGM_Sound_id bgm{};
  Ref<EndingUI> endingUi;
  Ref<Object> kang_face1;
  Ref<Object> balckFade;
  Ref<ParticleSystem> particel_smog;

 private:
  static constexpr int kLines = 52;
  static constexpr int kBeforeKang = 9;

  void on_start() override {
    PlayUI::instance->Hide_AllPlayUI();
    CameraEffect::instance->MovieOn();
    start(play());
  }

  Routine play() {
    co_await seconds(2);
    FadeCtrl::instance->FadeIn();
    change_music(bgm);
    const Interludes interludes{{kBeforeKang, cut_later(nullptr, kang_face1)}};
    co_await tell(kLines, kUsualGap, interludes);
    co_await seconds(1);
    co_await fade_screen_out();

    balckFade->show();
    myText->text.clear();
    particel_smog->play();
    co_await seconds(1);
    FadeCtrl::instance->FadeIn();
    endingUi->PlayEndingScene(EndingUI::EndingType::Ending2);
  }
};

REGISTER_COMPONENT(TimeLineEvent_1);
REGISTER_COMPONENT(TimeLineEvent_2);
REGISTER_COMPONENT(TileLineEvent_4);
REGISTER_COMPONENT(TimeLineEvent_5);

}  // namespace game
