// Covers the whole screen with black and uncovers it again.
//
// A fade lasts as long as its clip. After a fade-out the screen stays covered until someone fades
// in.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class FadeCtrl : public Component {
 public:
  static inline Ref<FadeCtrl> instance;

  Routine Play_FadeOut();
  Routine Play_FadeIn();

  // These start the routines above on the controller itself.
  void FadeOut() { start(Play_FadeOut()); }
  void FadeIn() { start(Play_FadeIn()); }

  /// Ends any fade, and keeps the screen black until someone fades in.
  void cover();
  /// A dip to black that nobody waits for.
  void FadeOutInAnimation();

  /// Passes once no fade runs. Start the fade first.
  Routine wait_until_idle();

  void describe(Fields& fields) override;

  bool isFadeOut = false;  ///< A fade runs, in either direction.
  Ref<ClipPlayer> anim;
  Ref<Object> obj_image;

 private:
  void on_create() override { claim(instance, this); }

  Routine play_to_end(std::string clip);
};

}  // namespace game
