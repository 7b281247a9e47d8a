// Fades the picture of the camera on its object to or from black, in the pattern of a mask. The
// effect shows only while this component is enabled.
#pragma once

#include "engine/graphics/sprite.h"
#include "foundation/prelude.h"

namespace game {

class CameraMaskFade : public Component {
 public:
  /// From clear at 0 to black at 1; `bDisable` switches the effect off at the end. Does nothing
  /// while a fade runs.
  void FadeStart(float startMask, float endMask, bool bDisable);
  bool isFade() const { return m_bFade; }
  void fadeMaskTexture(Sprite mask) { m_FadeMaskTexture = std::move(mask); }

  void describe(Fields& fields) override;

  Sprite m_FadeMaskTexture;
  float m_fFadeTime = 2;
  float m_StartMask = 0;
  float m_EndMask = 1;
  float m_CurrentMask = 0;
  bool m_bDisable = false;

 private:
  void on_enable() override { show_mask(m_CurrentMask); }
  void on_disable() override;

  Routine fade();
  void show_mask(float amount) const;

  bool m_bFade = false;
};

}  // namespace game
