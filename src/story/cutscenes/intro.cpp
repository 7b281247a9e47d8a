// The opening of episode 1: the fire of twelve years ago, and the drive up the hill tonight.
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "foundation/motion.h"
#include "frontend/localisation/localisation.h"
#include "play/events/play_ctrl.h"
#include "story/cutscenes/cutscene.h"
#include "story/cutscenes/cutscene_runner.h"
#include "story/screen/screen_effects.h"

namespace game {

// Plays the opening in two manners: first captions that dissolve in and out over the picture, then
// pictures changed behind the cover, ending with a told group of lines. The captions have a text
// of their own, aniText, apart from the myText that tell() fills.
class TimeLineEvent_0 : public Cutscene {
 public:
  void describe(Fields& fields) override {
    Cutscene::describe(fields);
    REQUIRED(aniText);
    REQUIRED(intro1);
    REQUIRED(intro2);
    REQUIRED(intro3_1);
    REQUIRED(intro3_2);
  }

  void check(Problems& problems) const override {
    check_group(kArrival, 1, problems);
    // Captions come from the interface texts and not from the dialogue table, so their keys are
    // checked separately.
    for (const char* key : kCaptions) check_ui_text(key, where(), problems);
  }

  Ref<Text> aniText;
  Ref<Object> intro1;
  Ref<Object> intro2;
  Ref<Object> intro3_1;
  Ref<Object> intro3_2;

 private:
  static constexpr int kArrival = 0;
  static constexpr std::array kCaptions{"event_intro1", "event_intro2", "event_intro3"};

  void on_enable() override { CameraEffect::instance->MovieOn(); }

  void on_disable() override {
    // Switching the object off, by a skip or at the end, undoes what on_enable() did. The
    // CameraEffect may already be gone by then.
    if (CameraEffect::instance) CameraEffect::instance->MovieOff();
  }

  void on_start() override {
    start(play());
    PlayCtrl::instance->isSkipEventScene = true;
  }

  Routine play() {
    // Not waited for, so the captions pass while the picture slowly clears. They take about 6.75
    // and 6.2 seconds, just longer than these 12, so the uncovering is over before the next
    // cover() works on the same image.
    start(uncover(12));
    change_music(BGM_Sound_id::ambi_jay);
    co_await pass_caption(kCaptions[0], 0.5F);
    co_await pass_caption(kCaptions[1], 0.7F);

    start(cover(0.1F));
    play_stinger();
    co_await seconds(0.5F);
    co_await show_caption(kCaptions[2], 0.5F);
    co_await seconds(1.5F);
    // The caption dissolves for one second while the pictures are exchanged under the cover; the
    // wait below lasts as long.
    start(dissolve_caption(0, 1, 1));
    cut(intro1, intro2);
    co_await seconds(1);

    EventSound::instance->BackGround_Change(BGM_Sound_type::Play_Full, BGM_Sound_id::ambi_car);
    EventSound::instance->Effect_Sound_Play(Effect_Sound_id::effect_policeSiren, false);
    co_await uncover(2);
    co_await seconds(2);
    co_await cover(2);

    cut(intro2, intro3_1);
    // cut() shows a single object, and this picture is made of two.
    intro3_2->show();
    co_await uncover(2);
    co_await tell(kArrival);
    TimeLineEventCtrl::instance->StopTimeLineEvent();
  }

  Routine pass_caption(const char* key, float rate) {
    co_await show_caption(key, rate);
    co_await seconds(3);
    co_await dissolve_caption(0, 1, 0.8F);
    co_await seconds(0.5F);
  }

  Routine show_caption(const char* key, float rate) {
    // The text changes while the old caption is fully dissolved, so the new one is not seen until
    // the ramp brings it in.
    aniText->text = ui_text(key);
    co_await dissolve_caption(1, 0, rate);
  }

  Material& mat_text() const { return aniText->material; }

  /// At `rate` a second, between whole at 0 and gone at 1.
  Routine dissolve_caption(float from, float to, float rate) {
    // Turns the rate into a duration: 0.5 gives 2 seconds and 0.8 gives 1.25. The rate must not be
    // zero.
    return ramp(from, to, 1 / rate,
                [this](float noise) { mat_text().set_float("_NoiseFactor", noise); });
  }
};

REGISTER_COMPONENT(TimeLineEvent_0);

}  // namespace game
