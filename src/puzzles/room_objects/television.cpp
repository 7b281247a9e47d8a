/*
 * Runs a television with a disc tray. Taps change two things, isPower and m_cdRomState, and
 * show_picture works out from them which screen is on: that of the closed-in disc, or noise.
 * move_tray is the way the tray changes after loading, so its look and the picture follow
 * together. The scene's active objects serve as the memory from which on_enable restores the
 * state.
 */
#include "puzzles/room_objects/television.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/fields.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "play/events/my_state.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/inventory.h"
#include "puzzles/puzzle_manager.h"
#include "services/achievements.h"

namespace game {
namespace {

using enum CustomObject_TV::CDRomState;

constexpr int kFirstDisc = 14;
constexpr int kSecondDisc = 74;
constexpr int kSwitchedOn = 14;  // The achievement.

}  // namespace

void CustomObject_TV::on_enable() {
  isDisplay_cd1 |= screen_cd1->is_active();
  isDisplay_cd2 |= screen_cd2->is_active();
  // A set that shows any picture, or noise, must be on. The flags are only ever raised here, so a
  // set left on stays on.
  isPower |= isDisplay_cd1 || isDisplay_cd2 || screen_noise->is_active();
  // The first active look in the order of the enum decides. If none is active, the state stays as
  // it was.
  for (const CDRomState state : enum_members<CDRomState>()) {
    if (!look_of(state).is_active()) continue;
    m_cdRomState = state;
    break;
  }
  show_code(Manager_Puzzle::instance->pendantLockRandomNum, myNums, sprite_nums);
}

void CustomObject_TV::on_update() {
  // Until the power button is fitted, neither the picture nor the other buttons respond.
  if (is_in_item_view() || !powerButton_equip->is_active()) return;
  show_picture();

  const std::string part = tapped_name();
  if (part == "Button_Power") press_power();
  if (part == "Button_Eject") press_eject();
  if (part == "CDRom") touch_tray();
  if (part == "Button_Left") change_channel(-1);
  if (part == "Button_Right") change_channel(1);
}

void CustomObject_TV::on_disable() {
  // Leaving after the second disc has been seen plays the closing list. isCD2View is not cleared
  // in this class, so cd2_1stView_done has to become active to keep the list from playing on each
  // later exit.
  if (isCD2View && !cd2_1stView_done->is_active()) state_closeEvent->play_hand_events();
}

void CustomObject_TV::press_power() {
  isPower = !isPower;
  if (isPower) AchivementCtrl::instance->Check_Achivement(kSwitchedOn);
  power_LED->set_active(isPower);
  show_picture();
}

void CustomObject_TV::press_eject() {
  // Indexed by the present state, in the same order as the looks in look_of: Close_CD1 gives
  // Open_CD1, and Open_CD1 gives Close_CD1. A change to the enum's order must be made in both
  // arrays.
  constexpr std::array kOpposite{Open_Empty, Open_CD1, Open_CD2, Close_Empty, Close_CD1, Close_CD2};
  if (ejectButton_equip->is_active()) move_tray(kOpposite.at(static_cast<int>(m_cdRomState)));
}

void CustomObject_TV::touch_tray() {
  // Returns at once, so that the tap which empties the tray does not also put the selected item
  // into it.
  if (m_cdRomState == Open_CD1) return take_disc(state_getItem_cd1);
  if (m_cdRomState == Open_CD2) return take_disc(state_getItem_cd2);

  const int item = Inventory_Manager::instance->selectItemId;
  if (m_cdRomState != Open_Empty || (item != kFirstDisc && item != kSecondDisc)) return;
  // A disc that goes in also shuts the tray, and with the power on its picture starts straight
  // away. If the player cannot pay, the tray stays open and empty.
  if (use_selected_item(*particle_useItem)) move_tray(item == kFirstDisc ? Close_CD1 : Close_CD2);
}

void CustomObject_TV::take_disc(const Ref<MyState>& disc) {
  const int price = EnergyUseData::instance->useEnergy_getItem;
  // Nothing has changed yet at this point, so the disc stays in the tray if the price cannot be
  // paid.
  if (!Manager_Game::instance->try_to_pay(AnalysticsCustomEventParam::use_interaction, price))
    return;
  PlayCusorHand();
  PlayCtrl::instance->PlayEventsList(disc, disc->getItemEvents);
  move_tray(Open_Empty);
}

void CustomObject_TV::change_channel(int step) {
  // Channels belong to the first disc; without its picture the buttons make no sound either.
  if (!isDisplay_cd1) return;
  EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_button_normal);
  turn_page(CD1_channels, myChannel, step);
}

Object& CustomObject_TV::look_of(CDRomState state) const {
  const std::array looks{cdrom_close_empty, cdrom_close_equipcd1, cdrom_close_equipcd2,
                         cdrom_open_empty,  cdrom_open_getcd1,    cdrom_open_getcd2};
  return *looks.at(static_cast<int>(state));
}

void CustomObject_TV::move_tray(CDRomState state) {
  // The old look is hidden before the state changes, since look_of needs the old state to find it.
  look_of(m_cdRomState).hide();
  m_cdRomState = state;
  look_of(state).show();
  show_picture();
}

void CustomObject_TV::show_picture() {
  DisplayScreen_1(isPower && m_cdRomState == Close_CD1);
  DisplayScreen_2(isPower && m_cdRomState == Close_CD2);
  // Must come last: the two calls above set the flags that it reads. Powered with the tray open,
  // both are false and the noise shows.
  screen_noise->set_active(isPower && !isDisplay_cd1 && !isDisplay_cd2);
}

void CustomObject_TV::DisplayScreen_1(bool is_on) {
  screen_cd1->set_active(is_on);
  channelButton->set_active(is_on);
  isDisplay_cd1 = is_on;
}

void CustomObject_TV::DisplayScreen_2(bool is_on) {
  screen_cd2->set_active(is_on);
  isDisplay_cd2 = is_on;
  // Only ever raised, so it still tells on_disable that the disc was seen after the picture has
  // gone off.
  isCD2View |= is_on;
}

void CustomObject_TV::PlayCusorHand() const { play_at_tap(*particle_hand); }

void CustomObject_TV::describe(Fields& fields) {
  TapScript::describe(fields);
  REQUIRED(powerButton_equip);
  REQUIRED(ejectButton_equip);
  REQUIRED(channelButton);
  REQUIRED(power_LED);
  REQUIRED(screen_noise);
  REQUIRED(screen_cd1);
  REQUIRED(screen_cd2);
  REQUIRED(CD1_channels);
  REQUIRED(myNums);
  REQUIRED(sprite_nums);
  REQUIRED(cdrom_close_empty);
  REQUIRED(cdrom_close_equipcd1);
  REQUIRED(cdrom_close_equipcd2);
  REQUIRED(cdrom_open_empty);
  REQUIRED(cdrom_open_getcd1);
  REQUIRED(cdrom_open_getcd2);
  REQUIRED(state_getItem_cd1);
  REQUIRED(state_getItem_cd2);
  REQUIRED(state_closeEvent);
  REQUIRED(cd2_1stView_done);
  REQUIRED(particle_hand);
  REQUIRED(particle_useItem);
  READOUT(m_cdRomState);
  READOUT(myChannel);
  READOUT(isPower);
}

void CustomObject_TV::check(Problems& problems) const {
  // Four places for the code's digits, and one picture for each digit from 0 to 9.
  check_code_pictures(*this, myNums, 4, sprite_nums, 10, problems);
}

REGISTER_COMPONENT(CustomObject_TV);

}  // namespace game
