/*
 * Drives the masked fade of the camera on the same object. FadeStart stores the range, hands the
 * mask to the camera and starts fade, which ramps m_CurrentMask and passes each amount on through
 * show_mask. m_bFade is set for the length of the ramp and turns away a second FadeStart.
 */
#include "story/screen/camera_mask_fade.h"

#include "engine/graphics/camera.h"
#include "engine/scene/fields.h"
#include "foundation/motion.h"

namespace game {

void CameraMaskFade::FadeStart(float startMask, float endMask, bool bDisable) {
  if (m_bFade) return;
  set_enabled(true);
  m_StartMask = startMask;
  m_EndMask = endMask;
  m_bDisable = bDisable;
  object().get<Camera>()->masked_fade.mask = m_FadeMaskTexture;
  start(fade());
}

Routine CameraMaskFade::fade() {
  m_bFade = true;
  co_await ramp(m_StartMask, m_EndMask, m_fFadeTime, [this](float amount) {
    m_CurrentMask = amount;
    // The ramp runs on while the component is disabled, and without this test it would bring back
    // the mask that on_disable cleared.
    if (is_enabled()) show_mask(amount);
  });
  m_bFade = false;
  if (m_bDisable) set_enabled(false);
}

void CameraMaskFade::on_disable() {
  if (!object().is_shown()) m_bFade = false;  // Its routine stops with the object.
  show_mask(0);
}

void CameraMaskFade::show_mask(float amount) const {
  if (const auto camera = object().get<Camera>()) camera->masked_fade.amount = amount;
}

void CameraMaskFade::describe(Fields& fields) {
  FIELD(m_FadeMaskTexture);
  FIELD(m_fFadeTime);
  FIELD(m_StartMask);
  FIELD(m_EndMask);
  READOUT(m_CurrentMask);
  READOUT(m_bFade);
}

REGISTER_COMPONENT(CameraMaskFade);

}  // namespace game
