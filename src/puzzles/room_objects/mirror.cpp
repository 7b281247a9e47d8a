// The bathroom mirror: once the boiler runs, its steam shows the code of the library door.
#include "engine/scene/fields.h"
#include "puzzles/clues/digit_pictures.h"
#include "puzzles/puzzle_manager.h"

namespace game {

class CustomObject_Mirror : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(state_boiler_complete);
    REQUIRED(hotWater);
    REQUIRED(myMirrorNums);
    REQUIRED(mirrorNums);
  }

  void check(Problems& problems) const override {
    check_code_pictures(*this, myMirrorNums, 4, mirrorNums, 10, problems);
  }

  Ref<Object> state_boiler_complete;
  Ref<Object> hotWater;
  DigitPlaces myMirrorNums;
  std::vector<Sprite> mirrorNums;  ///< 0 to 9.

 private:
  void on_enable() override {
    hotWater->set_active(state_boiler_complete->is_active());
    show_code(Manager_Puzzle::instance->doorlockRandomNum, myMirrorNums, mirrorNums);
  }
};

REGISTER_COMPONENT(CustomObject_Mirror);

}  // namespace game
