/*
 * Finds a layer's number as the position of its name in kNames, so the order of the names fixes
 * the bits: "Puzzle" is at index 2 and its mask is 1 << 2 = 4.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

namespace engine {

std::optional<Layer> find_layer(std::string_view name) {
  static constexpr std::array<std::string_view, 7> kNames{
      "Default", "Play Background", "Puzzle", "Tutorial", "UI", "Item", "Overlay"};
  const auto* found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return {};
  return static_cast<Layer>(found - kNames.begin());
}

LayerMask layer_mask(std::string_view name) {
  const std::optional<Layer> layer = find_layer(name);
  return layer ? mask_of(*layer) : 0;
}

}  // namespace engine
