/*
 * Lets the energy bar charge while the game runs, is away, is paused or is closed, and checks the
 * charge, the payment and the reminder. Time comes from the device's clock, which the tests move
 * by hand or let run with wait(). On launch the saved timer and exit time are read back and the
 * time between is added, so many tests write that record first and then wait for the check to
 * finish.
 */
#include "services/charge_timer.h"

#include "engine/storage/json.h"
#include "engine/ui/slider.h"
#include "services/services_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kFile[] = "PlaySave_ServicesData.json";
constexpr char kPending[] = "notifications/1.pending";
// A full bar, in seconds of charging.
constexpr float kBar = 600;

class ChargeTimerTest : public ServicesTest {
 protected:
  // The printed value ends in a line break, which stof ignores; is_full() has to compare with it.
  float charged() { return std::stof(play("print Manager_Services._timer")); }
  bool is_full() { return play("print Manager_Services.My_Reward") == "true\n"; }
  Json record() { return parse_json(data.read(kFile)); }
  // Until isLoad is true the saved charge may not have been counted in, so charged() is read after
  // this.
  void wait_for_check() { play("until Manager_Services.isLoad true"); }

  // The other members are left out, and the game has to load the record without them.
  void write_record(int timer, const std::string& exit_time) {
    data.write(kFile, to_json_text({{"My_EnergyTimer", timer}, {"My_ExitTime", exit_time}}));
  }

  // Counted from the device's present clock, so the result shrinks as time passes.
  double seconds_to_notification() {
    DateTime time;
    read_member(parse_json(services.read(kPending)), "time", time);
    return time.seconds_since(device.clock);
  }
};

TEST_F(ChargeTimerTest, FillsWhileAwayAndPaysOnce) {
  open_menu("energy");
  EXPECT_FALSE(can_tap("collect_button"));
  away(300);
  // 300 of 600 is 0.5, and the range up to 0.52 leaves about 12 seconds for the steps around it.
  EXPECT_NEAR(at<Slider>("charge_bar").value(), 0.51, 0.01);
  EXPECT_FALSE(is_shown("charge_badge"));

  away(300);
  EXPECT_TRUE(is_shown("charge_badge"));
  EXPECT_EQ(at<Slider>("charge_bar").value(), 1);
  // The position is read while the button can still be tapped. Both taps go there, and one payment
  // makes 50 + 20 = 70.
  const vec2 button = point_on("collect_button");
  tap(button);
  tap(button);
  EXPECT_EQ(energy(), 70);
  EXPECT_FALSE(is_shown("charge_badge"));
  EXPECT_EQ(record()["My_EnergyReward_count"], 1);

  kill();
  wait_for_check();
  EXPECT_LT(charged(), 3);
  EXPECT_FALSE(is_full());
  EXPECT_EQ(energy(), 70);
}

TEST_F(ChargeTimerTest, FillsWhileTheGameRunsAndThenWaitsWithoutAReminder) {
  // 595 + 4.5 stays just below 600, and one second more passes it.
  write_record(595, device.clock.to_text());
  launch();
  wait(4.5);
  EXPECT_FALSE(is_full());
  wait(1);
  EXPECT_TRUE(is_full());
  // Filling the bar stores the flag and the wait count, while the timer and the exit time remain
  // as they were written before the launch.
  EXPECT_EQ(data.read(kFile), R"({
  "My_EnergyTimer": 595.0,
  "My_ExitTime": "2030-01-01T12:00:00+00:00",
  "My_Reward": true,
  "My_EnergyReward_count": 0,
  "My_WaitTime_count": 1
})");

  away(10);
  relaunch();
  wait_for_check();
  EXPECT_TRUE(is_full());
  // A bar that is already full has nothing to remind of, even after leaving.
  EXPECT_FALSE(has_file(services, kPending));
}

TEST_F(ChargeTimerTest, CountsTheTrueTimeBetweenTwoInstants) {
  // The charge gains one per second of true time: 100 + 300 = 400 for five minutes, across
  // midnight or the end of a month as well. From 01:59+01:00 to 03:01+02:00 is two minutes, hence
  // 220. A clock set back by 25 minutes gives -200 and not 100 - 1500 = -1400, so the loss is
  // limited.
  const struct {
    const char* left;
    const char* returned;
    float charge;  // It was 100.
  } cases[] = {
      {"2030-03-05T10:00:00+09:00", "2030-03-05T10:05:00+09:00", 400},
      {"2030-03-05T10:00:00+09:00", "2030-03-05T10:09:00+09:00", kBar},
      {"2030-03-05T23:58:00+09:00", "2030-03-09T00:03:00+09:00", kBar},
      {"2030-01-31T23:58:00+09:00", "2030-02-01T00:03:00+09:00", 400},
      {"2030-12-31T23:59:00+09:00", "2031-01-01T00:01:00+09:00", 220},
      {"2030-03-31T01:59:00+01:00", "2030-03-31T03:01:00+02:00", 220},
      {"2030-03-05T10:00:00+09:00", "2030-03-05T09:35:00+09:00", -200},
      {"1930-03-05T10:00:00+09:00", "2030-03-05T10:00:00+09:00", kBar},
  };
  for (const auto& [left, returned, charge] : cases) {
    SCOPED_TRACE(std::string(left) + " to " + returned);
    quit();
    write_record(100, left);
    // One second early, to make up for the time that the launch and the check take.
    device.clock = DateTime::from_text(returned)->plus_seconds(-1);
    launch();
    wait_for_check();
    // A full bar counts as 600 here, whatever the timer itself says.
    EXPECT_NEAR(is_full() ? kBar : charged(), charge, 1.1);
  }
}

TEST_F(ChargeTimerTest, PaysNothingForABarThatIsNotRunning) {
  launch();
  // The first call comes before the record has been loaded, the second straight after a new
  // Init().
  game::Manager_Services::instance->Get_Energy();
  wait_for_check();
  game::Manager_Services::instance->Init();
  game::Manager_Services::instance->Get_Energy();
  EXPECT_EQ(energy(), 50);
}

TEST_F(ChargeTimerTest, LeavingSchedulesOneReminderForTheFullBar) {
  device.locale = device::Locale::named("ko_KR");
  // 600 - 449 leaves 151 seconds, of which the launch uses about one.
  write_record(449, device.clock.to_text());
  launch();
  wait_for_check();
  away(0);
  EXPECT_NEAR(seconds_to_notification(), 150, 1.5);

  // The reminder keeps its moment: 20 seconds later it is 130 away, not 150 again.
  wait(20);
  quit();
  EXPECT_NEAR(seconds_to_notification(), 130, 2.5);
  const Json reminder = parse_json(services.read(kPending));
  EXPECT_THAT(reminder["title"].get<std::string>(), HasSubstr("에너지"));
  EXPECT_EQ(reminder["channel"]["id"], "notification_channel1");
  EXPECT_TRUE(std::filesystem::exists(reminder["large_icon"].get<std::string>()));

  // A launch takes back what is on display, and not what is still to come.
  services.write("notifications/1.shown", "{}");
  launch();
  EXPECT_FALSE(has_file(services, "notifications/1.shown"));
  EXPECT_TRUE(has_file(services, kPending));
}

TEST_F(ChargeTimerTest, QuittingWhilePausedKeepsTheTimeSinceThePause) {
  launch();
  wait_for_check();
  stage().set_paused(true);
  // The clock moves on without any frames being run, so the 400 seconds can only come from
  // comparing times. 600 - 400 leaves 200 to the reminder.
  device.clock = device.clock.plus_seconds(400);
  quit();
  EXPECT_NEAR(seconds_to_notification(), 200, 2);
  launch();
  wait_for_check();
  EXPECT_NEAR(charged(), 401, 2);
}

TEST_F(ChargeTimerTest, KeepsItsChargeThroughTheLanguageRestart) {
  write_record(300, device.clock.to_text());
  const DateTime begun = device.clock;
  open_menu("settings");
  play("tap text_right \n tap text_apply \n settle \n tap popup_ok \n until scene Restart");
  play("until scene Title");
  wait_for_check();
  // The restart passes through another scene; the charge must grow by just the time that went by.
  EXPECT_NEAR(charged(), 300 + device.clock.seconds_since(begun), 2);
}

TEST_F(ChargeTimerTest, SetsADamagedFileAsideAndStartsFromEmpty) {
  // The timer alone could be read, but the exit time is no date, so the record is refused as a
  // whole and charging starts near 0 instead of 590.
  const std::string damaged = R"({"My_EnergyTimer": 590.0, "My_ExitTime": "yesterday"})";
  data.write(kFile, damaged);
  launch();
  wait_for_check();
  EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr(kFile)));
  EXPECT_EQ(data.read(std::string(kFile) + ".damaged"), damaged);
  EXPECT_LT(charged(), 2);
}

}  // namespace
