/*
 * Shows a rating panel unless a stored preference says that the link was followed. Following it
 * writes that preference, closes the panel and then opens the store; closing alone stores nothing,
 * so the panel can come up again.
 */
#include "services/review.h"

#include "device/device.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "foundation/event_sound.h"

namespace game {
namespace {

constexpr char kDoneKey[] = "review.done";
constexpr char kStoreLink[] = "market://details?id=";

}  // namespace

void ReviewCtrl::Show_ReviewPopup() {
  // Only the key's presence counts, so a stored 0 would silence the popup as well.
  if (service<Preferences>().has(kDoneKey)) return;
  panel->show();
  isShow = true;
}

void ReviewCtrl::Click_Review() {
  service<Preferences>().set_int(kDoneKey, 1);
  Click_Close();
  service<device::Device>().open_link(kStoreLink + service<Settings>().text("package_identifier"));
}

void ReviewCtrl::Click_Close() {
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_button_light);
  panel->hide();
  isShow = false;
}

void ReviewCtrl::describe(Fields& fields) {
  REQUIRED(panel);
  READOUT(isShow);
  OPERATION(Click_Review);
  OPERATION(Click_Close);
}

REGISTER_COMPONENT(ReviewCtrl);

}  // namespace game
