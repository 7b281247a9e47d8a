// What the local services share in place of a provider's servers: a folder of their own, which a
// new installation leaves alone, and a line to the game that takes a moment to answer.
#pragma once

#include <cstdint>
#include <string>

#include "device/services/mailbox.h"
#include "engine/core/random.h"
#include "engine/storage/data_folder.h"

namespace device {

// The files of the folder, each kept by one service.
inline constexpr char kAnalyticsFile[] = "analytics.jsonl";
inline constexpr char kCloudFile[] = "cloud.sqlite";
inline constexpr char kConsentFile[] = "consent.json";
inline constexpr char kProfileFile[] = "profile.json";
inline constexpr char kNotificationsFolder[] = "notifications";

class LocalHost {
 public:
  /// Steps from a request to its answer.
  static constexpr int kLatency = 6;

  /// What the folder holds. One that cannot be made or written leaves the services without a
  /// memory, as a server that cannot be reached would; one in use by another copy is refused.
  static engine::DataFolder::Layout layout();

  /// Throws engine::DataFolder::InUse if another copy of the game has the folder.
  LocalHost(std::string folder, std::uint64_t seed)
      : folder(std::move(folder), layout()), chance_(seed) {}

  template <class... Values>
  void reply(Answer<Values...> answer, std::type_identity_t<Values>... values) {
    if (answer) mailbox.post([=] { answer(values...); }, kLatency);
  }

  /// Random capitals and digits, none of which is easily taken for another.
  std::string make_id(int length);

  engine::DataFolder folder;
  Mailbox mailbox;

 private:
  engine::Random chance_;  ///< Its own, so that the services never disturb the game's.
};

}  // namespace device
