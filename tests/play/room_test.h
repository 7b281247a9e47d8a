// Base of the tests of room play: the fixture house, or one room of the test's own.
#pragma once

#include "engine/audio/played_sounds.h"
#include "engine/scene/stage.h"
#include "foundation/game_state.h"
#include "play/events/my_state.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/inventory.h"
#include "support/game_test.h"

class RoomTest : public GameTest {
 protected:
  using STATE = game::PlayCtrl::STATE;
  using Names = std::vector<std::string>;

  static constexpr int kFirstEnergy = 50;
  static constexpr engine::vec2 kMiddle{960, 540};

  void enter_house() {
    launch("House");
    settle();
  }

  /// Scenes/OneRoom.yaml, with these objects in its only view.
  void write_room(const std::string& objects) {
    files.write("Scenes/Test/objects.yaml", objects);
    files.write("Scenes/OneRoom.yaml", R"(
- include: Play/common
- {prefab: Play/item_view, with: {models: Items/opening}}
- prefab: Play/pieces#controller
- prefab: Play/pieces#house
  with:
    episode: 1
    rooms:
      - prefab: Play/pieces#bare_room
        with: {room: Door}
        active: true
        children:
          - {name: view, prefab: Play/pieces#view, with: {picture: plain/wall}, children: [include: Test/objects]}
)");
  }

  void enter_room(const std::string& objects) {
    write_room(objects);
    launch("OneRoom");
    settle();
  }

  static game::PlayCtrl& ctrl() { return *game::PlayCtrl::instance; }
  static game::Inventory_Manager& inventory() { return *game::Inventory_Manager::instance; }
  static int& energy() { return game::Manager_Game::instance->playerEnergy; }
  static bool is_shown(std::string_view path) { return at(path).is_shown(); }
  static void play_list(std::string_view path) { at<game::MyState>(path).play_hand_events(); }

  bool is_achieved(int id) const {
    return data.read("PlaySave_Achivenment.json").find(fmt::format("\"id\": {},", id)) !=
           std::string::npos;
  }

  /// Those since the last call whose names begin like that.
  static Names sounds(std::string_view prefix = "") {
    Names names = engine::service<engine::PlayedSounds>().take_names();
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
  }

  /// Those of the buttons around the room that are shown, without their "button_".
  static Names hud_buttons() {
    Names shown;
    for (const auto& child : at("/Hud").children()) {
      if (child->is_shown() && child->name.starts_with("button_"))
        shown.push_back(child->name.substr(7));
    }
    return shown;
  }
};
