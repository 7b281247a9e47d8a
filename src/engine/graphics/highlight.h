// Draws the eye to a part of a model: while it is on, the meshes on and below its object pulse.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Highlight : public Component {
 public:
  bool is_on = false;
  Color color{1.0F, 0.82F, 0.36F, 1.0F};

  /// The light at this moment of game time; alpha is its strength.
  Color light() const;

  void describe(Fields& fields) override;
};

}  // namespace engine
