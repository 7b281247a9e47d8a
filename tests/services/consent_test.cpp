/*
 * Launches the game under different locales and checks when the consent form appears, what it
 * blocks and how the answer is stored. The answer lies in the services' folder, apart from the
 * game's own data, so it outlasts a reinstallation. Asking waits a second first, to give the form
 * time to open.
 */
#include "device/services/local/consent.h"

#include "engine/storage/json.h"
#include "services/services_test.h"

namespace {

using namespace engine;

class ConsentTest : public ServicesTest {
 protected:
  void launch_in(const char* locale) {
    device.locale = device::Locale::named(locale);
    launch();
  }
  bool is_asked() {
    wait(1);
    return is_shown("consent_form/panel");
  }
  Json answer() { return parse_json(services.read("consent.json"))["personalised_ads"]; }
};

TEST_F(ConsentTest, IsAskedOnlyInTheListedRegions) {
  // The region decides and not the language: French is asked in France but not in Canada. C names
  // no region.
  const std::pair<const char*, bool> cases[] = {
      {"fr_FR", true}, {"en_IE", true}, {"ko_KR", false}, {"fr_CA", false}, {"C", false}};
  for (const auto& [locale, is_required] : cases) {
    launch_in(locale);
    EXPECT_EQ(is_asked(), is_required) << locale;
  }
}

TEST_F(ConsentTest, ATestDeviceIsAskedAnywhere) {
  // Starts from the full settings, so nothing but the list of test devices differs. The device is
  // listed by its hashed id.
  Json settings = parse_json(Resources(options.resources).read("settings.json").value());
  settings["consent_test_devices"] = {device::LocalConsent::hashed_id(device)};
  files.write("settings.json", to_json_text(settings));
  launch_in("ko_KR");
  EXPECT_TRUE(is_asked());
}

TEST_F(ConsentTest, ComesBackUntilItIsAnsweredAndThenOnlyOnRequest) {
  launch_in("fr_FR");
  wait(4);
  EXPECT_FALSE(can_tap("touch_to_start"));
  // Back neither gets rid of the form nor opens the game's popup behind it.
  back();
  EXPECT_TRUE(is_asked());
  play("expect PopupWindow.isShow false");

  tap("consent_decline");
  EXPECT_FALSE(is_asked());
  EXPECT_EQ(answer(), false);
  stage().load_scene("House");
  EXPECT_FALSE(is_asked());
  reinstall();
  EXPECT_FALSE(is_asked());

  open_menu("settings");
  tap("privacy");
  EXPECT_TRUE(is_asked());
  tap("consent_agree");
  EXPECT_FALSE(is_asked());
  EXPECT_EQ(answer(), true);
}

TEST_F(ConsentTest, AnAnswerThatCannotBeStoredDoesNotBarTheWay) {
  // A plain file stands where a folder is needed, so nothing can be created below it and storing
  // the answer fails.
  files.write("blocked", "");
  options.services = files.path() + "/blocked/services";
  launch_in("fr_FR");
  ASSERT_TRUE(is_asked());
  tap("consent_agree");
  open_menu("energy");
  charge_and_collect();
  EXPECT_EQ(energy(), 70);
  EXPECT_FALSE(take_logged_errors().empty());
}

}  // namespace
