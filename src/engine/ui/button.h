// A control that makes a call when it is pressed and released.
#pragma once

#include "engine/scene/call.h"
#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
 public:
  Call on_click;

  void describe(Fields& fields) override;

 private:
  void clicked() override { on_click(); }
};

}  // namespace engine
