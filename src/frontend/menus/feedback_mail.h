// The mail that a player sends to support, ready to be written.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// A link to a new mail that ends with what support needs to know of the game and the device.
std::string feedback_mail_link(std::string_view user_id);

}  // namespace game
