// Puts the consent form before the player for as long as the consent service requires an answer.
// The service keeps the answer; the game keeps nothing.
#pragma once

#include "device/services/consent.h"
#include "foundation/prelude.h"

namespace game {

class GDPA_Manager : public Component {
 public:
  static inline Ref<GDPA_Manager> instance;

  /// Forgets the answer and asks again.
  void Show_GDPA();

  void describe(Fields& fields) override;

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override { request(); }

  void request();
  void on_updated(device::Error error);
  void load_form();
  void on_form_loaded(device::Result<std::shared_ptr<device::ConsentForm>> form);
  void on_dismissed(device::Error error);

  std::shared_ptr<device::ConsentForm> _consentForm;
};

}  // namespace game
