// Lines up the active children that have a frame, in a row from the left or a column from the top.
//
// It sets their place along the list only: across it, their own anchors and positions hold.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class ListLayout : public Component {
 public:
  enum class Direction { row, column };
  enum class Justify { start, center, end };

  Direction direction = Direction::column;
  Justify justify = Justify::start;
  float spacing = 0;
  float padding = 0;         ///< At both ends.
  bool fit_content = false;  ///< Makes its own frame as long as the list, for a scroll view.

  void describe(Fields& fields) override;

 private:
  void on_enable() override { arrange(); }
  void on_animate() override { arrange(); }
  void arrange();
};

}  // namespace engine
