// The television, with its tray for one of two discs.
//
// The tray's six looks are what a save remembers. The picture follows from them and the power: a
// disc in the closed tray shows, and anything else is noise.
#pragma once

#include "puzzles/clues/digit_pictures.h"
#include "puzzles/room_objects/tap_script.h"

namespace game {

class MyState;

class CustomObject_TV : public TapScript {
 public:
  enum class CDRomState { Close_Empty = 0, Close_CD1, Close_CD2, Open_Empty, Open_CD1, Open_CD2 };

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  // Each button works only while its object is on.
  Ref<Object> powerButton_equip;
  Ref<Object> ejectButton_equip;
  Ref<Object> channelButton;
  Ref<Object> power_LED;

  Ref<Object> screen_noise;
  Ref<Object> screen_cd1;
  Ref<Object> screen_cd2;
  std::vector<Ref<Object>> CD1_channels;
  DigitPlaces myNums;               ///< The code on the second disc.
  std::vector<Sprite> sprite_nums;  ///< 0 to 9.

  Ref<Object> cdrom_close_empty;
  Ref<Object> cdrom_close_equipcd1;
  Ref<Object> cdrom_close_equipcd2;
  Ref<Object> cdrom_open_empty;
  Ref<Object> cdrom_open_getcd1;
  Ref<Object> cdrom_open_getcd2;

  Ref<MyState> state_getItem_cd1;
  Ref<MyState> state_getItem_cd2;
  Ref<MyState> state_closeEvent;  ///< Plays on leaving after the second disc, until...
  Ref<Object> cd2_1stView_done;   ///< ...it has switched this on.
  Ref<ParticleSystem> particle_hand;
  Ref<ParticleSystem> particle_useItem;

  CDRomState m_cdRomState = CDRomState::Close_Empty;
  int myChannel = 0;
  bool isPower = false;
  bool isDisplay_cd1 = false;
  bool isDisplay_cd2 = false;
  bool isCD2View = false;

 private:
  void on_enable() override;
  void on_update() override;
  void on_disable() override;

  void press_power();
  void press_eject();
  void touch_tray();
  void take_disc(const Ref<MyState>& disc);
  void change_channel(int step);

  Object& look_of(CDRomState state) const;
  void move_tray(CDRomState state);
  void show_picture();
  void DisplayScreen_1(bool is_on);
  void DisplayScreen_2(bool is_on);
  void PlayCusorHand() const;
};

}  // namespace game
