/*
 * Plays the fade clips and keeps isFadeOut set while play_to_end waits for one. Only a fade-in
 * hides the image afterwards. FadeOutInAnimation leaves the flag alone, so wait_until_idle does
 * not wait for it.
 */
#include "story/screen/fade.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"

namespace game {

Routine FadeCtrl::Play_FadeOut() { return play_to_end("anim_fadeOut"); }

Routine FadeCtrl::Play_FadeIn() {
  co_await play_to_end("anim_fadeIn");
  obj_image->hide();
}

void FadeCtrl::cover() {
  stop_routines();
  // A stopped play_to_end never reaches its own reset, and wait_until_idle would wait forever.
  isFadeOut = false;
  obj_image->show();
  anim->rewind("anim_fadeIn");
}

void FadeCtrl::FadeOutInAnimation() { anim->play("anim_fadeOutIn"); }

Routine FadeCtrl::wait_until_idle() {
  while (isFadeOut) co_await next_frame();
}

Routine FadeCtrl::play_to_end(std::string clip) {
  isFadeOut = true;
  obj_image->show();
  co_await anim->play_through(clip);
  isFadeOut = false;
}

void FadeCtrl::describe(Fields& fields) {
  REQUIRED(anim);
  REQUIRED(obj_image);
  READOUT(isFadeOut);
}

REGISTER_COMPONENT(FadeCtrl);

}  // namespace game
