/*
 * Shows the player's energy and a line of help, which turns into a blinking red reminder when
 * DontUseEnergy is called. The reminder runs as a routine and puts the help back when it ends;
 * Default_Massage cuts it short and does the same at once.
 */
#include "frontend/menus/energy_page.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "foundation/motion.h"
#include "frontend/localisation/localisation.h"
#include "services/charge_notification.h"
#include "services/charge_timer.h"

namespace game {
namespace {

constexpr Color kReminderColor{1, 0, 0, 1};
constexpr int kReminderBlinks = 5;
constexpr float kBlinkTime = 0.2F;

}  // namespace

void Menu_Energy::SetEnergyUI() {
  text_energy->text = std::to_string(Manager_Game::instance->playerEnergy);
}

void Menu_Energy::DontUseEnergy() { start(remind()); }

void Menu_Energy::Default_Massage() {
  // Comes first, so that no reminder goes on changing the text after the reset. A routine stopped
  // in mid-blink never reaches its own show_help, hence the steps below.
  stop_routines();
  if (!UI_Localization_Manager::instance) return;  // The whole game is going.
  text_message->set_enabled(true);
  show_help();
  text_message->object().show();
}

void Menu_Energy::Click_RecieveAutoEnergy() {
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_hint);
  Manager_Services::instance->Get_Energy();
  Notification_Energy::instance->RemoveAllNotifications();
  // The label holds a copy of the number, so it is written again after the energy is collected.
  SetEnergyUI();
}

Routine Menu_Energy::remind() {
  text_message->text = ui_text("energy_doCharge");
  text_message->color = kReminderColor;
  co_await blink(&text_message->object(), kReminderBlinks, kBlinkTime);
  show_help();
}

void Menu_Energy::show_help() {
  text_message->text = ui_text("energy_help");
  text_message->color = color_messageNormal;
}

void Menu_Energy::describe(Fields& fields) {
  REQUIRED(text_energy);
  REQUIRED(text_message);
  FIELD(color_messageNormal);
  OPERATION(Click_RecieveAutoEnergy);
}

REGISTER_COMPONENT(Menu_Energy);

}  // namespace game
