/*
 * Reads, validates and plays what a touched room object does. The keys 'tap', 'use' and 'take' go
 * through a codec that calls the function stored in each key, and that function fills several
 * ordinary fields of the same component. Playing hands one list to PlayCtrl, which weighs the item
 * conditions and queues the steps. The check reports lists that the chosen conditions leave out of
 * reach.
 */
#include "play/events/my_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "play/events/play_ctrl.h"
#include "play/rooms/zoom_object_info.h"

template <>
struct engine::Codec<game::MyState::Shorthand> {
  // The key refers back to its component, so reading it writes that component's fields and leaves
  // nothing in the key.
  static void read(const Node& node, game::MyState::Shorthand& key, const ReadContext& context) {
    key.read(key.state, node, context);
  }
  static std::string print(const game::MyState::Shorthand&) { return "null"; }
};

namespace game {
namespace {

/// The one `item: [steps]` of a map.
const Entry& item_and_steps(const Node& rule) {
  // front() below needs a non-empty map, and a second item would otherwise be dropped without a
  // word.
  if (!rule.is_map() || rule.entries().size() != 1) rule.fail("expected one '{item: [steps]}'");
  return rule.entries().front();
}

/// What the first step of a list promises the player.
CusorType cursor_for(const MyEvent& step) {
  // Only the first step counts: a list that talks first and moves to a room second keeps Hand.
  if (step.myEventType == MyEventType::MoveRoom) return CusorType::Move;
  const auto is_close_up = [](const Ref<Object>& shown) {
    return shown && shown->get<ZoomObjectInfo>();
  };
  return std::ranges::any_of(step.activeStateArray, is_close_up) ? CusorType::View
                                                                 : CusorType::Hand;
}

}  // namespace

void MyState::play_hand_events() { PlayCtrl::instance->PlayEventsList(this, handEvents); }

void MyState::AddItemId(int id) {
  getItemID = id;
  log_info("Add Get Item ID: {}", id);
}

void MyState::read_tap(MyState& state, const Node& steps, const ReadContext& context) {
  state.handEvents = read_as<EventList>(steps, context);
  // A cursor that is already something other than Hand is kept.
  if (state.cusorType == CusorType::Hand && !state.handEvents.empty()) {
    state.cusorType = cursor_for(state.handEvents.front());
  }
}

void MyState::read_use(MyState& state, const Node& rule, const ReadContext& context) {
  const auto& [item, steps] = item_and_steps(rule);
  state.touchItemCondition = true;
  state.useItemId = item.integer();
  state.useItemSameEvents = read_as<EventList>(steps, context);
}

void MyState::read_take(MyState& state, const Node& rule, const ReadContext& context) {
  const auto& [item, steps] = item_and_steps(rule);
  state.objectType = MyObjectType::Item;
  state.getItemID = item.integer();
  state.getItemEvents = read_as<EventList>(steps, context);
}

void MyState::describe(Fields& fields) {
  fields.add("tap", tap_);
  fields.add("use", use_);
  fields.add("take", take_);
  FIELD(objectType);
  FIELD(touchItemCondition);
  FIELD(useItemId);
  FIELD(useItemSameEvents);
  FIELD(useItemDifferentEvents);
  FIELD(touchHand);
  FIELD(cusorType);
  FIELD(handEvents);
  FIELD(getItemID);
  FIELD(getItemEvents);
  FIELD(leaves);
}

void MyState::check(Problems& problems) const {
  const auto check_played = [&](const EventList& list, bool is_played, std::string_view what) {
    // An empty list is fine under every condition; otherwise the problem points at the first
    // step's place in the scene file.
    if (list.empty() || is_played) return;
    problems.add(list.front().where, fmt::format("these steps never play: {}", what));
  };
  const bool is_item = objectType == MyObjectType::Item;
  check_played(getItemEvents, is_item, "objectType is not Item");
  check_played(useItemSameEvents, touchItemCondition, "touchItemCondition is off");
  check_played(useItemSameEvents, !is_item, "an item plays the steps of 'take'");
  check_played(handEvents, !is_item, "an item plays the steps of 'take'");
  // With the condition on and touchHand left at true, a look that is no item still reports this
  // list; switching touchHand off, or making it an item, brings the list into play.
  check_played(useItemDifferentEvents, touchItemCondition && (is_item || !touchHand),
               "a tap without the item plays the steps of 'tap'");
}

REGISTER_COMPONENT(MyState);

}  // namespace game
