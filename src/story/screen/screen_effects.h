// What the game lays over the whole picture: the blur behind menus and the item view, and the look
// of the cutscenes.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class Image;
}

namespace game {

class BlurCtrl : public Component {
 public:
  static inline Ref<BlurCtrl> instance;

  /// With `isRaycast`, nothing behind the blur can be tapped.
  void Show_Blur(bool active, bool isRaycast);

  void describe(Fields& fields) override;

  Ref<Image> image_blur;

 private:
  void on_create() override { claim(instance, this); }
};

/// Switches the camera on its object between the look of play and that of the cutscenes.
class CameraEffect : public Component {
 public:
  static inline Ref<CameraEffect> instance;

  void MovieOn();
  void MovieOff();

  void check(Problems& problems) const override;

 private:
  void on_create() override { claim(instance, this); }
};

}  // namespace game
