// Panels for developers, placed in the scene Development. Nothing in the game depends on them.

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_panel.h"
#include "engine/ui/text.h"
#include "foundation/game_state.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/inventory.h"
#include "story/dialogue/text_end.h"

namespace game {
namespace {

/// A log on the screen.
class MyDebug : public Component {
 public:
  static inline Ref<MyDebug> instance;

  void Log(const std::string& str) { text_debug->text += "\n" + str; }
  void Delete() { text_debug->text.clear(); }
  void Click_SaveEnergy() {
    Log("Save cloud energy : " + std::to_string(Manager_Game::instance->playerEnergy));
  }
  void Click_LoadEnergy() {}

  void describe(Fields& fields) override {
    REQUIRED(text_debug);
    OPERATION(Delete);
    OPERATION(Click_SaveEnergy);
    OPERATION(Click_LoadEnergy);
  }

  Ref<Text> text_debug;

 private:
  void on_create() override { claim(instance, this); }
};

/// Hides and shows the inventory bar, as a dialogue does.
class Test_Dialogue : public Component {
 public:
  void Click_TalkStart() {
    set_talking(true);
    Inventory_Manager::instance->InventoryHide();
  }
  void Click_TalkEnd() {
    set_talking(false);
    Inventory_Manager::instance->InventoryShow();
  }

  void describe(Fields& fields) override {
    REQUIRED(btn_talkStart);
    REQUIRED(btn_talkEnd);
    OPERATION(Click_TalkStart);
    OPERATION(Click_TalkEnd);
  }

  Ref<Button> btn_talkStart;
  Ref<Button> btn_talkEnd;

 private:
  void on_start() override {
    if (PlayCtrl::instance->is_searching()) btn_talkEnd->interactable = false;
  }

  void set_talking(bool is_talking) {
    btn_talkStart->interactable = !is_talking;
    btn_talkEnd->interactable = is_talking;
  }
};

/// Spends and grants energy through the wallet.
class Test_PlayInfo : public Component {
 public:
  void Click_UseEnergy_2() { spend(2); }
  void Click_UseEnergy_5() { spend(5); }
  void Click_UseEnergy_10() { spend(10); }
  void Click_AddEnergy_5() { Manager_Game::instance->AddEnergy(5); }
  /// Ten, whatever its name says.
  void Click_AddEnergy_100() { Manager_Game::instance->AddEnergy(10); }

  void describe(Fields& fields) override {
    OPERATION(Click_UseEnergy_2);
    OPERATION(Click_UseEnergy_5);
    OPERATION(Click_UseEnergy_10);
    OPERATION(Click_AddEnergy_5);
    OPERATION(Click_AddEnergy_100);
  }

 private:
  static void spend(int price) {
    Manager_Game::instance->try_to_pay(AnalysticsCustomEventParam::use_interaction, price);
  }
};

/// Marks the place where a text ends.
class TestPosition : public DebugPanel {
 public:
  void PrintPos() { place_after_text(*myImage, *myText, "  "); }

  void describe(Fields& fields) override {
    DebugPanel::describe(fields);
    REQUIRED(myText);
    FIELD(canvas);
    REQUIRED(myImage);
  }

  Ref<Text> myText;
  Ref<Canvas> canvas;  ///< Texts are laid out in its units already, so its scale plays no part.
  Ref<Object> myImage;

 private:
  void on_debug_ui() override {
    if (debug_button({10, 10}, {100, 80}, "Test")) PrintPos();
  }
};

}  // namespace

REGISTER_COMPONENT(MyDebug);
REGISTER_COMPONENT(Test_Dialogue);
REGISTER_COMPONENT(Test_PlayInfo);
REGISTER_COMPONENT(TestPosition);

}  // namespace game
