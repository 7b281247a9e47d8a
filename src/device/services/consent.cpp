/*
 * Compares the region exactly with a fixed list of codes, so a code in lower-case letters or of
 * another form gives false.
 */
#include "device/services/consent.h"

#include <algorithm>
#include <array>

namespace device {

bool is_consent_region(std::string_view region) {
  static constexpr std::array<std::string_view, 27> kRegions{
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
      "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE"};
  return std::ranges::count(kRegions, region) > 0;
}

}  // namespace device
