// A lock that opens to ten touches on its "target", all within one visit.
#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "foundation/event_sound.h"
#include "play/events/my_state.h"
#include "play/events/play_ctrl.h"
#include "puzzles/room_objects/tap_script.h"

namespace game {

// Counts touches down within one visit. on_enable rewinds the count and the colours, so a visit
// that ends after nine touches starts again at ten. isClear is not rewound, so an opened lock
// stays deaf for as long as this object lives.
class CustomEvent_PedantLock : public TapScript {
 public:
  void describe(Fields& fields) override {
    TapScript::describe(fields);
    REQUIRED(touch_condition);
    REQUIRED(locker);
    REQUIRED(sprite_touch);
    REQUIRED(sprite_led);
    REQUIRED(state_clearEvent);
    FIELD(color_default);
    FIELD(color_touch);
    FIELD(color_unlock);
    READOUT(touchCount);
    READOUT(isClear);
  }

  Ref<Object> touch_condition;  ///< It feels nothing unless this is on as the visit begins.
  Ref<Object> locker;
  Ref<SpriteRenderer> sprite_touch;
  Ref<SpriteRenderer> sprite_led;
  Ref<MyState> state_clearEvent;
  Color color_default = kWhite;
  Color color_touch = kWhite;
  Color color_unlock = kWhite;

  int touchCount = kTouches;  ///< Still to go.
  bool isTouchReady = false;
  bool isClear = false;

 private:
  static constexpr int kTouches = 10;
  static constexpr float kFlashTime = 0.1F;
  static constexpr float kUnlockTime = 1;

  void on_enable() override {
    isTouchReady = touch_condition->is_active();
    sprite_touch->color = sprite_led->color = color_default;
    touchCount = kTouches;
  }

  void on_update() override {
    // isClear has to be tested before the count, or an eleventh touch during the unlock wait would
    // take touchCount to -1.
    if (isClear || !isTouchReady || !PlayCtrl::instance->is_searching()) return;
    if (tapped_name() != "target") return;

    log_info("touch!");
    EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_button_electronic_light);
    start(flash());
    // Counts first and compares after: the ninth touch leaves 1 and the tenth leaves 0, which
    // starts unlock().
    isClear = --touchCount == 0;
    if (isClear) start(unlock());
  }

  Routine flash() {
    sprite_touch->color = color_touch;
    co_await seconds(kFlashTime);
    // isClear is read after the wait, not before it. The flash of the tenth touch, or a ninth one
    // still running, therefore ends in color_unlock and does not paint over what unlock() has set.
    sprite_touch->color = isClear ? color_unlock : color_default;
  }

  Routine unlock() {
    PlayCtrl::instance->state = PlayCtrl::STATE::State_DoEvent;
    EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_puzzleClear);
    sprite_touch->color = sprite_led->color = color_unlock;
    co_await seconds(kUnlockTime);
    EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_drawer_metal);
    // The locker goes only after the one-second wait, together with the sound of the drawer, and
    // the list plays once it is gone.
    locker->hide();
    state_clearEvent->play_hand_events();
  }
};

REGISTER_COMPONENT(CustomEvent_PedantLock);

}  // namespace game
