/*
 * Registers the local services with the stage under the interfaces the game asks for. The order
 * matters: the device must be there already, the host comes before the services that hold
 * references to it, and the game service before the cloud that redeems its codes.
 */
#include "device/services/local/local_services.h"

#include "device/device.h"
#include "device/services/local/ads.h"
#include "device/services/local/analytics.h"
#include "device/services/local/cloud.h"
#include "device/services/local/consent.h"
#include "device/services/local/game_service.h"
#include "device/services/local/host.h"
#include "device/services/local/notifications.h"
#include "device/services/local/screen.h"
#include "engine/scene/stage.h"

namespace device {

void provide_local_services(engine::Stage& stage, const LocalServiceOptions& options) {
  engine::Services& services = stage.services();
  const Device& device = services.get<Device>();
  auto& host = services.emplace<LocalHost>(options.folder, options.seed);

  services.emplace<Ads, LocalAds>(host);
  services.emplace<Consent, LocalConsent>(host, device);
  auto& game_service = services.emplace<GameService, LocalGameService>(host);
  // One object serves both interfaces, so that signing in opens the nodes to the user.
  services.provide<CloudDatabase>(services.emplace<CloudSignIn, LocalCloud>(host, game_service));
  services.emplace<Analytics, LocalAnalytics>(host, device);
  services.emplace<Notifications, LocalNotifications>(host.folder, stage.resources(),
                                                      options.notifier);

  stage.add_hook(engine::Stage::Hook::Input, ServiceScreen::take_back_key);
  // Replies wait in the mailbox until this hook delivers them; without it no answer would arrive.
  stage.add_hook(engine::Stage::Hook::Input, [&host] { host.mailbox.deliver(); });
}

}  // namespace device
