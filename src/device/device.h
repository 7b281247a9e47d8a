// The machine that the game runs on, as far as the game may know it: `service<device::Device>()`.
//
// The game reads the time of day and the locale nowhere else, so a playtest can stand in for them.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace device {

/// On a phone the pointer is a finger.
enum class Kind { Desktop, Phone };

/// The system's language, among those that the game tells apart.
enum class Language {
  Korean,
  English,
  Japanese,
  TraditionalChinese,
  German,
  Spanish,
  SimplifiedChinese,
  Other,
};

struct Locale {
  /// From a name such as "de_DE.UTF-8", "zh-Hant" or "C".
  static Locale named(std::string_view name);

  Language language = Language::Other;
  std::string region;  ///< Two capital letters; empty if the locale names none.
};

std::string_view product_name();
std::string_view product_version();

class Device {
 public:
  virtual ~Device() = default;

  /// The local date and time of day.
  virtual engine::DateTime now() const = 0;
  /// Hands a web or mail link to the program that the player has for it. A failure is logged.
  virtual void open_link(const std::string& link) = 0;

  bool is_phone() const { return kind == Kind::Phone; }

  Kind kind = Kind::Desktop;
  Locale locale;
  std::string model;
  std::string operating_system;
  /// The most pictures drawn in a second. Game time keeps its own pace whatever this is.
  int target_frame_rate = 60;
};

}  // namespace device
