/*
 * Follows the energy into the cloud copy and back, through the real flow of game service, access
 * code, cloud sign-in and database node. The local services answer with a delay, so results are
 * read after a wait. The fixture plays on a phone, because a desktop keeps no copy. One test
 * replaces the sign-in with one that answers when told to, to show that play does not depend on
 * it.
 */
#include "device/services/cloud.h"

#include "device/services/game_service.h"
#include "engine/storage/settings.h"
#include "engine/ui/text.h"
#include "services/cloud_copy.h"
#include "services/game_service.h"
#include "services/services_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Keeps the code that it is given, and answers as it is told to, or never.
struct StubbornSignIn : device::CloudSignIn {
  // Holds on to the reply, so the sign-in stays open until the test calls answer. The code is kept
  // to be searched for in the log.
  void sign_in(const std::string& access_code, device::Answer<Outcome> reply) override {
    code = access_code;
    answer = reply;
  }

  std::string code;
  device::Answer<Outcome> answer;
};

class CloudTest : public ServicesTest {
 protected:
  CloudTest() { options.device = device::Kind::Phone; }

  static std::string user_id() { return game::MyGameService::instance->myUid; }
  // Uses the address from the game's own settings, so the tests and the game meet at the same
  // node.
  static std::shared_ptr<device::CloudNode> node_of(const std::string& user) {
    const std::string address = service<Settings>().text("database_address");
    return service<device::CloudDatabase>().root(address)->child(user);
  }
};

TEST_F(CloudTest, OnAPhoneTheEnergyComesBackAfterAReinstall) {
  open_menu("energy");
  const std::string user = user_id();
  charge_and_collect();

  reinstall();
  // A new installation has its first 50 until the sign-in has brought the copy.
  EXPECT_EQ(energy(), 50);
  open_menu("energy");
  EXPECT_EQ(user_id(), user);
  EXPECT_EQ(at<Text>("energy_count").text, "70");
  // The 70 is there right after the kill, so the value from the cloud has been stored on the
  // device too.
  kill();
  EXPECT_EQ(energy(), 70);
}

TEST_F(CloudTest, ADesktopKeepsNoCopy) {
  options.device = device::Kind::Desktop;
  open_menu("energy");
  charge_and_collect();
  reinstall();
  open_menu("energy");
  EXPECT_EQ(energy(), 50);
}

TEST_F(CloudTest, TakesOnlyAWholeNumberFromTheCopyAndShowsItAtOnce) {
  open_menu("energy");
  // 12.5 must not be cut to 12, nor 7 up read as 7, and 99999999999 is too large for a 32-bit int.
  // The good value comes last, since it changes the 50 that the others must leave alone.
  const std::pair<const char*, const char*> cases[] = {
      {"", "50"}, {"12.5", "50"}, {"7 up", "50"}, {"99999999999", "50"}, {"57", "57"}};
  for (const auto& [stored, shown] : cases) {
    node_of(user_id())->child("myEnergy")->set(stored);
    game::MyCloudService::instance->LoadCloudData("myEnergy");
    wait(1);
    EXPECT_EQ(at<Text>("energy_count").text, shown) << stored;
  }
}

TEST_F(CloudTest, ACodeIsGoodOnceAndOpensOnlyItsOwnersNode) {
  launch();
  wait(1);
  std::string code;
  service<device::GameService>().request_server_access(device::GameService::Refresh::Forced,
                                                       [&](auto result) { code = result.value; });
  wait(1);
  // The answer writes into a local variable, so it has to arrive within the wait. The check before
  // the wait shows that it does not come during the call itself.
  const auto sign_in = [&](const std::string& offered) {
    std::string user = "no answer";
    service<device::CloudSignIn>().sign_in(offered, [&](auto outcome) { user = outcome.user_id; });
    EXPECT_EQ(user, "no answer");
    wait(1);
    return user;
  };
  const auto can_read = [&](const std::string& user) {
    bool is_allowed = false;
    node_of(user)->read([&](auto result) { is_allowed = !result.error; });
    wait(1);
    return is_allowed;
  };

  // A wrong code yields an empty user and opens nothing. The right one opens the owner's node
  // alone, and is refused when offered again.
  EXPECT_EQ(sign_in("guess"), "");
  EXPECT_FALSE(can_read(user_id()));
  EXPECT_EQ(sign_in(code), user_id());
  EXPECT_TRUE(can_read(user_id()));
  EXPECT_FALSE(can_read("someone else"));
  EXPECT_EQ(sign_in(code), "");
}

TEST_F(CloudTest, PlayGoesOnWithoutASignInAndTheCodeIsNeverLogged) {
  StubbornSignIn cloud;
  set_log_level(LogLevel::Info);
  testing::internal::CaptureStderr();
  launch();
  // Has to be in place before the game turns to the cloud, or the other service would get the
  // code.
  stage().services().provide<device::CloudSignIn>(cloud);
  open_menu("energy");
  // Collected once with the sign-in unanswered and once after it failed: 50 + 20 + 20 = 90.
  charge_and_collect();
  cloud.answer({.error = "unreachable"});
  charge_and_collect();
  const std::string log = testing::internal::GetCapturedStderr();

  EXPECT_EQ(energy(), 90);
  EXPECT_EQ(user_id(), "");
  EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("unreachable")));
  EXPECT_THAT(log, HasSubstr("game service: signed in"));
  // Every text contains the empty one, so this also fails if no code was handed over.
  EXPECT_THAT(log + services.read("profile.json"), Not(HasSubstr(cloud.code)));
}

}  // namespace
