/*
 * Runs the energy bar as a frame-by-frame routine and works out its level from a saved charge and
 * time whenever it was not running. After a short delay the record is loaded; a full bar lights
 * the button, any other goes on filling from the charge plus the time away. Pausing or quitting
 * stops the routine, saves the pair and schedules the reminder, and resuming computes the level
 * again. Collecting empties the bar and starts the next.
 */
#include "services/charge_timer.h"

#include <cmath>

#include "device/device.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/scene/stage.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/data_files.h"
#include "foundation/game_state.h"
#include "services/charge_notification.h"

namespace game {
namespace {

constexpr const char* kFile = kChargeTimerFile;
constexpr float kStartDelay = 1;
constexpr float kDimmedAlpha = 0.3F;
constexpr vec3 kLabelColor{0.93F, 0.84F, 0.68F};

DateTime now() { return service<device::Device>().now(); }

myServices read_record() {
  // Starting from the present time makes a missing file mean an empty bar with no time away.
  myServices record{.My_ExitTime = now()};
  read_json_file_or_set_aside(service<DataFolder>(), kFile, [&record](const Json& json) {
    // Filled as a copy and assigned last: if reading breaks off part-way, the record keeps its
    // defaults and does not pair a charge from the file with the time of now.
    myServices read = record;
    read_member(json, "My_EnergyTimer", read.My_EnergyTimer);
    read_member(json, "My_ExitTime", read.My_ExitTime);
    read_member(json, "My_Reward", read.My_Reward);
    read_member(json, "My_EnergyReward_count", read.My_EnergyReward_count);
    read_member(json, "My_WaitTime_count", read.My_WaitTime_count);
    record = read;
  });
  return record;
}

/// Whole seconds in the bar at `time`, by the record. A real, so that no file can overflow it.
double charge_at(const myServices& record, DateTime time) {
  // Each part loses its fraction separately: 10.7 charged and 5.6 seconds away give 10 + 5 = 15. A
  // clock set back makes the second part negative.
  return std::trunc(record.My_EnergyTimer) + std::trunc(time.seconds_since(record.My_ExitTime));
}

}  // namespace

void Manager_Services::on_start() {
  show_button(false);
  start(begin());
}

Routine Manager_Services::begin() {
  co_await seconds(kStartDelay);
  load();
  Energe_Check();
}

void Manager_Services::load() {
  mydata = read_record();
  isLoad = true;
}

void Manager_Services::Init() {
  stop_routines();
  chargecor = {};
  load();
}

void Manager_Services::Save_MyServicesData() {
  // Until load has run, mydata holds only defaults, and writing those would wipe a saved bar.
  const myServices record = isLoad ? mydata : read_record();
  const Json json{{"My_EnergyTimer", record.My_EnergyTimer},
                  {"My_ExitTime", record.My_ExitTime},
                  {"My_Reward", record.My_Reward},
                  {"My_EnergyReward_count", record.My_EnergyReward_count},
                  {"My_WaitTime_count", record.My_WaitTime_count}};
  service<DataFolder>().write(kFile, to_json_text(json));
}

void Manager_Services::Energe_Check() {
  log_info("My_EnergyTimer : {}", mydata.My_EnergyTimer);
  nowtime = now();
  _timer = mydata.My_EnergyTimer;
  Set_EnergyButton(mydata.My_Reward);
  if (!mydata.My_Reward) Energy_Check();
}

// With a Limit_time of 600, 200 charged and 500 away give 700, a full bar, and the extra 100 are
// dropped; 200 and 100 away resume at 300. A sum of -1500 becomes -300.
void Manager_Services::Energy_Check() {
  const double elapsed = charge_at(mydata, nowtime);
  log_info("!!!!!!!!");
  log_info("{}", elapsed);
  if (elapsed >= Limit_time) {
    Set_EnergyButton(true);
  } else {
    // A clock that was set back leaves the bar below empty, by less than one bar.
    chargecor = start(charge_from(static_cast<float>(std::fmod(elapsed, Limit_time))));
  }
}

// Advances by kFrameTime each frame, not by the clock. The level lives in _timer because leave
// reads it in the middle of a fill.
Routine Manager_Services::charge_from(float charged) {
  const auto limit = static_cast<float>(Limit_time);
  for (_timer = charged; _timer <= limit;) {
    _timer += kFrameTime;
    if (Energy_Slider) Energy_Slider->set_value(_timer / limit);
    co_await next_frame();
  }
  // The saved charge and time stay as they were. While My_Reward is true they are not used, since
  // Energe_Check then skips Energy_Check.
  _timer = 0;
  ++mydata.My_WaitTime_count;
  Set_EnergyButton(true);
}

// Stops all the component's routines, so a caller that wants the bar to fill must start
// charge_from afterwards. The flag is set first because the save writes mydata.
void Manager_Services::Set_EnergyButton(bool active) {
  mydata.My_Reward = active;
  show_button(active);
  stop_routines();
  Save_MyServicesData();
}

void Manager_Services::show_button(bool active) const {
  if (Energy_notice) Energy_notice->set_active(active);
  if (Energy_Slider && active) Energy_Slider->set_value(1);
  if (!Energy_button) return;

  const float alpha = active ? 1 : kDimmedAlpha;
  Energy_button->set_enabled(active);
  Energy_button->interactable = active;
  Energy_button->object().get<Image>()->color = Color(1, 1, 1, alpha);
  Energy_button->object().find_below<Text>(Among::All)->color = Color(kLabelColor, alpha);
}

void Manager_Services::Get_Energy() {
  if (!mydata.My_Reward) return;
  // The energy and the emptied bar are stored as one, or the bar stays full to be collected again.
  const bool is_collected = store_as_one([&] {
    // Registered before the first change, so `before` still holds the full bar. Without it a lost
    // write would leave memory saying empty while the file says full.
    service<DataFolder>().undo_if_lost(
        [timer = Ref(this), before = mydata] { timer->mydata = before; });
    Manager_Game::instance->AddEnergy(AddEnergy_TimeOut);
    mydata.My_EnergyTimer = 0;
    // Has to move together with the charge: 0 with the old time would credit the new bar with
    // seconds from before it began.
    mydata.My_ExitTime = now();
    ++mydata.My_EnergyReward_count;
    mydata.My_Reward = false;
    Save_MyServicesData();
  });
  if (!is_collected) return;
  Set_EnergyButton(false);
  chargecor = start(charge_from(0));
}

void Manager_Services::on_pause(bool is_paused) {
  if (!is_paused) {
    // This also restarts a bar that Init has stopped. Before the file is read, or with a full bar,
    // resuming changes nothing.
    if (is_filling() && !chargecor.is_running()) Energe_Check();
  } else if (leave()) {
    log_info("앞으로 남은 시간 : {}", T);
    Notification_Energy::instance->ScheduleLocalNotification(T);
  }
}

void Manager_Services::on_quit() {
  if (leave()) Notification_Energy::instance->ScheduleLocalNotification(T);
}

bool Manager_Services::leave() {
  // A bar that a pause has stopped is saved already. Saving it anew would lose the time since.
  if (!is_filling() || !chargecor.is_running()) return false;
  chargecor.stop();
  mydata.My_EnergyTimer = _timer;
  mydata.My_ExitTime = now();
  Save_MyServicesData();
  // The fraction is cut off: a limit of 600 with 250.5 charged gives 349. A level of -300 gives
  // 900.
  T = static_cast<int>(static_cast<float>(Limit_time) - _timer);
  return true;
}

void Manager_Services::describe(Fields& fields) {
  FIELD(Energy_button);
  FIELD(Energy_Slider);
  FIELD(Energy_notice);
  REQUIRED(AddEnergy_TimeOut);
  REQUIRED(Limit_time);
  READOUT(_timer);
  READOUT(isLoad);
  fields.add("My_Reward", mydata.My_Reward, Field::Use::Readout);
}

void Manager_Services::check(Problems& problems) const {
  // Limit_time divides the slider's value and is the modulus for the time away, so 0 would work
  // for neither.
  if (Limit_time <= 0) problems.add(where(), "Limit_time must be above 0");
  if (Energy_button && (!Energy_button->object().get<Image>() ||
                        !Energy_button->object().find_below<Text>(Among::All))) {
    problems.add(where(), "Energy_button needs an Image, and a Text inside it");
  }
}

REGISTER_COMPONENT(Manager_Services);

}  // namespace game
