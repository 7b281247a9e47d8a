// The player's consent to personalised ads: `service<device::Consent>()`. The service knows where
// it must be asked for, and keeps the answer between runs.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "device/services/answer.h"

namespace device {

/// Whether the law of that region, two capital letters, asks for consent.
bool is_consent_region(std::string_view region);

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;

  /// A form may be dismissed without having been answered.
  virtual void show(Answer<Error> dismissed) = 0;
};

class Consent {
 public:
  enum class Status { Unknown, NotRequired, Required, Obtained };

  struct Request {
    bool is_under_age = false;
    /// Hashed ids of devices that count as in Europe wherever they are, to try the form out.
    std::vector<std::string> european_test_devices;
  };

  virtual ~Consent() = default;

  /// The status is unknown until this has answered.
  virtual void update(const Request& request, Answer<Error> answer) = 0;
  virtual Status status() const = 0;
  virtual bool is_form_available() const = 0;
  virtual void load_form(Answer<Result<std::shared_ptr<ConsentForm>>> answer) = 0;
  /// Forgets the player's answer.
  virtual void reset() = 0;
};

}  // namespace device
