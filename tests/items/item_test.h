// Base of the tests of items: tests/fixtures/Scenes/ItemBench.yaml, with some items in hand.
#pragma once

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/json.h"
#include "foundation/save_files.h"
#include "play/inventory/slot.h"
#include "play/item_view/item_parts.h"
#include "play/item_view/strip.h"
#include "play/room_test.h"

// Gives items to the running game directly, then works them as a player would, by tapping slots,
// strip and parts. Taps are addressed by item id and turned into slot numbers when made.
class ItemTest : public RoomTest {
 protected:
  using Ids = std::vector<int>;

  static constexpr int kCrank = 4, kNote = 5, kWindingKey = 6, kFrontKey = 7, kBox = 10, kRing = 36;
  /// The fixture's model with every kind of part.
  static constexpr int kGadget = 40;

  // The launch comes first, as the inventory that receives the items belongs to the running game.
  void start_with(const Ids& items, const std::string& scene = "ItemBench") {
    launch(scene);
    settle();
    inventory().SetLoadItemData(items);
  }

  // Saves, starts the game afresh and loads the same slot. A failed assertion leaves this helper
  // only; the calling test goes on.
  void save_and_come_back() {
    ASSERT_TRUE(game::Json_Parser::instance->save_slot(game::LoadDataType::UserSave));
    relaunch();
    ASSERT_TRUE(game::Json_Parser::instance->restore_slot(game::LoadDataType::UserSave));
    settle();
  }

  // The room's bar must be in reach, so a view that is open has to be closed first.
  void open(int item) {
    play(fmt::format("tap slot_{} \n tap button_inspect \n settle", place_in(bar(), item)));
  }
  // Needs an open view, since it taps the strip in it and not the room's bar.
  void use(int item, std::string_view part) {
    play(fmt::format("tap strip_{} \n tap {} \n settle", place_in(strip(), item), part));
  }

  static game::ItemEvent_manager& parts() { return *game::ItemEvent_manager::instance; }
  static STATE state() { return ctrl().state; }
  static bool is_view_open() { return at("/ItemView/stage").is_shown(); }
  static Ids bar() { return shown_in(inventory().slots); }
  static Ids strip() { return shown_in(game::ItemView_Inventory::instance->slots); }

  /// Since the last call.
  static auto times_played(const std::string& sound) { return std::ranges::count(sounds(), sound); }

  // Reads the ids from the saved file; an empty text means that none has been earned.
  Ids achievements() const {
    Ids ids;
    if (const std::string text = data.read("PlaySave_Achivenment.json"); !text.empty()) {
      for (const engine::Json& each : engine::parse_json(text)) ids.push_back(each.at("id"));
    }
    return ids;
  }

 private:
  // Drops the empty slots at the end but keeps those between items, so note, nothing, ring,
  // nothing gives note, nothing, ring.
  static Ids shown_in(const game::SlotRow& row) {
    Ids ids;
    for (const auto& slot : row) ids.push_back(slot->myItemId);
    while (!ids.empty() && ids.back() == game::kNothing) ids.pop_back();
    return ids;
  }

  // Slot names count from 1. An item that is not in the row gives its size plus 1: in a row of
  // two, slot 3.
  static std::ptrdiff_t place_in(const Ids& row, int item) {
    return std::ranges::find(row, item) - row.begin() + 1;
  }
};
