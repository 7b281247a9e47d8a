/*
 * Closes open service screens, singly through close() or together when the back key is released.
 */
#include "device/services/local/screen.h"

#include "engine/scene/fields.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"

namespace device {

using namespace engine;

void ServiceScreen::take_back_key() {
  auto& input = service<Input>();
  if (!input.was_back_released()) return;
  for (const auto& root : stage().roots()) {
    for (const Ref<ServiceScreen>& screen : root->find_all_below<ServiceScreen>()) {
      if (!screen->is_open()) continue;
      // The key was tested once above, so swallowing it here does not spare the other open
      // screens: one release closes them all.
      input.swallow_back();
      screen->close();
    }
  }
}

void ServiceScreen::close() {
  if (!is_open()) return;
  panel_->hide();
  on_closed();
}

void ServiceScreen::describe(Fields& fields) {
  fields.add("panel", panel_, Field::Use::Required);
  OPERATION(close);
}

REGISTER_COMPONENT(ServiceScreen);

}  // namespace device
