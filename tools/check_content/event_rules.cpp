// The rules that event lists keep: all that they name exists, no progress goes unsaved, and no
// close-up is left half open.

#include <fmt/core.h>

#include <set>

#include "check_content/content_check.h"
#include "foundation/data_table.h"
#include "foundation/item_catalogue.h"
#include "foundation/room_snapshot.h"
#include "play/events/my_state.h"
#include "play/inventory/inventory.h"
#include "play/item_view/item_part.h"
#include "play/rooms/zoom_object_info.h"
#include "story/cutscenes/cutscene_runner.h"
#include "story/dialogue/dialogue_table.h"

namespace game {
namespace {

using enum MyEventType;

// The pointers lead into `state`, which must outlive the array. The rules reach the lists through
// here, so a new list in MyState has to be added for its steps to be checked.
std::array<const EventList*, 4> lists_of(const MyState& state) {
  return {&state.handEvents, &state.useItemSameEvents, &state.useItemDifferentEvents,
          &state.getItemEvents};
}

// for_each takes `visit` by value and so copies it for each list; a visitor must keep what it
// gathers by reference.
void for_each_step(const std::vector<Ref<MyState>>& states, const auto& visit) {
  for (const auto& state : states) {
    for (const EventList* list : lists_of(*state)) std::ranges::for_each(*list, visit);
  }
}

// A look is saved if its direct parent has ObjectData; data further up does not count. A null
// entry or an object without a parent is no saved look.
bool is_saved_look(const Ref<Object>& object) {
  return object && object->parent() && object->parent()->get<ObjectData>();
}

// The component must sit on the object itself, not above or below it.
bool is_close_up(const Ref<Object>& object) { return object && object->get<ZoomObjectInfo>(); }

// Progress is what a save has to hold: an item gained, or a saved look that is shown or hidden.
bool is_progress(const MyEvent& step) {
  return step.myEventType == GetItem || std::ranges::any_of(step.activeStateArray, is_saved_look) ||
         std::ranges::any_of(step.inactiveStateArray, is_saved_look);
}

/// `moves_an_item`: one is taken or used before the first step.
void check_saving(const MyState& state, const EventList& list, bool moves_an_item,
                  Problems& problems) {
  // Looks from the first AutoSaveGame onwards. With GetItem, AutoSaveGame, GetItem the third step
  // is reported, and a second save after it would not change that. Without a save the search range
  // is empty and nothing counts as late.
  const auto save = std::ranges::find(list, AutoSaveGame, &MyEvent::myEventType);
  if (const auto late = std::find_if(save, list.end(), is_progress); late != list.end()) {
    problems.add(late->where, "this comes after AutoSaveGame, which would save half of a change");
  }
  // A list whose last step is a TimeLineEvent needs no save.
  const bool is_ending = !list.empty() && list.back().myEventType == TimeLineEvent;
  if (save == list.end() && !is_ending &&
      (moves_an_item || std::ranges::any_of(list, is_progress))) {
    // A list may be empty and still need a save, if an item moved before it. The state's own place
    // is then reported, as there is no last step to point at.
    problems.add(list.empty() ? state.where() : list.back().where,
                 state.object().path() + " makes progress here, so AutoSaveGame must follow");
  }
}

}  // namespace

CONTENT_RULE(events_name_what_the_tables_have) {
  const auto states = content.all<MyState>();
  // Without any MyState there is nothing to compare, so the tables are not read.
  if (states.empty()) return;

  // One language is enough here: the table rules compare the dialogue rows of each language with
  // the Korean ones.
  const DialogueTable dialogues = read_dialogue_table(kDialogueTableStem + std::string("eng"));
  std::set<int> items;
  for (const ItemValue& item : read_table<ItemValue>("Data/Item_kor")) items.insert(item.id);
  const auto check_item = [&](int id, const Location& where) {
    if (!items.contains(id)) content.problems.add(where, fmt::format("there is no item {}", id));
  };

  // These ids stand on the state itself, so for_each_step does not see them. useItemId counts only
  // where touchItemCondition is set.
  for (const auto& state : states) {
    if (state->objectType == MyObjectType::Item) check_item(state->getItemID, state->where());
    if (state->touchItemCondition) check_item(state->useItemId, state->where());
  }
  for_each_step(states, [&](const MyEvent& step) {
    if (step.myEventType == GetItem) check_item(step.getItemId, step.where);
    if (step.myEventType == Dialogue && !dialogues.contains(step.dialogueId)) {
      content.problems.add(step.where, fmt::format("there is no dialogue {}", step.dialogueId));
    }
  });
}

CONTENT_RULE(events_name_what_their_scene_has) {
  for (const auto& scene : content.scenes) {
    const auto rooms = content.all_in<RoomData>(scene.first);
    const auto runners = content.all_in<TimeLineEventCtrl>(scene.first);
    // Cutscenes are numbered from 0 in the scene's first runner: of three, 0 to 2 are valid.
    // Without a runner the count is 0, so any TimeLineEvent is a mistake.
    const int cutscenes = runners.empty() ? 0 : runners.front()->m_myTilelineEvents.size();

    for_each_step(content.all_in<MyState>(scene.first), [&](const MyEvent& step) {
      const int number = step.activeTimeLineNum;
      if (step.myEventType == TimeLineEvent && (number < 0 || number >= cutscenes)) {
        content.problems.add(step.where, fmt::format("{} has no cutscene {}", scene.first, number));
      }
      // Only rooms of the same scene count, even if another scene has one of that type.
      if (step.myEventType == MoveRoom &&
          std::ranges::count(rooms, step.moveRoom, &RoomData::myRoomType) == 0) {
        content.problems.add(
            step.where, fmt::format("{} has no room {}", scene.first, enum_name(step.moveRoom)));
      }
    });
  }
}

CONTENT_RULE(every_item_of_a_scene_has_its_model_there) {
  const auto items = read_table<ItemValue>("Data/Item_kor");
  for (const auto& scene : content.scenes) {
    const auto inventories = content.all_in<Inventory_Manager>(scene.first);
    // Without an inventory that has an itemViewRoot, the scene has no place for the models and is
    // passed over.
    if (inventories.empty() || !inventories.front()->itemViewRoot) continue;
    const auto check_item = [&](int id, const Location& where) {
      const auto item = std::ranges::find(items, id, &ItemValue::id);
      // An unknown id is reported here too, because the ids of ItemEvent parts are not looked at
      // by events_name_what_the_tables_have.
      if (item == items.end()) {
        content.problems.add(where, fmt::format("there is no item {}", id));
      } else if (!inventories.front()->itemViewRoot->child(item->modelName)) {
        content.problems.add(
            where, fmt::format("list {} among the models of {}", item->modelName, scene.first));
      }
    };

    const auto states = content.all_in<MyState>(scene.first);
    for (const auto& state : states) {
      if (state->objectType == MyObjectType::Item) check_item(state->getItemID, state->where());
    }
    for_each_step(states, [&](const MyEvent& step) {
      if (step.myEventType == GetItem) check_item(step.getItemId, step.where);
    });
    for (const auto& part : content.all_in<ItemEvent>(scene.first)) {
      // `state` and `_type` are tested apart, as each goes with an id of its own, and one part may
      // match both.
      if (part->state == Item_STATE::Get_Item) check_item(part->item_id, part->where());
      if (part->_type == Item_Using_STATE::Get_Item) check_item(part->get_item_id, part->where());
      for (const int id : part->using_item_id) check_item(id, part->where());
    }
  }
}

CONTENT_RULE(all_progress_is_saved) {
  for (const auto& state : content.all<MyState>()) {
    const bool is_item = state->objectType == MyObjectType::Item;
    if (is_item && !is_saved_look(&state->object())) {
      content.problems.add(
          state->where(),
          state->object().path() +
              " must be a look of an object with ObjectData, or a save offers its item again");
    }
    check_saving(*state, state->handEvents, false, content.problems);
    check_saving(*state, state->useItemDifferentEvents, false, content.problems);
    // With touchItemCondition an item is used before the first step, so this list needs a save
    // even if none of its steps makes progress. For a state that is itself an item, that duty
    // falls on getItemEvents below.
    check_saving(*state, state->useItemSameEvents, state->touchItemCondition && !is_item,
                 content.problems);
    check_saving(*state, state->getItemEvents, is_item, content.problems);
  }
  for (const auto& close_up : content.all<ZoomObjectInfo>()) {
    // Otherwise is_progress would take the mere opening or closing of a close-up for progress and
    // demand a save.
    if (is_saved_look(&close_up->object())) {
      content.problems.add(close_up->where(), "a close-up must not be a saved look");
    }
  }
}

// Only ZoomObjectClose tells the HUD that a close-up has gone.
CONTENT_RULE(close_ups_are_closed_properly) {
  for (const auto& state : content.all<MyState>()) {
    for (const EventList* list : lists_of(*state)) {
      // Each list is followed on its own. It starts with the close-up open if the state lies
      // inside one.
      bool is_open = bool(state->object().find_above<ZoomObjectInfo>());
      for (const MyEvent& step : *list) {
        // Closing is handled before opening, so a ZoomObjectClose step that also shows a close-up
        // leaves one open.
        if (step.myEventType == ZoomObjectClose) is_open = false;
        if (std::ranges::any_of(step.activeStateArray, is_close_up)) is_open = true;
        // Inside a close-up, ZoomObjectClose then MoveRoom passes, while MoveRoom alone is
        // reported. Hiding a close-up through inactiveStateArray is reported even after it was
        // closed.
        if ((is_open && step.myEventType == MoveRoom) ||
            std::ranges::any_of(step.inactiveStateArray, is_close_up)) {
          content.problems.add(step.where, "leave the close-up with ZoomObjectClose first");
        }
      }
    }
  }
}

}  // namespace game
