// Tells a player who has left the game that the charge bar is full. One reminder waits at most.
#pragma once

#include "foundation/prelude.h"

namespace game {

class Notification_Energy : public Component {
 public:
  static constexpr char kSmallIcon[] = "icon_0";
  static constexpr char kLargeIcon[] = "icon_1";
  static inline Ref<Notification_Energy> instance;

  /// Those on display. One that is still to come stays.
  void RemoveAllNotifications();
  void ScheduleLocalNotification(int remaining_seconds);

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override { RemoveAllNotifications(); }
};

/// Settings for reminders by day. The charge's reminder does not go by them.
class Manager_Notification : public Component {
 public:
  static inline Ref<Manager_Notification> instance;

  void describe(Fields& fields) override;

  std::vector<int> _Days;
  bool set_notification = false;

 private:
  void on_create() override;
};

}  // namespace game
