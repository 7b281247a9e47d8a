// What a button, a slider or a clip does: operations that a scene file binds by name, as
// "PATH:Component.Operation(3)" or a list of such. One whose target is gone is skipped.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/codec.h"

namespace engine {

class Call {
 public:
  void operator()() const;
  bool empty() const { return bindings_.empty(); }

 private:
  friend struct Codec<Call>;

  struct Binding {
    Ref<Component> target;
    std::function<void(int)> run;
    int argument = 0;
    std::string text;
  };

  std::vector<Binding> bindings_;
};

DECLARE_CODEC(Call);

}  // namespace engine
