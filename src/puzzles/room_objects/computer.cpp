// The computer in the library, whose two buttons leaf through its screens.
#include "engine/scene/fields.h"
#include "foundation/event_sound.h"
#include "puzzles/room_objects/tap_script.h"

namespace game {

// Each tap on a button moves myChannelNum one step round the list of screens and leaves that
// screen alone active.
class CustomObject_PC : public TapScript {
 public:
  void describe(Fields& fields) override {
    TapScript::describe(fields);
    REQUIRED(screens);
    READOUT(myChannelNum);
  }

  std::vector<Ref<Object>> screens;
  // Nothing is switched on enable, so the scene should start with the first screen showing.
  int myChannelNum = 0;

 private:
  void on_update() override {
    const std::string button = tapped_name();
    if (button != "Button_Left" && button != "Button_Right") return;
    // With three screens, left from 0 leads to 2.
    turn_page(screens, myChannelNum, button == "Button_Left" ? -1 : 1);
    EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_button_electronic_light);
  }
};

REGISTER_COMPONENT(CustomObject_PC);

}  // namespace game
