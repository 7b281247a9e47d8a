// All that the playtest knows about this particular game: when it waits for the player, and when
// it looks at taps. Each answer also holds in a scene that lacks the managers concerned.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace playtest {

/// What the game is doing of its own accord; nothing while it waits for the player.
std::optional<std::string_view> why_busy();

/// What to tap for the next line; null unless someone is talking.
engine::Ref<engine::Object> talk_panel();

/// The slot in which the player sees the item with this model; null if there is none.
engine::Ref<engine::Object> slot_showing(std::string_view model);

/// Why the game ignores taps on the colliders of this layer now; nothing if it does not.
std::optional<std::string> why_no_taps(engine::Layer layer);

/// How many elements of the interface may lie over a collider of this layer that takes a tap.
std::size_t elements_passed_through(engine::Layer layer);

/// False for an object whose collider only stops taps.
bool answers_taps(const engine::Object& object);

}  // namespace playtest
