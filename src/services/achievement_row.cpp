/*
 * Draws one achievement and passes a claim on to AchivementCtrl. The three public looks all go
 * through show(), which sets the two flags and every visible part together, so they cannot drift
 * apart. The row decides nothing itself: the list tells it which look to take, and only a claim
 * that succeeds moves it to the last one.
 */
#include "services/achievement_row.h"

#include "engine/animation/clip_player.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/event_sound.h"
#include "services/achievements.h"

namespace game {

void AchivementItem::show_unreached(const AchivementData& achievement) {
  // The id and the reward are kept because Click_Reward() has to hand both back, and the title
  // because the list's notice shows it.
  achivement_id = achievement.id;
  myEnergy = achievement.reward;
  myTitle = achievement.title;
  text_title->text = achievement.title;
  text_contents->text = achievement.contens;
  text_energy->text = std::to_string(achievement.reward);
  show(false, false);
}

// Takes (false, false) for unreached, (true, false) for ready and (true, true) for claimed. A
// claimed row keeps the bright colours of a reached one but swaps the button and energy symbol for
// the trophy.
void AchivementItem::show(bool is_reached, bool is_claimed) {
  isGetEnergyReady = is_reached;
  isComplete = is_claimed;
  image_back->sprite = is_reached ? sprite_back_normal : sprite_back_disable;
  symbol_energy->color = text_energy->color = text_button->color =
      is_reached ? color_active : color_inactive;
  symbol_energy->object().set_active(!is_claimed);
  symbol_trophy->set_active(is_claimed);
  button_getEnergy->interactable = is_reached;
  button_getEnergy->object().set_active(!is_claimed);
  beckon();
}

// Called from show() and on_enable(), because a reward may become ready while the row is in view
// or before it is.
void AchivementItem::beckon() const {
  const Ref<ClipPlayer> clip = button_getEnergy->object().get<ClipPlayer>();
  // The clip is optional: a button without a ClipPlayer simply stays still.
  if (clip && isGetEnergyReady) clip->play();
}

void AchivementItem::Click_Reward() {
  // A claim that cannot be stored leaves the row ready, to be tried again.
  if (!AchivementCtrl::instance->CompleteReward(achivement_id, myEnergy)) return;
  // Sound, particles and the new look wait until the claim has succeeded, so a failed one shows no
  // sign of payment.
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_hint);
  particle_getEffect->object().show();
  particle_getEffect->play();
  show_complete();
}

void AchivementItem::describe(Fields& fields) {
  REQUIRED(text_title);
  REQUIRED(text_contents);
  REQUIRED(text_energy);
  REQUIRED(text_button);
  REQUIRED(image_back);
  REQUIRED(sprite_back_normal);
  REQUIRED(sprite_back_disable);
  REQUIRED(button_getEnergy);
  REQUIRED(symbol_energy);
  REQUIRED(symbol_trophy);
  REQUIRED(particle_getEffect);
  REQUIRED(color_active);
  REQUIRED(color_inactive);
  READOUT(myEnergy);
  READOUT(isGetEnergyReady);
  READOUT(isComplete);
  OPERATION(Click_Reward);
}

REGISTER_COMPONENT(AchivementItem);

}  // namespace game
