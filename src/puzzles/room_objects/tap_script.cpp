/*
 * Turns a released tap into the name of the object under it, and offers what the room objects do
 * in answer: pay for an item and use it, play an effect, turn a page. tapped_name also stores the
 * tap's place in mousePosition, which play_at_tap uses later, so effects belong after a tap has
 * been read.
 */
#include "puzzles/room_objects/tap_script.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/fields.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "engine/ui/pointer.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "frontend/popup.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/inventory.h"
#include "play/rooms/search_ctrl.h"

namespace game {
namespace {

// The popup window may not exist, so it is tested before it is asked; PlayCtrl is taken to be
// there.
bool is_room_covered() {
  const PlayCtrl& play = *PlayCtrl::instance;
  return play.state == PlayCtrl::STATE::State_Pause || play.isShowHint ||
         (PopupWindow::instance && PopupWindow::instance->isShow);
}

}  // namespace

std::string TapScript::tapped_name() {
  constexpr float kRayLength = 5;

  const Input& input = service<Input>();
  if (!input.was_released() || is_in_item_view() || is_room_covered()) return {};
  // The button that closes one of those has done so by now, but the tap was still its own.
  if (service<Pointer>().selected() || is_under_interface(input.position())) return {};

  // Kept even if the ray then hits nothing. A tap that was turned away above leaves the old place
  // standing.
  mousePosition = myCamera->screen_to_world(input.position());
  const Ref<Collider2D> hit = cast_ray_2d(mousePosition, object().forward(), kRayLength);
  return hit ? hit->object().name : std::string();
}

bool TapScript::is_in_item_view() {
  return PlayCtrl::instance->state == PlayCtrl::STATE::State_ItemView;
}

bool TapScript::use_selected_item(ParticleSystem& effect) {
  const int price = EnergyUseData::instance->useEnergy_useItem;
  // Payment comes first, so a refusal leaves the item, the effect and the sound untouched.
  if (!Manager_Game::instance->try_to_pay(AnalysticsCustomEventParam::use_interaction, price)) {
    return false;
  }
  Inventory_Manager& inventory = *Inventory_Manager::instance;
  // Reads the selected item before UseSelectItem is started, so the effect shows the picture of
  // the item being spent.
  PlayCusorItem(effect, inventory.selectItemId);
  EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_useItem);
  // On the inventory, so that closing this view at once cannot leave the item in the bar as well.
  inventory.start(inventory.UseSelectItem());
  return true;
}

void TapScript::PlayCusorItem(ParticleSystem& effect, int item) const {
  effect.sprite = Inventory_Manager::instance->UseItemImage(item);
  play_at_tap(effect);
}

void TapScript::play_at_tap(ParticleSystem& effect) const {
  effect.object().set_world_position(mousePosition);
  effect.play();
}

void TapScript::turn_page(const std::vector<Ref<Object>>& pages, int& current, int step) {
  const int count = static_cast<int>(pages.size());
  // An empty list would otherwise lead to a remainder by zero.
  if (count == 0) return;
  // Adding count keeps the sum from going negative when stepping back: with 4 pages, 0 and a step
  // of -1 give 3. A step below -count would break this.
  current = (current + step + count) % count;
  for (int page = 0; page < count; ++page) pages[page]->set_active(page == current);
}

void TapScript::describe(Fields& fields) { REQUIRED(myCamera); }

}  // namespace game
