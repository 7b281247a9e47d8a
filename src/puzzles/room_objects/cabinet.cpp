// The cabinet of episode 2: it plays its list once its first and last doors alone stand open.
#include "engine/scene/fields.h"
#include "foundation/prelude.h"
#include "play/events/my_state.h"

namespace game {

class EP2_Cabinet : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(open1);
    REQUIRED(open2);
    REQUIRED(open3);
    REQUIRED(open4);
    REQUIRED(condition);
    REQUIRED(state_clear);
  }

  Ref<Object> open1;
  Ref<Object> open2;
  Ref<Object> open3;
  Ref<Object> open4;
  Ref<Object> condition;  ///< On once it has played.
  Ref<MyState> state_clear;

 private:
  void on_update() override {
    if (condition->is_active()) return;
    if (!open1->is_shown() || open2->is_shown() || open3->is_shown() || !open4->is_shown()) return;
    state_clear->play_hand_events();
    condition->show();
  }
};

REGISTER_COMPONENT(EP2_Cabinet);

}  // namespace game
