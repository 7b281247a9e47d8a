// Base of a developer's overlay that lists its labels and buttons anew in every step:
//
//     void Probe::on_debug_ui() {
//       if (debug_button({10, 10}, {100, 80}, "Test")) run_test();
//     }
//
// Places and sizes are pixels of the screen, from its top left corner. The orthographic camera that
// shows the object's layer draws it over everything else.
#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/text/text_layout.h"

namespace engine {

class DebugPanel : public Drawable {
 public:
  DebugPanel();

  void draw(Painter& painter) const final;

 protected:
  virtual void on_debug_ui() = 0;

  void debug_label(vec2 place, vec2 size, std::string_view text);
  /// True in the step in which it is clicked.
  bool debug_button(vec2 place, vec2 size, std::string_view text);

 private:
  struct Item {
    Rect rect;
    Color background{0};
    TextLayout text;
  };

  void on_animate() final;
  Item& add(vec2 place, vec2 size, std::string_view text, Align align);

  std::vector<Item> items_;
  vec2 pressed_at_{-1};
};

}  // namespace engine
