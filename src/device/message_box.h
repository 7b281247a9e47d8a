// A box that tells the player what went wrong, for when there is no game window to tell it in.
#pragma once

#include <chrono>
#include <string_view>

namespace device {

/// Where a display can show one; it waits for the player, but no longer than `at_most`. Nothing
/// happens where there is no display.
void show_error_box(std::string_view title, std::string_view message, std::chrono::seconds at_most);

}  // namespace device
