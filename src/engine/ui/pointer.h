// Turns the player's pointer into presses, clicks and drags of the interface: `service<Pointer>()`.
//
// It acts at the beginning of a step, before any update. A click is a press and a release on the
// same control, with no drag of a scroll view in between. Points are pixels of the screen, from its
// bottom left corner.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Control;
class Element;
class Input;
class ScrollView;

class Pointer {
 public:
  Pointer();
  Pointer(const Pointer&) = delete;

  /// Every element that takes touches at this point, the topmost first.
  static std::vector<Ref<Element>> elements_at(vec2 point);

  /// The control being pressed, usable or not: from the step of the press to the end of the step of
  /// the release, and never longer.
  Ref<Control> selected() const { return selected_; }

  bool is_over(const Control& control) const { return hovered_.get() == &control; }
  /// A release now would click it, or it follows the pointer.
  bool is_pressing(const Control& control) const;

 private:
  /// What is known about a press until its release.
  struct Gesture {
    vec2 start{0};
    vec2 last{0};
    Ref<Control> control;  ///< Null if it was locked, or once a drag has taken the press from it.
    Ref<ScrollView> view;
    bool is_drag = false;
  };

  void advance();
  void press(vec2 point, const Ref<Element>& element);
  void hold(vec2 point);
  void release();
  void turn_wheel(const Ref<Element>& element) const;

  const Input& input_;
  std::optional<Gesture> gesture_;
  Ref<Control> selected_;
  Ref<Control> hovered_;
};

}  // namespace engine
