// Draws the eye to a part of a model: while it is on, the meshes on and below its object pulse.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Highlight : public Component {
 public:
  bool is_on = false;
  Color color{0.55F, 0.95F, 1.0F, 1.0F};  ///< Cool, to stand out on brass and wood.

  /// The light at this moment of game time; alpha is its strength.
  Color light() const;

  void describe(Fields& fields) override;
};

}  // namespace engine
