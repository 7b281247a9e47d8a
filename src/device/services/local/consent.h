// Consent, asked by the region of the device and kept in "consent.json" of the services folder.
// Yes and no are both answers; closing the form is none.
#pragma once

#include "device/services/consent.h"

namespace device {

class Device;
class LocalHost;

class LocalConsent final : public Consent {
 public:
  LocalConsent(LocalHost& host, const Device& device);

  /// What a request's list of test devices knows this one as.
  static std::string hashed_id(const Device& device);

  void update(const Request& request, Answer<Error> answer) override;
  Status status() const override;
  bool is_form_available() const override { return applies_here_.value_or(false); }
  void load_form(Answer<Result<std::shared_ptr<ConsentForm>>> answer) override;
  void reset() override;

 private:
  class Form;

  void keep_answer(bool agrees);

  LocalHost& host_;
  const Device& device_;
  std::optional<bool> applies_here_;  ///< Unknown until the first update.
  bool is_answered_ = false;
};

}  // namespace device
