#include "device/services/local/host.h"

#include <fmt/core.h>

namespace device {

// Whatever stands in the place of one of these that is not the player's own is set aside: the
// services make their state anew, as after a new installation.
engine::DataFolder::Layout LocalHost::layout() {
  return {.files = {kAnalyticsFile, kCloudFile, fmt::format("{}-journal", kCloudFile),
                    fmt::format("{}-wal", kCloudFile), fmt::format("{}-shm", kCloudFile),
                    kConsentFile, kProfileFile, fmt::format("{}/*", kNotificationsFolder)},
          .sets_aside_strangers = true,
          .may_be_unwritable = true};
}

std::string LocalHost::make_id(int length) {
  constexpr std::string_view kSigns = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string id;
  while (std::ssize(id) < length) id += kSigns[chance_.integer(0, kSigns.size())];
  return id;
}

}  // namespace device
