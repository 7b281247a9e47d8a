// A control that a click turns on or off. Every change, by the player or by code, makes its call.
#pragma once

#include "engine/scene/call.h"
#include "engine/ui/control.h"

namespace engine {

class Toggle : public Control {
 public:
  Call on_change;
  Ref<Object> mark;  ///< Active exactly while it is on.
  /// Turning it on turns off the other toggles below this object, before its own call is made.
  Ref<Object> group;

  bool is_on() const { return is_on_; }
  void set_on(bool is_on);

  void describe(Fields& fields) override;

 private:
  void on_create() override;
  void clicked() override { set_on(!is_on_); }

  bool is_on_ = false;
};

}  // namespace engine
