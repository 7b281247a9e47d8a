/*
 * Decides whether consent is needed, shows the form and remembers that it was answered. update()
 * settles whether the question applies, and status() combines that with the stored answer. A
 * loaded Form hands its callback to the ConsentScreen of the stage, which reports the choice when
 * it closes; only a real choice reaches keep_answer(). The game hears of it afterwards, through
 * the host's mailbox.
 */
#include "device/services/local/consent.h"

#include <algorithm>
#include <utility>

#include "device/device.h"
#include "device/services/local/host.h"
#include "device/services/local/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/storage/json.h"
#include "engine/storage/md5.h"

namespace device {
namespace {

using namespace engine;

constexpr const char* kFile = kConsentFile;
constexpr char kAnswerMember[] = "personalised_ads";

class ConsentScreen : public ServiceScreen {
 public:
  /// `dismissed` is told whether the player agrees, or nothing if the form was only closed.
  void ask(Answer<std::optional<bool>> dismissed) {
    dismissed_ = std::move(dismissed);
    // The screen is used again, and a choice left from last time would be reported when the player
    // only closes the form.
    choice_.reset();
    open();
  }

  void describe(Fields& fields) override {
    ServiceScreen::describe(fields);
    OPERATION(agree);
    OPERATION(decline);
  }

 private:
  void agree() { choose(true); }
  void decline() { choose(false); }

  void choose(bool agrees) {
    // Set before closing, since on_closed() passes on what stands here.
    choice_ = agrees;
    close();
  }

  void on_closed() override {
    if (const auto dismissed = std::exchange(dismissed_, nullptr)) dismissed(choice_);
  }

  Answer<std::optional<bool>> dismissed_;
  std::optional<bool> choice_;
};

REGISTER_COMPONENT(ConsentScreen);

}  // namespace

class LocalConsent::Form final : public ConsentForm {
 public:
  explicit Form(LocalConsent& consent) : consent_(consent) {}

  void show(Answer<Error> dismissed) override {
    const Ref<ConsentScreen> screen = stage().find<ConsentScreen>();
    if (!screen) return consent_.host_.reply(dismissed, "there is no screen for the consent form");
    // The callback holds the service and not the form, so the form may be released while the
    // screen is open.
    screen->ask([&consent = consent_, dismissed](std::optional<bool> agrees) {
      if (agrees) consent.keep_answer(*agrees);
      consent.host_.reply(dismissed, {});
    });
  }

 private:
  LocalConsent& consent_;
};

LocalConsent::LocalConsent(LocalHost& host, const Device& device) : host_(host), device_(device) {
  read_json_file_or_set_aside(host_.folder, kFile, [this](const Json& json) {
    // Only the presence of the member counts, so a stored false is as much an answer as a stored
    // true.
    is_answered_ = members_of(json).count(kAnswerMember) > 0;
  });
}

// Made from the model alone, so all devices of one model share an id.
std::string LocalConsent::hashed_id(const Device& device) { return md5_hex(device.model); }

void LocalConsent::update(const Request& request, Answer<Error> answer) {
  const bool is_in_europe =
      is_consent_region(device_.locale.region) ||
      std::ranges::count(request.european_test_devices, hashed_id(device_)) > 0;
  // A child cannot consent, and so is not asked.
  applies_here_ = is_in_europe && !request.is_under_age;
  host_.reply(answer, {});
}

Consent::Status LocalConsent::status() const {
  // For an adult in FR without a stored answer, update() leads to Required, and yes or no to
  // Obtained. In a region off the list, or under age, it is NotRequired even if an answer is
  // stored.
  if (!applies_here_) return Status::Unknown;
  if (!*applies_here_) return Status::NotRequired;
  return is_answered_ ? Status::Obtained : Status::Required;
}

void LocalConsent::load_form(Answer<Result<std::shared_ptr<ConsentForm>>> answer) {
  host_.reply(answer, {std::make_shared<Form>(*this)});
}

void LocalConsent::reset() {
  applies_here_.reset();
  is_answered_ = false;
  host_.folder.remove(kFile);
}

// If the write fails the answer still holds for this run, or the form would bar the way for good.
void LocalConsent::keep_answer(bool agrees) {
  is_answered_ = true;
  host_.folder.write(kFile, to_json_text({{kAnswerMember, agrees}, {"time", device_.now()}}));
}

}  // namespace device
