// The scripts of the kitchen: the stove that melts the ice, and the oven.
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "play/inventory/inventory.h"
#include "puzzles/room_objects/watching.h"

namespace game {

/// It looks at the pipe and the valve only as it is switched on.
class CustomObject_Stove : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(equip_pipe);
    REQUIRED(equip_valve);
    REQUIRED(equip_ice);
    REQUIRED(switch_dont);
    REQUIRED(switch_use);
    REQUIRED(switch_on);
    REQUIRED(water);
    REQUIRED(get_key);
  }

  Ref<Object> equip_pipe;
  Ref<Object> equip_valve;
  Ref<Object> equip_ice;
  Ref<Object> switch_dont;
  Ref<Object> switch_use;
  Ref<Object> switch_on;
  Ref<Object> water;
  Ref<Object> get_key;

  bool isSwitchOn = false;
  bool isEquipIce = false;
  bool isWarterKey = false;

 private:
  void on_enable() override {
    const bool has_gas = all_active(equip_pipe, equip_valve);
    if (!has_gas) switch_on->hide();
    switch_dont->set_active(!has_gas);
    switch_use->set_active(has_gas && !switch_on->is_active());
    if (water->is_active()) isSwitchOn = isEquipIce = isWarterKey = true;
  }

  void on_update() override {
    isSwitchOn |= switch_on->is_active();
    isEquipIce |= equip_ice->is_active();
    if (!first_time(isWarterKey, isSwitchOn && isEquipIce)) return;
    equip_ice->hide();
    get_key->show();
    water->show();
  }
};

/// Makes sure that a player who holds the oven's handle finds a place to fit it.
class Fix_ep1_kichen0_enable : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(oven_zoom);
    REQUIRED(oven_puzzle);
    REQUIRED(oven_open_static);
    REQUIRED(oven_open);
  }

  Ref<Object> oven_zoom;
  Ref<Object> oven_puzzle;
  Ref<Object> oven_open_static;
  Ref<Object> oven_open;

 private:
  static constexpr int kOvenHandle = 78;

  void on_enable() override { start(offer_the_oven()); }

  Routine offer_the_oven() {
    while (!Inventory_Manager::instance) co_await next_frame();
    log_info("Do something!!");
    if (oven_puzzle->is_shown() || oven_open_static->is_shown() || oven_open->is_shown()) co_return;
    if (Inventory_Manager::instance->check_iteminfo(kOvenHandle)) oven_zoom->show();
  }
};

REGISTER_COMPONENT(CustomObject_Stove);
REGISTER_COMPONENT(Fix_ep1_kichen0_enable);

}  // namespace game
