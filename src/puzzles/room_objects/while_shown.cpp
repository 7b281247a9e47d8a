// Scripts that only mark the coming and going of their object.
#include "engine/scene/fields.h"
#include "foundation/event_sound.h"
#include "play/events/my_state.h"

namespace game {

/// Speaks up as the player walks to the way out, and again as they turn back.
class CustomEvent_EndingConfirm : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(badEnding_ready);
    REQUIRED(state_badEnding_open);
    REQUIRED(state_badEnding_close);
  }

  Ref<Object> badEnding_ready;
  Ref<MyState> state_badEnding_open;
  Ref<MyState> state_badEnding_close;

 private:
  void on_enable() override {
    if (badEnding_ready->is_active()) state_badEnding_open->play_hand_events();
  }

  void on_disable() override {
    if (badEnding_ready->is_active()) state_badEnding_close->play_hand_events();
  }
};

/// The sound of a place: rain, a fire.
class CustomEvent_LoopEffect : public Component {
 public:
  void describe(Fields& fields) override { REQUIRED(myClip); }

  Effect_Sound_id myClip{};

 private:
  void on_enable() override { EventSound::instance->Effect_Sound_Play(myClip, true); }

  void on_disable() override {
    if (EventSound::instance) EventSound::instance->Effect_Sound_Stop();
  }
};

REGISTER_COMPONENT(CustomEvent_EndingConfirm);
REGISTER_COMPONENT(CustomEvent_LoopEffect);

}  // namespace game
