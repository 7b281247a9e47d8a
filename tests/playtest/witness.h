// A component that notes what the playtest does to the game, and a small scene around it.
#pragma once

#include "device/device.h"
#include "engine/scene/fields.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"

class Witness : public engine::Component {
 public:
  void type(int digit) { typed += std::to_string(digit); }
  void count() { ++clicks; }
  void leave() { engine::stage().request_quit(); }
  void complain() { engine::log_error("ouch"); }

  void describe(engine::Fields& fields) override {
    READOUT(typed);
    READOUT(clicks);
    READOUT(backs);
    READOUT(notches);
    READOUT(spread);
    READOUT(farewells);
    READOUT(drawn);
    READOUT(pauses);
    OPERATION(type);
    OPERATION(count);
    OPERATION(leave);
    OPERATION(complain);
  }

  std::string typed;
  int clicks = 0;
  int backs = 0;
  float notches = 0;
  float spread = 0;  ///< Between two fingers, when they were last seen.
  int farewells = 0;
  int drawn = 0;
  std::vector<std::string> pauses;  ///< The time of each pause and resume.

 private:
  void on_start() override {
    farewells = engine::service<engine::Preferences>().get_int("farewells");
    drawn = engine::chance().integer(0, 1'000'000);
  }

  void on_update() override {
    const auto& input = engine::service<engine::Input>();
    backs += input.was_back_released();
    notches += input.wheel();
    if (const auto& touches = input.touches(); touches.size() == 2) {
      spread = glm::distance(touches[0].position, touches[1].position);
    }
  }

  void on_pause(bool) override {
    pauses.push_back(engine::service<device::Device>().now().to_text().substr(0, 19));
  }

  void on_quit() override {
    engine::service<engine::Preferences>().set_int("farewells", farewells + 1);
  }
};

/// The message of the Failure that `work` throws; empty if it throws none.
std::string failure_of(auto&& work) {
  try {
    work();
  } catch (const playtest::Failure& failure) {
    return failure.what();
  }
  return "";
}
