// Messages that appear at a set time, whether the game runs or not:
// `service<device::Notifications>()`.
#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace device {

struct NotificationChannel {
  enum class Importance { Normal, High };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Normal;
};

struct Notification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string body;
  std::string small_icon;  ///< Icons go by their names under Image/Notification/.
  std::string large_icon;
  engine::DateTime time;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void register_channel(const NotificationChannel& channel) = 0;
  /// On a registered channel. It replaces any other with its id.
  virtual void schedule(const Notification& notification) = 0;
  /// Whether it is still to come or on display.
  virtual void cancel(int id) = 0;
  virtual void remove_displayed() = 0;
};

}  // namespace device
