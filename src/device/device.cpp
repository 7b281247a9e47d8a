#include "device/device.h"

#include <algorithm>
#include <array>
#include <utility>

namespace device {
namespace {

constexpr std::array<std::pair<std::string_view, Language>, 6> kLanguages{{
    {"ko", Language::Korean},
    {"en", Language::English},
    {"ja", Language::Japanese},
    {"de", Language::German},
    {"es", Language::Spanish},
    {"zh", Language::SimplifiedChinese},
}};

bool is_region(std::string_view part) {
  return part.size() == 2 && std::ranges::all_of(part, [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool writes_traditional(std::string_view name, std::string_view region) {
  if (name.find("Hans") != name.npos) return false;
  return name.find("Hant") != name.npos || region == "TW" || region == "HK" || region == "MO";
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
  if (first == "zh" && writes_traditional(name, locale.region)) {
    locale.language = Language::TraditionalChinese;
  }
  return locale;
}

std::string_view product_name() { return "Latchkey"; }

std::string_view product_version() { return LATCHKEY_VERSION; }

}  // namespace device
