// A control for a value from 0 at its left edge to 1 at its right.
//
// Every change of the value makes its call, also one by code while the slider is switched off.
#pragma once

#include "engine/scene/call.h"
#include "engine/ui/control.h"

namespace engine {

class Image;

class Slider : public Control {
 public:
  Call on_change;
  Ref<Image> fill;   ///< Drawn as far as the value.
  Ref<Object> knob;  ///< A child with a frame, anchored at the value.

  float value() const { return value_.value_or(0); }
  /// The first value that a slider is given always counts as a change.
  void set_value(float value);

  void describe(Fields& fields) override;

 private:
  void on_create() override { show_value(); }
  bool follows_pointer() const override { return true; }
  void held_at(vec2 point) override;
  void show_value();

  std::optional<float> value_;
};

}  // namespace engine
