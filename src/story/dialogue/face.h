// The face of a portrait: picks the animation of its rig by the speaker, the mood, and what the
// story has done to the speaker so far.
#pragma once

#include "foundation/prelude.h"

namespace game {

class CharFaceCtrl : public Component {
 public:
  /// `face` is "nomal", "smile" or "angry"; any other changes nothing.
  void SetCharFace(std::string_view name, std::string_view face);
};

}  // namespace game
