// A developer's overlay: a camera's size, and where the pointer is on the screen and in the world.
#include <fmt/core.h>

#include "engine/graphics/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "engine/ui/debug_panel.h"
#include "foundation/prelude.h"

namespace game {

// Draws three lines of text in a panel 250 wide and 120 high. Each call reads the camera and the
// pointer afresh, so no state is kept between frames.
class CameraMotionCheck : public DebugPanel {
 public:
  void describe(Fields& fields) override {
    // The panel's own fields come first; without this call they would be missing from the
    // description.
    DebugPanel::describe(fields);
    REQUIRED(camera);
  }

  Ref<Camera> camera;

 private:
  static constexpr vec2 kPlace{20, 100};
  static constexpr vec2 kSize{250, 120};

  void on_debug_ui() override {
    const vec2 pixels = camera->pixel_rect().size();
    const vec2 pointer = service<Input>().position();
    // A screen point stands for a whole line of sight, so a depth has to be chosen: this gives the
    // point on the near plane.
    const vec3 world = camera->screen_to_world(pointer, camera->near_plane);
    debug_label(kPlace, kSize,
                fmt::format("Screen pixels: {}:{}\n"
                            "Mouse position: ({:.1f}, {:.1f})\n"
                            "World position: ({:.3f}, {:.3f}, {:.3f})",
                            pixels.x, pixels.y, pointer.x, pointer.y, world.x, world.y, world.z));
  }
};

REGISTER_COMPONENT(CameraMotionCheck);

}  // namespace game
