// The cutscenes of episode 2: three on the way up, and the two endings.
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "play/hud/play_ui.h"
#include "story/cutscenes/cutscene.h"
#include "story/cutscenes/cutscene_runner.h"
#include "story/screen/ending_screen.h"
#include "story/screen/fade.h"

namespace game {
namespace {

constexpr float kJoltTime = 0.2F;

void slam_door() { EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_door_close_slam); }

}  // namespace

/// Mina wakes. The clip of its object calls the two operations.
class TimeLineEvent_EP2_0 : public Cutscene {
 public:
  // Starts the jolt without waiting for it, so the clip that calls this plays on while the object
  // shakes.
  void Shake() {
    play_stinger();
    start(jolt(kJoltTime));
  }

  // The clip decides when the talk begins; nothing in this class starts it by itself.
  void Talk() { start(play()); }

  void describe(Fields& fields) override {
    Cutscene::describe(fields);
    OPERATION(Shake);
    OPERATION(Talk);
  }

  void check(Problems& problems) const override { check_group(kLines, 1, problems); }

 private:
  static constexpr int kLines = 101;

  Routine play() {
    co_await tell(kLines);
    TimeLineEventCtrl::instance->StopTimeLineEvent();
  }
};

/// Someone stands in the doorway.
class TimeLineEvent_EP2_1 : public Cutscene {
 public:
  // Leaves out the fields of the base, because this script tells no lines and fades no cover.
  void describe(Fields& fields) override { REQUIRED(obj_jaeho); }

  Ref<Object> obj_jaeho;

 private:
  void on_start() override { start(play()); }

  Routine play() {
    co_await seconds(3);
    obj_jaeho->show();
    EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_suprise);
    slam_door();
    // The sounds run alongside the jolt, which is waited for. From the start to the request to
    // close it takes 3 + 0.2 + 1 = 4.2 seconds.
    co_await jolt(kJoltTime);
    co_await seconds(1);
    TimeLineEventCtrl::instance->StopTimeLineEvent();
  }
};

/// The recording in the attic, which can be heard any number of times.
class TimeLineEvent_EP2_2 : public Cutscene {
 public:
  void check(Problems& problems) const override { check_group(kLines, 1, problems); }

 private:
  static constexpr int kLines = 129;
  static constexpr float kGap = 1.5F;

  // Uses on_enable() rather than on_start(), so that the recording begins again from its first
  // line each time the object is switched on.
  void on_enable() override { start(play()); }

  Routine play() {
    co_await tell(kLines, kGap);
    TimeLineEventCtrl::instance->StopTimeLineEvent();
  }
};

/// What the two endings share: the last fade, and the ending screen.
class LastChoice : public Cutscene {
 public:
  void describe(Fields& fields) override {
    Cutscene::describe(fields);
    REQUIRED(endingUi);
  }

  Ref<EndingUI> endingUi;

 protected:
  static constexpr float kShortGap = 0.5F;

  // Hands over to the ending screen, which is why neither ending asks TimeLineEventCtrl to close
  // the cutscene.
  Routine end_with(EndingUI::EndingType ending, float fade_time) {
    // The cover fades only its own image, so the text is taken away separately, before the fade
    // begins.
    myText->object().hide();
    co_await cover(fade_time);
    endingUi->PlayEndingScene(ending);
    PlayUI::instance->Hide_AllPlayUI();
  }

 private:
  void on_start() override {
    PlayUI::instance->Hide_AllPlayUI();
    start(play());
  }

  // Called by on_start() once the play UI is hidden. The screen fade-in is left to each ending,
  // which places it after its own opening pause.
  virtual Routine play() = 0;
};

/// The lock is opened.
class TimeLineEvent_EP2_3 : public LastChoice {
 public:
  void describe(Fields& fields) override {
    LastChoice::describe(fields);
    REQUIRED(obj_img_0);
    REQUIRED(obj_img_1);
    REQUIRED(obj_img_2);
  }

  // The last cut comes before index 11, so the group needs 11 + 1 = 12 lines for a line to follow
  // it.
  void check(Problems& problems) const override { check_group(kLines, kInSpring + 1, problems); }

  Ref<Object> obj_img_0;
  Ref<Object> obj_img_1;
  Ref<Object> obj_img_2;

 private:
  static constexpr int kLines = 106;
  // These two are indices counted from zero: the pictures change before the seventh line and
  // before the twelfth.
  static constexpr int kLockOpen = 6;
  static constexpr int kInSpring = 11;

  Routine play() override {
    co_await seconds(1);
    FadeCtrl::instance->FadeIn();
    change_music(BGM_Sound_id::Last_Choice_Master);
    // The check covers the English table, while this goes by the table in use. If that one had
    // only nine lines, the cut at 6 would stay and the cut at 11 would be dropped, leaving the
    // second picture up to the end.
    Interludes interludes = before_lines(kLines, {{kLockOpen, cut_later(obj_img_0, obj_img_1)},
                                                  {kInSpring, cut_later(obj_img_1, obj_img_2)}});
    co_await tell(kLines, kShortGap, std::move(interludes));
    co_await end_with(EndingUI::EndingType::EP2_Ending1, 1);
  }
};

/// The lock goes down the shaft.
class TimeLineEvent_EP2_4 : public LastChoice {
 public:
  void describe(Fields& fields) override {
    LastChoice::describe(fields);
    REQUIRED(obj_img1);
    REQUIRED(obj_img2);
    REQUIRED(obj_img3);
  }

  void check(Problems& problems) const override {
    // Two lines are needed because the first change of picture stands before index 1. The other
    // group has no interludes, so one line will do.
    check_group(kThatNight, 2, problems);
    check_group(kOnSundays, 1, problems);
  }

  Ref<Object> obj_img1;
  Ref<Object> obj_img2;
  Ref<Object> obj_img3;

 private:
  static constexpr int kThatNight = 107;
  static constexpr int kOnSundays = 54;

  Routine play() override {
    change_music(BGM_Sound_id::Last_Choice_Master);
    co_await seconds(0.5F);
    FadeCtrl::instance->FadeIn();
    play_stinger();
    slam_door();
    // Waited for, so the first line is not told until the two seconds of shaking are over.
    co_await jolt(2);

    // Runs once the first line and its gap have passed, and holds back the second by about a
    // second: half to cover, half to uncover.
    Interludes interludes = before_lines(kThatNight, {{1, dip(obj_img1, obj_img2, 0.5F)}});
    co_await tell(kThatNight, kUsualGap, std::move(interludes));
    // Stands between the two groups rather than among the interludes, so it happens however many
    // lines the first group has.
    co_await dip(obj_img2, obj_img3, 1);
    co_await tell(kOnSundays, kShortGap);
    co_await end_with(EndingUI::EndingType::EP2_Ending2, 0.5F);
  }

  /// Changes the picture behind the cover, which takes `time` each way.
  Routine dip(Ref<Object> from, Ref<Object> to, float time) {
    // Each step waits for the one before: the cut has to fall while the cover is opaque, or the
    // change would be seen.
    co_await cover(time);
    cut(from, to);
    co_await uncover(time);
  }
};

REGISTER_COMPONENT(TimeLineEvent_EP2_0);
REGISTER_COMPONENT(TimeLineEvent_EP2_1);
REGISTER_COMPONENT(TimeLineEvent_EP2_2);
REGISTER_COMPONENT(TimeLineEvent_EP2_3);
REGISTER_COMPONENT(TimeLineEvent_EP2_4);

}  // namespace game
