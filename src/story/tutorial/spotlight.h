// A hole in the tutorial's shade. It follows its target, closes in on it when it is switched on,
// and then shows a pointing hand.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class Image;
}

namespace game {

class MaskPosition : public Component {
 public:
  static constexpr float kZoomTime = 0.5F;

  void describe(Fields& fields) override;

  Ref<Object> target;
  Ref<Image> img_cusor;

 private:
  void on_enable() override;
  void on_update() override;

  Routine close_in();
};

}  // namespace game
