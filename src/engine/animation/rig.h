// A cut-out figure: a tree of pictures, moved by the looping clips of its object's ClipPlayer.
//
// Unlike the player, a rig remembers its animation: one that is chosen while the object is off, or
// that was running when it went off, plays as soon as it is shown.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Rig : public Component {
 public:
  /// Asking for the running animation again leaves it undisturbed.
  void play(std::string_view name);
  /// Empty until one is chosen: the player's default clip stands in.
  const std::string& animation() const { return animation_; }

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

 protected:
  void on_enable() override;

 private:
  std::string animation_;
};

}  // namespace engine
