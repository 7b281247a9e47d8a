// Signs the player in: to the game service, and with its access code to the cloud.
//
// A step that fails leaves the later ones undone, and the game goes on without them. The access
// code is a secret: it is never logged, stored or shown to a playtest.
#pragma once

#include "device/services/cloud.h"
#include "foundation/prelude.h"

namespace game {

class MyGameService : public Component {
 public:
  static inline Ref<MyGameService> instance;

  /// As wholly done. `id` is the name of a MYGPGSAchievement.
  void ReportAchivenemt(std::string_view id);

  void describe(Fields& fields) override;

  std::string myUid;  ///< Empty until the cloud has accepted the player.

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override;
  void on_signed_in(device::Error error);
  void on_access_code(device::Result<std::string> code);
  void on_cloud_signed_in(device::CloudSignIn::Outcome outcome);

  std::string Token;
};

/// A place for what a sign-in has to say while it is being tried out.
class LogInTest : public Component {
 public:
  void describe(Fields& fields) override;

  std::string tmp_log;
};

}  // namespace game
