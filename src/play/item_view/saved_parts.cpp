// How changed parts are recorded for a save, and restored from one.
#include <algorithm>

#include "play/item_view/item_parts.h"
#include "puzzles/item_models/item_puzzle.h"

namespace game {

using enum Item_STATE;

namespace {

/// Far more steps than any built-in puzzle has.
constexpr int kMostPuzzleSteps = 16;

}  // namespace

void ItemEvent_manager::Save_ItemEvent(Ref<ItemEvent> part) {
  if (part->state != Using_Item && part->state != Active_object && part->state != Puzzle) return;

  const std::string& name = part->object().name;
  const auto found = std::ranges::find(_ItemEvent_SaveData, name, &ItemEvnetData::item_name);
  ItemEvnetData& record =
      found != _ItemEvent_SaveData.end() ? *found : _ItemEvent_SaveData.emplace_back();
  record.item_name = name;
  record.item_type = part->_type;
  record.item_data = part->Item_nowcount;
  record.item_puzzleclear = part->state != Using_Item && part->puzzle_clear;
}

void ItemEvent_manager::Set_ItemEventData(const std::vector<ItemEvnetData>& records) {
  if (records.empty()) return;
  Loading_itemdata = true;
  _ItemEvent_SaveData = records;
  const std::vector<Ref<ItemEvent>> parts = all_parts();
  for (const ItemEvnetData& record : records) {
    for (const Ref<ItemEvent>& part : parts) {
      if (part->object().name == record.item_name) restore(*part, record);
    }
  }
  Loading_itemdata = false;
}

void ItemEvent_manager::restore(ItemEvent& part, const ItemEvnetData& record) {
  if (part.first_state() == Puzzle) {
    restore_puzzle(part, record);
  } else if (part.first_state() == Active_object) {
    part.flip();
    SetEvent(part.Next_Event);
  } else if (part.first_state() == Using_Item) {
    restore_use(part, record);
  }
}

void ItemEvent_manager::restore_puzzle(ItemEvent& part, const ItemEvnetData& record) {
  if (record.item_puzzleclear) {
    part.puzzle_clear = true;
    if (part.anim) part.show_as_opened();
  }
  part.Item_nowcount = record.item_data;
  // Every step up to the saved one is shown in turn. A count beyond any puzzle's last step comes
  // from a damaged file, and going through all of it would hold the load up for good.
  const int last_step = std::min(record.item_data, kMostPuzzleSteps);
  for (int step = 0; part.puzzel_child && step <= last_step; ++step) {
    part.puzzel_child->Setting_ImageSet(step);
  }
  if (record.item_puzzleclear) SetEvent(part.Next_Event);
}

void ItemEvent_manager::restore_use(ItemEvent& part, const ItemEvnetData& record) {
  if (part._type == Item_Using_STATE::Slot) {
    for (int left = record.item_data; left > 0 && part.has_free_place(); --left) part.fill_place();
  }
  apply_use(part);
  if (part._type == Item_Using_STATE::Play_Animation) {
    part.show_as_opened();
    SetEvent(part.Next_Event);
  }
}

}  // namespace game
