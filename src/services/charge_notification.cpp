/*
 * Keeps a single reminder scheduled with the device under a fixed id, and clears the displayed
 * ones when its component starts. Each new request cancels the waiting one, registers the channel
 * it names and sets the delivery time from the device's clock.
 */
#include "services/charge_notification.h"

#include "device/device.h"
#include "device/services/notifications.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "frontend/localisation/localisation.h"

namespace game {
namespace {

constexpr int kNotificationId = 1;
constexpr char kChannelId[] = "notification_channel1";

}  // namespace

void Notification_Energy::RemoveAllNotifications() {
  service<device::Notifications>().remove_displayed();
}

void Notification_Energy::ScheduleLocalNotification(int remaining_seconds) {
  auto& notifications = service<device::Notifications>();
  // The id is the same for each request, so the latest one wins: asking for 600 seconds and then
  // for 300 leaves one reminder, due 300 seconds after the second call.
  notifications.cancel(kNotificationId);
  notifications.register_channel({.id = kChannelId,
                                  .name = "notification_title",
                                  .description = "This is a notification",
                                  .importance = device::NotificationChannel::Importance::High});
  notifications.schedule({.id = kNotificationId,
                          .channel = kChannelId,
                          .title = ui_text("message_chargeDone"),
                          .body = ui_text("message_doEscape"),
                          .small_icon = kSmallIcon,
                          .large_icon = kLargeIcon,
                          .time = service<device::Device>().now().plus_seconds(remaining_seconds)});
}

void Manager_Notification::on_create() {
  // When the claim fails the whole object goes, along with any other components on it.
  if (!claim(instance, this)) object().destroy();
}

void Manager_Notification::describe(Fields& fields) {
  FIELD(_Days);
  FIELD(set_notification);
}

REGISTER_COMPONENT(Notification_Energy);
REGISTER_COMPONENT(Manager_Notification);

}  // namespace game
