#include "device/device.h"

#include <algorithm>
#include <array>
#include <utility>

namespace device {
namespace {

constexpr std::array<std::pair<std::string_view, Language>, 5> kLanguages{{
    {"ko", Language::Korean},
    {"en", Language::English},
    {"ja", Language::Japanese},
    {"de", Language::German},
    {"es", Language::Spanish},
}};

bool is_region(std::string_view part) {
  return part.size() == 2 && std::ranges::all_of(part, [](char c) { return c >= 'A' && c <= 'Z'; });
}

/// Chinese is written in two scripts, and only the script, or else the region, tells which. A
/// Chinese that names neither is none that the game can pick for the player.
Language chinese_of(std::string_view name, std::string_view region) {
  if (name.find("Hans") != name.npos) return Language::SimplifiedChinese;
  if (name.find("Hant") != name.npos) return Language::TraditionalChinese;
  if (region == "CN" || region == "SG") return Language::SimplifiedChinese;
  if (region == "TW" || region == "HK" || region == "MO") return Language::TraditionalChinese;
  return Language::Other;
}

}  // namespace

Locale Locale::named(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  const std::string_view first = name.substr(0, name.find_first_of("_-"));
  const std::string_view last = name.substr(name.find_last_of("_-") + 1);

  Locale locale;
  if (is_region(last)) locale.region = std::string(last);
  for (const auto& [code, language] : kLanguages) {
    if (code == first) locale.language = language;
  }
  if (first == "zh") locale.language = chinese_of(name, locale.region);
  return locale;
}

std::string_view product_name() { return "Latchkey"; }

std::string_view product_version() { return LATCHKEY_VERSION; }

}  // namespace device
