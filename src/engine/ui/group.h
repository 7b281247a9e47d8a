// Fades, locks or lets touches through everything on and below its object. Nested groups add up.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Group : public Component {
 public:
  float alpha = 1;
  bool interactable = true;    ///< False locks the controls; they still stop a touch.
  bool blocks_touches = true;  ///< False lets touches pass as if nothing were there.

  void describe(Fields& fields) override;
};

}  // namespace engine
