/*
 * Goes over the framed children twice: first to add up their length, then to write anchors and
 * positions from a running cursor, overwriting what was set along the axis.
 */
#include "engine/ui/list_layout.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(ListLayout);

void ListLayout::describe(Fields& fields) {
  FIELD(direction);
  FIELD(justify);
  FIELD(spacing);
  FIELD(padding);
  FIELD(fit_content);
}

void ListLayout::arrange() {
  const bool is_row = direction == Direction::row;
  const int axis = is_row ? 0 : 1;
  const float forward = is_row ? 1 : -1;
  auto items = object().children() | std::views::filter([](const auto& child) {
                 return child->is_active() && child->frame.has_value();
               });

  // Starts one spacing short to offset the one after the last item: three items of 10 with spacing
  // 5 give -5 + 45 = 40.
  float length = -spacing;
  for (const auto& item : items) length += item->frame->size[axis] + spacing;
  length = std::max(length, 0.0F) + 2 * padding;
  if (fit_content && object().frame) {
    object().frame->size[axis] += length - object().rect().size()[axis];
  }

  const float spare = object().rect().size()[axis] - length;
  // Justify counts 0, 1, 2, so the cursor skips none, half or all of the spare length.
  float cursor = padding + spare * static_cast<float>(justify) / 2;
  for (const auto& item : items) {
    Frame& frame = *item->frame;
    frame.anchor_min[axis] = frame.anchor_max[axis] = is_row ? 0 : 1;
    const float before_pivot = is_row ? frame.pivot.x : 1 - frame.pivot.y;
    item->position[axis] = forward * (cursor + frame.size[axis] * before_pivot);
    cursor += frame.size[axis] + spacing;
  }
}

}  // namespace engine
