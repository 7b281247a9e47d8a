// Layers say which camera draws an object and which ray can hit it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

using Layer = int;
using LayerMask = std::uint32_t;  ///< One bit for each layer.

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask mask_of(Layer layer) { return LayerMask{1} << layer; }

std::optional<Layer> find_layer(std::string_view name);

/// The bit of the layer with this name; no bit for an unknown name.
LayerMask layer_mask(std::string_view name);

}  // namespace engine
