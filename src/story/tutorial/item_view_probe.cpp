// Rides on the item view's camera, and notices when the tutorial's note has been turned over.
#include "engine/graphics/highlight.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/fields.h"
#include "play/events/play_ctrl.h"
#include "story/tutorial/tutorial.h"

namespace game {

class Tutorial_ItemViewCheck : public Component {
 public:
  void describe(Fields& fields) override { READOUT(isComplete); }

  bool isComplete = false;

 private:
  // Late, when the camera has taken its place for this frame.
  void on_late_update() override {
    if (isComplete || !PlayCtrl::instance->isPlayTutorial) return;
    const Ray sight{object().world_position(), object().forward()};
    const std::optional<RayHit> hit = cast_ray(sight);
    if (!hit || hit->collider->object().name != "target") return;

    isComplete = true;
    TutorialCtrl::instance->Show_Tutorial(tutorial_step::kCloseNote);
    TutorialCtrl::instance->effect_memo->is_on = false;
  }
};

REGISTER_COMPONENT(Tutorial_ItemViewCheck);

}  // namespace game
