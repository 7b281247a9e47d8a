/*
 * Builds a mailto link whose body ends in a ruled block of facts on the game, the user and the
 * device, and percent-encodes that body as a whole so that its line breaks survive inside the
 * link.
 */
#include "frontend/menus/feedback_mail.h"

#include <fmt/format.h>

#include "device/device.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings.h"

namespace game {
namespace {

constexpr std::size_t kRuleLength = 63;

/// A space becomes "%20": in a mail link, "+" would arrive as a plus sign.
std::string EscapeURL(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool is_plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    // Works byte by byte, so a UTF-8 character gives several escapes: the no-break space, bytes C2
    // A0, becomes "%C2%A0". The cast matters where char is signed, since a byte above 7F would
    // otherwise be formatted as a negative number.
    escaped += is_plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace

std::string feedback_mail_link(std::string_view user_id) {
  const auto& machine = engine::service<device::Device>();
  const std::string body = fmt::format(
      "\n\n{0}"
      "\nGame Name : {1}"
      "\nGame Version : {2}"
      "\nUser ID : {3}"
      "\nDevice\u00A0Model\u00A0:\u00A0{4}"
      "\nDevice\u00A0OS\u00A0:\u00A0{5}"
      "\n{0}",
      std::string(kRuleLength, '-'), device::product_name(), device::product_version(), user_id,
      machine.model, machine.operating_system);
  const std::string address = engine::service<engine::Settings>().text("support_address");
  return fmt::format("mailto:{}?subject=&body={}", address, EscapeURL(body));
}

}  // namespace game
