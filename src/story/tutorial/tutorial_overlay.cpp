/*
 * Lays out one tutorial step at a time from the table kSteps. Show_UI first locks the buttons and
 * hides the pointers, then opens just what the step's row names, so nothing carries over from the
 * step before except the drag guide. It also writes isStay in TutorialCtrl. Show_LastPage swaps
 * the step's text for the closing page, and Clicl_LastPage unlocks the buttons and reports the
 * tutorial as done.
 */
#include "story/tutorial/tutorial_overlay.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/motion.h"
#include "frontend/localisation/localisation.h"
#include "play/events/play_ctrl.h"
#include "story/tutorial/tutorial.h"

namespace game {
namespace {

// What a step changes after the general lock. The two member pointers name a field of TutorialUI,
// so the table can be built at compile time, before any overlay exists; null means that the step
// has none.
struct Step {
  Ref<Button> TutorialUI::*unlocks = nullptr;
  Ref<Object> TutorialUI::*shows = nullptr;
  bool allows_item_view = false;
  bool is_shaded = true;
};

// Steps without a line here, such as 0, 2 and 3, keep the defaults: all buttons locked, no pointer
// and the shade on.
constexpr auto kSteps = [] {
  using UI = TutorialUI;
  std::array<Step, tutorial_step::kCount> steps{};
  steps[1] = {.unlocks = &UI::button_search};
  steps[4] = {.unlocks = &UI::button_itemSlot_1};
  steps[6] = {.unlocks = &UI::button_itemSlot_1, .allows_item_view = true};
  steps[7] = {.shows = &UI::guide_drag, .is_shaded = false};
  // In the order of the fields: the button to unlock, the object to show, the item view, the
  // shade.
  steps[8] = {&UI::button_itemView_Close, &UI::pocus_itemView_back, false, false};
  steps[14] = {.allows_item_view = true};
  steps[15] = {.is_shaded = false};
  steps[16] = {&UI::button_itemView_hint, &UI::pocus_itemView_hint, false, false};
  steps[17] = steps[8];
  steps[18] = {.unlocks = &UI::button_search, .is_shaded = false};
  steps[19] = {.allows_item_view = true};
  steps[20] = {.shows = &UI::pocus_itemView_slot2, .is_shaded = false};
  steps[21] = {.is_shaded = false};
  return steps;
}();

std::string tutorial_text(int page) {
  return UI_Localization_Manager::instance->dic_tutorialTextLocalData[std::to_string(page)];
}

}  // namespace

void TutorialUI::on_start() { img_blackMask->mask = Paint::Mask::outside; }

void TutorialUI::Show_UI(int num) {
  // Off and on again, so that whatever plays as it appears plays anew.
  overlay->object().hide();
  unlock_all_buttons(false);
  hide_item_view_pointers();
  // True for step 18 alone; any other step clears it.
  TutorialCtrl::instance->isStay = num == tutorial_step::kFindRing;
  for (const Ref<Object>& part : obj_pocus) part->hide();
  overlay->object().show();
  img_blackMask->object().show();
  obj_pocus.at(num)->show();
  // obj_pocus may hold more objects than there are steps. Such an extra one is shown with every
  // button locked, the shade on and the text unchanged.
  if (num >= tutorial_step::kCount) return;

  const Step& step = kSteps[num];
  text_contents->text = tutorial_text(num);
  // Applied to this overlay, the member pointer yields the button itself: for step 1 that is
  // button_search.
  if (step.unlocks) (this->*step.unlocks)->interactable = true;
  if (step.shows) (this->*step.shows)->show();
  // hide_item_view_pointers does not cover the drag guide. It comes up with step 7 and has to be
  // taken down here, when the note has been turned.
  if (num == tutorial_step::kCloseNote) guide_drag->hide();
  unlock_item_view(step.allows_item_view);
  img_blackMask->object().set_active(step.is_shaded);
}

void TutorialUI::Hide_UI() { overlay->object().hide(); }

void TutorialUI::Show_LastPage() {
  overlay->interactable = true;
  text_contents->object().hide();
  // The steps use the texts 0 to 21, so kCount, 22, is the number of the page after them.
  text_lastPage->text = tutorial_text(tutorial_step::kCount);
  lastPage->show();
  TutorialCtrl::instance->isShow = true;
}

void TutorialUI::Clicl_LastPage() {
  log_info("click last page!");
  unlock_all_buttons(true);
  hide_item_view_pointers();
  guide_drag->hide();
  guide_touch->hide();
  PlayCtrl::instance->Tutorial_Done();
  TutorialCtrl::instance->isShow = false;
}

Routine TutorialUI::Fade() {
  constexpr float kShade = 0.7F;
  constexpr float kTime = 0.5F;
  // Nothing is started here: the caller has to start the routine or wait for it.
  return fade_alpha(img_blackMask, 0, kShade, kTime);
}

void TutorialUI::unlock_all_buttons(bool is_unlocked) {
  for (const Ref<Button>& button : {button_pause, button_search, button_itemView_hint,
                                    button_itemView_Close, button_itemSlot_1, button_itemSlot_3}) {
    button->interactable = is_unlocked;
  }
  // button_itemView is not in the list above, because it is locked in another way.
  unlock_item_view(is_unlocked);
}

// The inventory decides whether this button is interactable, so the lock is on its picture.
void TutorialUI::unlock_item_view(bool is_unlocked) {
  button_itemView->object().get<Image>()->takes_touches = is_unlocked;
}

void TutorialUI::hide_item_view_pointers() {
  for (const Ref<Object>& pointer :
       {pocus_itemView_back, pocus_itemView_slot1, pocus_itemView_slot2, pocus_itemView_hint}) {
    pointer->hide();
  }
}

void TutorialUI::describe(Fields& fields) {
  REQUIRED(overlay);
  REQUIRED(img_blackMask);
  REQUIRED(obj_pocus);
  REQUIRED(text_contents);
  REQUIRED(text_lastPage);
  REQUIRED(button_pause);
  REQUIRED(button_search);
  REQUIRED(button_itemView_hint);
  REQUIRED(button_itemView_Close);
  REQUIRED(button_itemSlot_1);
  REQUIRED(button_itemSlot_3);
  REQUIRED(button_itemView);
  REQUIRED(pocus_itemView_back);
  REQUIRED(pocus_itemView_slot1);
  REQUIRED(pocus_itemView_slot2);
  REQUIRED(pocus_itemView_hint);
  REQUIRED(lastPage);
  REQUIRED(guide_drag);
  REQUIRED(guide_touch);
  OPERATION(Clicl_LastPage);
}

void TutorialUI::check(Problems& problems) const {
  // Show_UI reads obj_pocus with at, which throws when a step has no object.
  if (obj_pocus.size() < kSteps.size()) {
    problems.add(where(), "'obj_pocus' needs an object for every step");
  }
}

REGISTER_COMPONENT(TutorialUI);

}  // namespace game
