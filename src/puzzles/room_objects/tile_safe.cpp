// The safe that lacks six tiles: a tap on its "EquipArea" puts the selected one in its place.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/fields.h"
#include "play/events/my_state.h"
#include "play/inventory/inventory.h"
#include "puzzles/room_objects/tap_script.h"
#include "puzzles/room_objects/watching.h"

namespace game {

class CustomEvent_TileSafe : public TapScript {
 public:
  void describe(Fields& fields) override {
    TapScript::describe(fields);
    REQUIRED(state_equip_area);
    REQUIRED(state_tile_0);
    REQUIRED(state_tile_2);
    REQUIRED(state_tile_3);
    REQUIRED(state_tile_4);
    REQUIRED(state_tile_5);
    REQUIRED(state_tile_8);
    REQUIRED(particle_useItem);
    REQUIRED(myState);
  }

  Ref<Object> state_equip_area;  ///< On until the list of the last tile has played.
  Ref<Object> state_tile_0;
  Ref<Object> state_tile_2;
  Ref<Object> state_tile_3;
  Ref<Object> state_tile_4;
  Ref<Object> state_tile_5;
  Ref<Object> state_tile_8;
  Ref<ParticleSystem> particle_useItem;
  Ref<MyState> myState;
  bool isEquipComplete = false;

 private:
  static constexpr int kFirstTile = 45;  // The items follow each other as the places do.

  void on_enable() override { isEquipComplete = !state_equip_area->is_active(); }

  void on_update() override {
    if (isEquipComplete || is_in_item_view()) return;
    const std::array places{state_tile_0, state_tile_2, state_tile_3,
                            state_tile_4, state_tile_5, state_tile_8};
    const auto is_filled = [](const Ref<Object>& place) { return place->is_active(); };
    if (first_time(isEquipComplete, std::ranges::all_of(places, is_filled))) {
      myState->play_hand_events();
    }

    if (tapped_name() != "EquipArea") return;
    log_info("EquipArea");
    const int tile = Inventory_Manager::instance->selectItemId - kFirstTile;
    if (tile < 0 || tile >= std::ssize(places)) return;
    if (!use_selected_item(*particle_useItem)) return;
    places[tile]->show();
    // A place's own list is where a room saves the tile that has just been paid for.
    if (const auto list = places[tile]->get<MyState>()) list->play_hand_events();
  }
};

REGISTER_COMPONENT(CustomEvent_TileSafe);

}  // namespace game
