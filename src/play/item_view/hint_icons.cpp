// The hint icons of the item view.
#include "engine/graphics/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/events/play_ctrl.h"
#include "play/hints/text_hints.h"
#include "play/item_view/item_parts.h"
#include "story/tutorial/tutorial.h"

namespace game {
namespace {

// Among the children of a hint icon.
constexpr int kNumberChild = 1;
constexpr int kPictureChild = 3;

constexpr vec3 kNumberColor{0.85F, 0.76F, 0.53F};
constexpr float kDimmedAlpha = 0.3F;

// Null for an index outside the list, so callers test the result instead of the range: a list of
// three has entries for 0 to 2, and none for -1 or 3.
template <class T>
Ref<T> entry(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

}  // namespace

// Back to the start: no hint icon in sight, and all locks closed.
void ItemEvent_manager::Initialize_HintIcon() {
  for (const Ref<Object>& icon : View_Hint_Icon) icon->hide();
  for (const Ref<Object>& lock : View_UnLock_Icon) lock->show();
}

// A type other than kLockIcon means the hint icons. An index without an icon changes nothing.
void ItemEvent_manager::Set_Hint_Icon(int type, int index, bool active) {
  const Ref<Object> icon = entry(type == kLockIcon ? View_UnLock_Icon : View_Hint_Icon, index);
  if (icon) icon->set_active(active);
}

bool ItemEvent_manager::Get_Hint_Icon_Active(int type, int index) const {
  const Ref<Object> icon = entry(type == kLockIcon ? View_UnLock_Icon : View_Hint_Icon, index);
  return icon && icon->is_active();
}

// The first test also proves that the index is in range and its icon set, so the list can be read
// directly below. The lock has no such test: there must be one at the same index.
void ItemEvent_manager::Set_Hint_Alpha(int index, int type) {
  if (!Get_Hint_Icon_Active(kHintIcon, index)) return;
  const Object& icon = *View_Hint_Icon[index];
  const float alpha = type == kDimmed ? kDimmedAlpha : 1;
  // A dimmed icon stays visible but takes no taps.
  icon.find_below<Button>(Among::All)->interactable = type != kDimmed;
  icon.child(kNumberChild)->get<Text>()->color = {kNumberColor, alpha};
  icon.child(kPictureChild)->get<Image>()->color = {1, 1, 1, alpha};
  entry(View_UnLock_Icon, index)->get<Image>()->color = {1, 1, 1, alpha};
}

void ItemEvent_manager::Play_Unlock_Effect(int num) {
  if (const Ref<ParticleSystem> sparks = entry(View_Unlock_Effect, num)) sparks->play();
}

// The tutorial makes way for the hint that has just opened.
void ItemEvent_manager::Show_ItemHintData(int num) {
  Manager_Hint::instance->Show_HintData(num);
  if (PlayCtrl::instance->isPlayTutorial) TutorialCtrl::instance->Hide_Tutorial();
}

}  // namespace game
