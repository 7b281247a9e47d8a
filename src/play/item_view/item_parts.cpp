/*
 * Leads the player through the parts of the viewed item. DoEvent carries out a part according to
 * its state, and SetEvent makes the one after it ready, usually by arming it. Using an item takes
 * two steps: CheckEvent finds out whether it fits, takes the energy and changes the part, and
 * DoEvent then reaches spend_item_on, which uses the item up. The second step reads
 * `slot_useitemid`, which the first one sets, so their order matters.
 */
#include "play/item_view/item_parts.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "foundation/checked_prefs.h"
#include "foundation/game_state.h"
#include "play/events/my_state.h"
#include "play/events/play_ctrl.h"
#include "play/item_view/strip.h"
#include "play/milestones.h"

namespace game {
namespace {

using enum Item_STATE;
using Use = Item_Using_STATE;

constexpr char kCombinationCountKey[] = "combineItem";
constexpr Color kArmedButtonGlow{0, 0.3F, 0.6F, 1};
constexpr float kPauseBeforeEnergyPage = 0.15F;

constexpr Milestone kMilestones[]{{10, 5}, {20, 6}};

}  // namespace

void ItemEvent_manager::on_start() {
  Initialize_HintIcon();
  combineItem_count = CheckedPrefs::get_int(kCombinationCountKey);
}

// A list filled in the scene wins over the search, and may have unset entries, which the caller
// has to skip.
std::vector<Ref<ItemEvent>> ItemEvent_manager::all_parts() const {
  return _ItemEvents.empty() ? object().find_all_below<ItemEvent>(Among::All) : _ItemEvents;
}

void ItemEvent_manager::DoEvent(Ref<ItemEvent> part) {
  _object_data = &part->object();
  switch (part->state) {
    case Box_button:
      part->press();
      break;
    case Box_cover:
      // Off before the clip starts, so that a second tap cannot start it again.
      part->set_armed(false);
      part->open(part->active_next);
      break;
    case Get_Item:
      take_item(*part);
      break;
    case Using_Item:
      spend_item_on(*part);
      break;
    case Puzzle_item:
      break;
    case Active_object:
      part->flip();
      // After the flip, so that the save sees the new position of the switch.
      Save_ItemEvent(part);
      SetEvent(part->Next_Event);
      break;
    case Puzzle:
      // Saved while it is still a Puzzle, as open() turns it into a Box_cover. Without a clip
      // nothing more happens here, and the next part is not armed.
      Save_ItemEvent(part);
      if (part->anim) part->open(part->use_active_next);
      break;
  }
}

// A part that waits for the player is armed; null ends the chain. A switch needs no tap: it flips
// at once and its next part is carried out, not just armed. So a cover followed by a switch and a
// button presses that button by itself.
void ItemEvent_manager::SetEvent(Ref<ItemEvent> part) {
  if (!part) return;
  if (part->state == Active_object) {
    part->flip();
    if (part->Next_Event) DoEvent(part->Next_Event);
    return;
  }
  const Ref<MeshRenderer> mesh = part->object().get<MeshRenderer>();
  if (part->state == Box_button && mesh) mesh->material.emission = kArmedButtonGlow;
  part->set_armed(true);
}

// `is_taken` is set before the item is given, so a second call gives nothing. An item still out of
// reach leaves the part untouched, to be tried again.
void ItemEvent_manager::take_item(ItemEvent& part) {
  if (part.is_taken || !part.is_item_in_reach()) return;
  part.is_taken = true;
  // Without a mesh of its own the part is hidden as a whole, children included.
  if (!part.hide_mesh()) part.object().hide();
  part.set_armed(false);
  // A load restores the look of a taken part without handing out its item again.
  if (Loading_itemdata) return;
  Inventory_Manager::instance->Itemview_getitem(part.item_id, part.item_disable);
}

// True if the item was used. The fit is tested before the energy, so a wrong item costs nothing.
// Energy equal to the price is enough: 3 pay for a use that costs 3. With less, the part stays as
// it was and the view closes.
bool ItemEvent_manager::CheckEvent(Ref<ItemEvent> part) {
  if (part->state != Using_Item || !CheckUseItem(*part)) return false;

  const int price = EnergyUseData::instance->useEnergy_useItem;
  if (Manager_Game::instance->playerEnergy < price) {
    start(LowEnergy_HideView(price));
    return false;
  }
  Manager_Game::instance->UseEnergy(AnalysticsCustomEventParam::use_interaction, price);
  count_combination();

  if (part->_type == Use::Slot) {
    // Before apply_use, which asks whether a place is still free.
    part->fill_place();
    log_info("{} : {}", part->slot_count, part->Item_nowcount);
  }
  apply_use(*part);
  Save_ItemEvent(part);
  return true;
}

// Only entries with a place count: with the ids {11, 12, 13} and two objects, 12 fits at place 1,
// while 13 at place 2 is refused. A part that is no Slot has one place, so just its first id fits.
bool ItemEvent_manager::CheckUseItem(ItemEvent& part) {
  const std::size_t places = part._type == Use::Slot ? part.slot_activeobj.size() : 1;
  const std::vector<int>& fitting = part.using_item_id;
  const auto fit = std::ranges::find(fitting, ItemView_Inventory::instance->selectItemId);
  const auto place = fit - fitting.begin();
  if (fit == fitting.end() || std::cmp_greater_equal(place, places)) return false;
  part.slot_useitemid = static_cast<int>(place);
  return true;
}

// A restore goes through here too, which is why a restored part looks as it did.
void ItemEvent_manager::apply_use(ItemEvent& part) {
  switch (part._type) {
    case Use::none:
      part.set_armed(false);
      if (!part.mesh_active) part.hide_mesh();
      break;
    case Use::Get_Item:
      part.hide_mesh();
      break;
    case Use::Play_Animation:
      part.set_armed(false);
      return;  // The end of its clip arms the next part.
    case Use::Slot:
      // Stays armed for the rest: after two of three places the next part still has to wait.
      if (part.has_free_place()) return;
      part.set_armed(false);
      break;
  }
  SetEvent(part.Next_Event);
}

// Does nothing unless the selected item is still the one that CheckUseItem found to fit. The id is
// read once at the start, and the same item is used up at the end.
void ItemEvent_manager::spend_item_on(ItemEvent& part) {
  const int item = ItemView_Inventory::instance->selectItemId;
  if (part.slot_useitemid >= std::ssize(part.using_item_id)) return;
  if (item != part.using_item_id[part.slot_useitemid]) return;

  // Arms the next part after its clip, which is why apply_use leaves that to it.
  if (part._type == Use::Play_Animation) part.open(part.use_active_next);
  if (part._type == Use::Get_Item) {
    Inventory_Manager::instance->Itemview_getitem(part.get_item_id, part.Using_item_disable);
  }
  ItemView_Inventory::instance->UseItem(item);
}

void ItemEvent_manager::count_combination() {
  const int count = combineItem_count + 1;
  // Stored by count_towards through the function it gets; the field moves on only if it returns
  // true.
  if (count_towards(kMilestones, count,
                    [&] { CheckedPrefs::set_int(kCombinationCountKey, count); })) {
    combineItem_count = count;
  }
}

void ItemEvent_manager::Play_State_Evnet() {
  // Emptied before the events run, so that a call they lead to does not play them twice.
  if (const Ref<MyState> waiting = std::exchange(_play_evnet, nullptr)) waiting->play_hand_events();
}

// Closes the view and then offers the energy page for the missing `price`. If the player is not
// searching once the events are over, the page does not open at all.
Routine ItemEvent_manager::LowEnergy_HideView(int price) {
  const Ref<PlayCtrl> play = PlayCtrl::instance;
  play->state = play->state_pausePre = PlayCtrl::STATE::State_Search;
  co_await Inventory_Manager::instance->cHideDetailItem(false);
  co_await seconds(kPauseBeforeEnergyPage);
  // The menu must not open over a list that waited for the close, nor over a view opened anew.
  while (play->isDoEvent) co_await next_frame();
  if (play->is_searching()) Manager_Game::instance->IsPossibleUseEnergy(price);
}

// Plays the given state's events after the close and the delay, independently of `_play_evnet`.
Routine ItemEvent_manager::Hide_and_Event(Ref<MyState> state, float delay) {
  co_await Inventory_Manager::instance->cHideDetailItem(true);
  co_await seconds(delay);
  state->play_hand_events();
}

void ItemEvent_manager::describe(Fields& fields) {
  FIELD(_ItemEvents);
  REQUIRED(View_Hint_Icon);
  REQUIRED(View_UnLock_Icon);
  REQUIRED(View_Unlock_Effect);
  READOUT(_play_evnet);
  READOUT(combineItem_count);
  OPERATION(Show_ItemHintData);
}

void ItemEvent_manager::check(Problems& problems) const {
  std::set<std::string> names;
  for (const Ref<ItemEvent>& part : all_parts()) {
    if (!part) continue;
    const std::string& name = part->object().name;
    // The insertion fails for a name already seen, so of two alike the later one is reported.
    if (!names.insert(name).second) {
      problems.add(part->where(), "saves know parts by name, and there is another " + name);
    }
    if (part->state == Get_Item && !part->item_disable) {
      problems.add(part->where(), name + " would give its item again after a load; set " +
                                      "item_disable, so that the item that holds it is used up");
    }
  }
}

REGISTER_COMPONENT(ItemEvent_manager);

}  // namespace game
