// The clock of episode 2: with a battery its needle goes round, and the bird calls at four places.
#include <algorithm>

#include "engine/scene/fields.h"
#include "foundation/event_sound.h"

namespace game {

// One endless routine turns the needle and starts a short second one for each call. isPowerOn
// makes sure that the needle's routine is started once per visit, by on_enable or by on_update.
class EP2_Clock : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(obj_needle);
    REQUIRED(obj_close);
    REQUIRED(obj_open);
    REQUIRED(equip_battery);
    READOUT(isPowerOn);
  }

  Ref<Object> obj_needle;
  Ref<Object> obj_close;
  Ref<Object> obj_open;
  Ref<Object> equip_battery;
  bool isPowerOn = false;

 private:
  static constexpr std::array kCallingAngles{95, 155, 215, 305};
  static constexpr float kTimePerDegree = 0.03F;
  static constexpr float kCallTime = 0.3F;

  // A battery that is already in place is noted here, so on_enable starts the needle and on_update
  // stays idle.
  void on_create() override { isPowerOn = equip_battery->is_shown(); }

  void on_enable() override {
    if (isPowerOn) start(RotationNeedle());
  }

  void on_update() override {
    if (isPowerOn || !equip_battery->is_shown()) return;
    isPowerOn = true;
    start(RotationNeedle());
  }

  // This may cut a call short with the bird still out; RotationNeedle puts it back in when it next
  // begins.
  void on_disable() override { stop_routines(); }

  Routine RotationNeedle() {
    show_bird(false);
    // Counts down and wraps: 359 gives 358, and 0 gives 359. A full turn takes at least 360 times
    // 0.03, or 10.8 seconds.
    for (int angle = 359;; angle = (angle + 359) % 360) {
      obj_needle->set_euler(vec3(0, 0, angle));
      co_await seconds(kTimePerDegree);
      if (std::ranges::count(kCallingAngles, angle) > 0) start(Show_Gowk());
    }
  }

  Routine Show_Gowk() {
    EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_gowk);
    show_bird(true);
    co_await seconds(kCallTime);
    show_bird(false);
  }

  void show_bird(bool is_out) {
    obj_close->set_active(!is_out);
    obj_open->set_active(is_out);
  }
};

REGISTER_COMPONENT(EP2_Clock);

}  // namespace game
