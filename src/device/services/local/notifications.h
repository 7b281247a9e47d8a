// Notifications as files in the services folder: "notifications/ID.pending" until its time, and
// "notifications/ID.shown" while it is on display.
//
// The files are the whole protocol. For each one that is scheduled the notifier
// (device/notifier/main.cpp) is started to watch it, and gives up once the file is
// removed or replaced. So the game never waits for the desktop and never signals a process.
#pragma once

#include <map>

#include "device/services/notifications.h"

namespace engine {
class DataFolder;
class Resources;
}  // namespace engine

namespace device {

class LocalNotifications final : public Notifications {
 public:
  /// Without a `notifier` program they are only recorded.
  LocalNotifications(engine::DataFolder& folder, const engine::Resources& resources,
                     std::string notifier)
      : folder_(folder), resources_(resources), notifier_(std::move(notifier)) {}

  /// The picture among the resources that an icon's name stands for.
  static std::string icon_file(const std::string& name) {
    return "Image/Notification/" + name + ".png";
  }

  void register_channel(const NotificationChannel& channel) override;
  void schedule(const Notification& notification) override;
  void cancel(int id) override;
  void remove_displayed() override;

 private:
  std::string icon_path(const std::string& name) const;
  void start_notifier(std::string file) const;

  engine::DataFolder& folder_;
  const engine::Resources& resources_;
  std::string notifier_;
  std::map<std::string, NotificationChannel> channels_;
};

}  // namespace device
