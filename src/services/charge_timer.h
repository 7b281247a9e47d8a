// The bar that fills with free energy in real time, also while the game is closed.
//
// The saved charge and the saved time always belong together, so whichever scene reads them next,
// however the last one ended, can work out where the bar stands now.
#pragma once

#include "engine/core/date_time.h"
#include "foundation/prelude.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace game {

/// What the timer's file holds.
struct myServices {
  float My_EnergyTimer = 0;  ///< Seconds charged at My_ExitTime.
  DateTime My_ExitTime;
  bool My_Reward = false;  ///< The bar is full and waits to be collected.
  int My_EnergyReward_count = 0;
  int My_WaitTime_count = 0;  ///< Bars that filled while the game ran.
};

class Manager_Services : public Component {
 public:
  static inline Ref<Manager_Services> instance;

  /// Pays for a full bar and begins the next. Does nothing at any other time.
  void Get_Energy();
  /// A timer that has not read its file yet writes back what the file holds.
  void Save_MyServicesData();
  /// Stops the bar, until the next resume, and reads the file again.
  void Init();

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  // The energy page. A scene without a menu sets none of the three.
  Ref<Button> Energy_button;
  Ref<Slider> Energy_Slider;
  Ref<Object> Energy_notice;

  int AddEnergy_TimeOut = 0;  ///< Energy for each bar.
  int Limit_time = 1;         ///< Seconds for each bar.

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override;
  void on_pause(bool is_paused) override;
  void on_quit() override;

  Routine begin();
  void load();
  void Energe_Check();
  /// Adds the time away to the bar.
  void Energy_Check();
  Routine charge_from(float charged);
  void Set_EnergyButton(bool active);
  void show_button(bool active) const;
  /// Stops the bar and saves it. False if there is nothing to remind the player of.
  bool leave();
  bool is_filling() const { return isLoad && !mydata.My_Reward; }

  float _timer = 0;  ///< Seconds charged; negative after the clock was set back.
  DateTime nowtime;
  Routine chargecor;
  myServices mydata;
  bool isLoad = false;
  int T = 0;  ///< Seconds until the notification.
};

}  // namespace game
