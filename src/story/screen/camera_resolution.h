// Fits the camera on its object to one of the two shapes that the game is drawn for, 16:9 or 17:9,
// in the middle of the screen. It follows a window that is resized.
#pragma once

#include "foundation/prelude.h"

namespace game {

class CameraResolution : public Component {
 public:
  /// Fits it to 20:9 instead, until the screen changes its size.
  void Resolution();

  void describe(Fields& fields) override;

  /// Asks for black bars, which the renderer leaves in any case.
  bool onPreCull = true;

 private:
  void on_enable() override { follow_screen(); }
  void on_late_update() override { follow_screen(); }

  void follow_screen();
  void fit(float aspect);

  vec2 screen_size_{0};  ///< At the last fit.
};

}  // namespace game
