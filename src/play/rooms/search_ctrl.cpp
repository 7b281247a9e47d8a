/*
 * Decides at each update whether a released pointer was a tap on the room, and runs the event list
 * that the tap calls for. route_tap stores the world point in mousePos and the touched state in
 * myState, and the later steps read both from there, so they must not run before it. The state's
 * type leads to touch_item or touch_event, which choose a list and a cursor. Where a price
 * applies, it is paid before any effect or event starts.
 */
#include "play/rooms/search_ctrl.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/fields.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/touch_map.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "frontend/popup.h"
#include "play/events/my_state.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/inventory.h"
#include "play/rooms/scroll_ctrl.h"
#include "story/tutorial/tutorial.h"

namespace game {
namespace {

bool is_held_up() {
  // The popup may not exist yet, so its instance is tested first. The tutorial's instance is read
  // only while the tutorial is being played.
  return (PopupWindow::instance && PopupWindow::instance->isShow) ||
         (PlayCtrl::instance->isPlayTutorial && TutorialCtrl::instance->isPlay);
}

bool is_busy() { return !PlayCtrl::instance->is_searching() || PlayCtrl::instance->isShowHint; }

/// The later of equals wins; among orders below 0 alone, the first.
Ref<Object> topmost(const std::vector<Ref<Collider2D>>& hits) {
  if (hits.empty()) return nullptr;
  Ref<Collider2D> chosen = hits.front();
  // The search starts from 0, not from the first hit's order. Orders 2, 5, 5 choose the third hit,
  // while -3, -1 are both skipped and leave the first.
  int best_order = 0;
  for (const auto& hit : hits) {
    if (sprite_order(*hit) < best_order) continue;
    chosen = hit;
    best_order = sprite_order(*hit);
  }
  return &chosen->object();
}

bool pay(int price) {
  return Manager_Game::instance->try_to_pay(AnalysticsCustomEventParam::use_interaction, price);
}

}  // namespace

bool is_under_interface(vec2 screen_point) { return is_under_interface(TouchMap(), screen_point); }

bool is_under_interface(const TouchMap& interface, vec2 screen_point) {
  // The drag surface is left out of the hits, or it would block taps on the room that it covers.
  const Element* surface = ScrollCtrl::instance->img.get();
  return std::ranges::any_of(interface.all_at(screen_point),
                             [&](const Ref<Element>& hit) { return hit.get() != surface; });
}

void SearchCtrl::on_start() {
  camera = object().get<Camera>();
  playLayer = layer_mask(kPlayLayer);
  tutorialLayer = layer_mask("Tutorial");
}

void SearchCtrl::on_update() {
  // This leaves isTouchUI as it is, whereas the busy case below clears it.
  if (is_held_up()) return;
  if (is_busy()) {
    isTouchUI = false;
    return;
  }
  const Input& input = service<Input>();
  if (!input.was_released() || service<Pointer>().selected()) return;

  // The drag is tested before the interface, so a release that ends a drag over a button still
  // uses up the flag and the next tap counts.
  if (isDrag) {
    isDrag = false;
  } else if (is_under_interface(input.position())) {
    isTouchUI = true;
  } else {
    route_tap(input.position());
  }
}

Ref<Object> SearchCtrl::touched_at(vec2 screen_point) const {
  // Only the colliders are asked here. A caller that cares about the interface must test
  // is_under_interface itself, as on_update does.
  return topmost(colliders_at(camera->screen_to_world(screen_point), playLayer));
}

void SearchCtrl::route_tap(vec2 screen_point) {
  mousePos = camera->screen_to_world(screen_point);
  const Ref<Object> touched = touched_at(screen_point);
  // An ignored picture swallows the tap without even dust, and as the topmost hit it also shields
  // what lies beneath it.
  if (!touched || touched->tag == kIgnoredTag) return;
  const Ref<MyState> state = touched->parent() ? touched->parent()->get<MyState>() : nullptr;
  // Only the direct parent is asked for a state. Without one the tap raises dust, and myState
  // still names what an earlier tap touched.
  if (!state) return show_cursor(CusorType::Dust);

  myState = state;
  switch (myState->objectType) {
    case MyObjectType::None:
      return show_cursor(CusorType::Dust);
    case MyObjectType::Item:
      return touch_item();
    case MyObjectType::Event:
      return touch_event();
  }
}

// With no condition the item is taken by hand, for the pick-up price. With one, the selected item
// must match, and the same pick-up price applies, not the price for using an item. A wrong item
// costs nothing and plays the refusal.
void SearchCtrl::touch_item() {
  const int price = EnergyUseData::instance->useEnergy_getItem;
  if (!myState->touchItemCondition) {
    if (pay(price)) play(CusorType::Hand, myState->getItemEvents);
  } else if (PlayCtrl::instance->UseItemCheck(*myState)) {
    use_item(price, myState->getItemEvents);
  } else {
    play(CusorType::Dont, myState->useItemDifferentEvents);
  }
}

// The order of the branches matters. A matching item comes first, then the bare hand, then the
// refusal, so a state that sets both flags falls back to its hand list when the item does not
// match. Only the matching item costs energy. With neither flag set, the tap does nothing.
void SearchCtrl::touch_event() {
  if (myState->touchItemCondition && PlayCtrl::instance->UseItemCheck(*myState)) {
    use_item(EnergyUseData::instance->useEnergy_useItem, myState->useItemSameEvents);
  } else if (myState->touchHand) {
    play(myState->cusorType, myState->handEvents);
  } else if (myState->touchItemCondition) {
    play(CusorType::Dont, myState->useItemDifferentEvents);
  }
}

void SearchCtrl::use_item(int price, const EventList& events) {
  // A failed payment leaves before the picture, the events and the sound, so the tap has no trace.
  if (!pay(price)) return;
  itemTexture = Inventory_Manager::instance->UseItemImage(myState->useItemId);
  particle_useItem->sprite = itemTexture;
  play_at_tap(*particle_useItem);
  PlayCtrl::instance->PlayEventsList(myState, events);
  EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_useItem);
}

void SearchCtrl::play(CusorType cursor, const EventList& events) {
  show_cursor(cursor);
  PlayCtrl::instance->PlayEventsList(myState, events);
}

// View and Move bring a sound of their own; the other cursors are silent here.
void SearchCtrl::show_cursor(CusorType cursor) {
  switch (cursor) {
    case CusorType::Hand:
      return play_at_tap(*particle_hand);
    case CusorType::View:
      EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_zoomObject);
      return play_at_tap(*particle_view);
    case CusorType::Move:
      EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_move);
      return play_at_tap(*particle_move);
    case CusorType::Dust:
      return play_at_tap(*particle_dust);
    case CusorType::Dont:
      return play_at_tap(*particle_dontTouch);
  }
}

void SearchCtrl::play_at_tap(ParticleSystem& effect) const {
  // mousePos is already in world units, so it needs no further conversion, only a depth of 0.
  effect.object().set_world_position(vec3(mousePos, 0));
  effect.play();
}

void SearchCtrl::describe(Fields& fields) {
  REQUIRED(particle_hand);
  REQUIRED(particle_dust);
  REQUIRED(particle_view);
  REQUIRED(particle_move);
  REQUIRED(particle_useItem);
  REQUIRED(particle_dontTouch);
  READOUT(itemTexture);
  READOUT(mousePos);
  READOUT(myState);
  READOUT(isDrag);
  READOUT(isTouchUI);
}

REGISTER_COMPONENT(SearchCtrl);

}  // namespace game
