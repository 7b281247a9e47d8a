// Base of what the player presses: buttons, toggles and sliders.
//
// A touch that lands on an element goes to the nearest control on or above it. A control shows
// hover, press and lock by the way its part of the tree is drawn, never by changing a field, so
// clips and game code keep every position, scale and colour to themselves.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Control : public Component {
 public:
  bool interactable = true;
  /// False for one that always looks the same: a whole panel, a shade, a gauge.
  bool feedback = true;
  /// Multiplies its colours while its own `interactable` is off.
  Color locked_tint{0.6F, 0.6F, 0.6F, 0.6F};

  /// Live, interactable, and in no locked group.
  bool is_usable() const;

  /// How it is drawn now.
  Color tint() const { return tint_; }
  float swell() const { return swell_; }

  void describe(Fields& fields) override;

 protected:
  friend class Pointer;

  /// True if it follows the pointer, and so keeps a drag from the scroll view around it.
  virtual bool follows_pointer() const { return false; }
  /// Every step from the press to the release, with the pointer's place in the world.
  virtual void held_at(vec2 /*point*/) {}
  virtual void clicked() {}

  void on_enable() override;
  void on_disable() override;
  void on_animate() override;

 private:
  Color tint_ = kWhite;
  float swell_ = 1;
  bool is_fresh_ = true;  ///< Just switched on: it takes its look at once.
};

}  // namespace engine
