/*
 * Runs the consent dialogue as a chain of callbacks: update the service, load a form if one is
 * available, and show it if the status requires it. Dismissing a form loads another, so the chain
 * goes round until the status is no longer Required. An error in any answer ends it.
 */
#include "services/consent.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings.h"
#include "services/answer.h"

namespace game {
namespace {

using device::Consent;

// Logs as it tests, so the callbacks can use it as their guard without reporting the error
// themselves.
bool has_failed(const device::Error& error) {
  if (error) log_error("consent: {}", *error);
  return error.has_value();
}

}  // namespace

void GDPA_Manager::Show_GDPA() {
  service<Consent>().reset();
  request();
}

void GDPA_Manager::request() {
  service<Consent>().update(
      {.is_under_age = false,
       .european_test_devices = service<Settings>().list("consent_test_devices")},
      answer_to(this, &GDPA_Manager::on_updated));
}

void GDPA_Manager::on_updated(device::Error error) {
  if (!has_failed(error) && service<Consent>().is_form_available()) load_form();
}

void GDPA_Manager::load_form() {
  service<Consent>().load_form(answer_to(this, &GDPA_Manager::on_form_loaded));
}

void GDPA_Manager::on_form_loaded(device::Result<std::shared_ptr<device::ConsentForm>> form) {
  if (has_failed(form.error)) return;
  // Held in a member so that the form outlives this callback while it is on display.
  _consentForm = std::move(form.value);
  if (service<Consent>().status() == Consent::Status::Required) {
    _consentForm->show(answer_to(this, &GDPA_Manager::on_dismissed));
  }
}

void GDPA_Manager::on_dismissed(device::Error error) {
  if (!has_failed(error)) load_form();
}

void GDPA_Manager::describe(Fields& fields) { OPERATION(Show_GDPA); }

REGISTER_COMPONENT(GDPA_Manager);

}  // namespace game
