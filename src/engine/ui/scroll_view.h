// A window, its object's rectangle, onto a larger content that is dragged, flung or wheeled.
//
// It takes the drags that begin on an element on or below its object, and clips those elements. The
// content is any object with a frame, anywhere in the scene: sprites below it move along. On an
// axis that scrolls, the content always covers the window, or rests at its pivot if it is smaller.
#pragma once

#include "engine/scene/call.h"
#include "engine/ui/clip_mask.h"

namespace engine {

class ScrollView : public ClipMask {
 public:
  Ref<Object> content;
  bool horizontal = true;
  bool vertical = true;
  Call on_drag_begin;

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

 private:
  friend class Pointer;

  // Distances are in the world.
  void grab();
  void drag_by(vec2 distance);
  void let_go() { is_held_ = false; }
  void turn_wheel(float notches);

  void on_disable() override;
  void on_late_update() override;
  /// As far as the edges allow. Returns how far that was.
  vec2 move_content(vec2 distance);

  vec2 velocity_{0};  ///< Units a step.
  bool is_held_ = false;
};

}  // namespace engine
