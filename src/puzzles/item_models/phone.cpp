// A mobile phone that is unlocked with four digits, and then shows a message with a drawn code.
//
// Its children are the layers of its display: each new screen fades in on the next one. The part
// that owns it counts two steps, the unlocking and the reading.
#include <fmt/core.h>

#include <algorithm>

#include "device/device.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text/text_3d.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/scene/stage.h"
#include "foundation/language.h"
#include "foundation/motion.h"
#include "frontend/localisation/localisation.h"
#include "play/events/my_state.h"
#include "play/item_view/item_part.h"
#include "play/item_view/item_parts.h"
#include "puzzles/item_models/item_puzzle.h"
#include "puzzles/puzzle_manager.h"
#include "services/achievements.h"

namespace game {

using GameManagers::SFX_Sound_id;

namespace GameManagers {
// The values index texture_screen, and none, after the six screens, doubles as their number. A new
// screen goes before none, and the pictures must follow the same order.
enum class show_type { _Main, _Lock, _Call, _Gallery, _Call_Interactive, _Messege, none };
}

using GameManagers::show_type;

// Button_CellPhone calls in through Set_Passwoard and Show_Screen. _state names the screen and
// show_count the layer that carries it. They part during a transition: _state changes at its
// start, show_count at its end.
class Touch_CellPhone : public ItemPuzzle_Data {
 public:
  static constexpr std::string_view kCancel = "cancel";

  /// A key: a digit, or kCancel.
  void Set_Passwoard(const std::string& num) {
    // A full entry locks the keypad. After a wrong code clear_entry() frees it again; after the
    // right one the four digits stay, so later keys do nothing.
    if (inputNum.size() >= kCodeLength) return;
    if (num != kCancel) {
      inputNum += num;
    } else if (!inputNum.empty()) {
      inputNum.pop_back();
    }
    show_entry();
    if (inputNum.size() < kCodeLength) return;
    if (inputNum != succesNum) {
      // Not kept in cor, so is_busy() does not tell of a refusal. It is the full entry that holds
      // off further keys until the clip has ended.
      start(refuse_code());
      return;
    }
    // Must come before Show_Screen, which turns down the main screen as long as this is false.
    _clear = true;
    // Raised before the save, so that the part handed over already counts the unlocking.
    ++Parent_data->Item_nowcount;
    AchivementCtrl::instance->Check_Achivement(kPhoneUnlocked);
    ItemEvent_manager::instance->Save_ItemEvent(Parent_data);
    Show_Screen(show_type::_Main);
  }

  void Show_Screen(show_type data) {
    if (data == _state || (data == show_type::_Main && !_clear)) return;
    // The first request for the message counts as the second step; the flag keeps later visits
    // from reporting it again.
    if (data == show_type::_Messege && !_messegs_check) {
      ItemEvent_manager::instance->_play_evnet = _event;
      Parent_data->Puzzle_Clear();
      _messegs_check = true;
    }
    Switch_button(data);
    // During a transition the request ends here and _state stays as it was. finish_transition()
    // then sets the buttons back to match it.
    if (is_busy()) return;
    // Set before the routine starts, because Hide_and_Show() takes the new picture from it.
    _state = data;
    cor = start(Hide_and_Show());
  }

  void Setting_ImageSet(int _count) override {
    // A load can get here before on_create(), so the layers are gathered now if they have not been
    // yet.
    Setting_Screens();
    if (_count == kUnlockedStep) {
      _state = show_type::_Main;
      _clear = true;
      Switch_button(_state);
      layer(show_count).texture = picture_of(_state);
    } else if (_count == kReadStep) {
      // _clear is not set here: the call for step 1, which comes before this one, has done so.
      // Messege gets the step too; if it is a Button_CellPhone, it hides its mark.
      _messegs_check = true;
      Messege->Setting_ImageSet(_count);
    }
  }

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  Ref<ItemEvent> Parent_data;
  Sprite screen_lock_kor, screen_lock_eng, screen_lock_jap, screen_lock_cht, screen_lock_de,
      screen_lock_es, screen_lock_chs;
  Sprite screen_message_kor, screen_message_eng, screen_message_jap, screen_message_cht,
      screen_message_de, screen_message_es, screen_message_chs;
  std::vector<Sprite> texture_screen;        ///< By show_type.
  std::vector<Ref<Object>> button_screen;    ///< By Group.
  std::vector<Ref<Object>> password_screen;  ///< A mark for each digit entered.
  std::string succesNum;
  show_type _state = show_type::_Lock;
  vec2 Show_tile{0.8F};  ///< A new screen's picture begins with this scale and offset.
  vec2 Show_offset{1.05F};
  Ref<Text3D> _timer;
  Ref<Text3D> _Lock_Random;
  Ref<ItemPuzzle_Data> Messege;
  Ref<MyState> _event;  ///< Plays when the view closes after the first reading.
  SFX_Sound_id View_Move_Sound = SFX_Sound_id::sfx_none;

  std::vector<Ref<MeshRenderer>> _screens;
  std::string inputNum;
  int show_count = 0;  ///< The layer that is shown.
  bool _clear = false;
  bool _messegs_check = false;

 private:
  enum Group : std::size_t { kMainButtons, kKeypad, kMessageButtons, kGroupCount };

  static constexpr std::size_t kCodeLength = 4;
  static constexpr std::size_t kScreenCount = static_cast<std::size_t>(show_type::none);
  static constexpr int kUnlockedStep = 1;
  static constexpr int kReadStep = 2;
  static constexpr int kPhoneUnlocked = 23;  // The achievement.
  static constexpr float kTransitionTime = 0.2F;

  void on_create() override { Setting_Screens(); }

  void on_start() override {
    const GameLanguage language = text_language();
    // Overwrites the entries for these two screens with the pictures for the player's language.
    // Setting_Screens() must have sized the list by then.
    picture_of(show_type::_Lock) =
        pick_for(language, screen_lock_kor, screen_lock_eng, screen_lock_jap, screen_lock_cht,
                 screen_lock_de, screen_lock_es, screen_lock_chs);
    picture_of(show_type::_Messege) =
        pick_for(language, screen_message_kor, screen_message_eng, screen_message_jap,
                 screen_message_cht, screen_message_de, screen_message_es, screen_message_chs);
    // After a load the first layer already shows the main screen, and the lock picture would cover
    // it.
    if (_clear) return;
    layer(0).texture = picture_of(show_type::_Lock);
    layer(1).texture = picture_of(show_type::_Messege);
  }

  void on_enable() override {
    const LocalTime now = service<device::Device>().now().local();
    // The minute is padded and the hour is not: five past nine reads 9:05. The time is read at
    // each opening and does not move on while the phone stays open.
    _timer->text = fmt::format("{}:{:02}", now.hour, now.minute);
    if (is_changing_screen_) finish_transition();
    // A refusal that was cut short would leave the keypad dead.
    if (!_clear && inputNum.size() >= kCodeLength) clear_entry();
  }

  void Setting_Screens() {
    // The second of its two callers finds the work done. resize() keeps what the scene has listed
    // and adds empty entries up to the full count, so the lookups by screen and by group find a
    // place.
    if (!_screens.empty()) return;
    _screens = object().of_each_child<MeshRenderer>();
    std::erase(_screens, nullptr);
    texture_screen.resize(kScreenCount);
    button_screen.resize(kGroupCount);
  }

  /// The count goes round.
  Material& layer(int index) {
    // With three layers, the one after layer 2 is layer(3), which is the first again. The test for
    // an empty list also keeps the remainder from dividing by zero.
    return _screens.empty() ? no_layer_ : _screens[index % _screens.size()]->material;
  }
  Sprite& picture_of(show_type screen) { return texture_screen.at(static_cast<int>(screen)); }

  void show_entry() const {
    for (std::size_t i = 0; i < password_screen.size(); ++i) {
      // After two digits marks 0 and 1 are on, and the other two are off.
      password_screen[i]->set_active(i < inputNum.size());
    }
  }

  Routine refuse_code() {
    if (anim) co_await anim->play_through();
    clear_entry();
  }

  void clear_entry() {
    // Also called from on_enable(), where the clip may have stopped halfway.
    if (anim) anim->rewind();
    inputNum.clear();
    show_entry();
  }

  void Switch_button(show_type screen) {
    const auto show = [this](Group group, bool is_shown) {
      if (button_screen[group]) button_screen[group]->set_active(is_shown);
    };
    // The main buttons follow the screen strictly. The keypad and the message buttons are left
    // alone on the call and gallery screens, and go off when the main screen comes.
    show(kMainButtons, screen == show_type::_Main);
    if (screen == show_type::_Messege) {
      // Filled in at each showing, so the message carries the code that Manager_Puzzle holds at
      // that moment.
      _Lock_Random->text = Manager_Puzzle::instance->warehouselockRandomNum;
      show(kMessageButtons, true);
    } else if (screen == show_type::_Main) {
      show(kKeypad, false);
      show(kMessageButtons, false);
    }
  }

  Routine Hide_and_Show() {
    // Raised before the first wait: if the view closes during the fade, on_enable() sees it and
    // completes the change.
    is_changing_screen_ = true;
    // The next layer gets its picture before the fade, while show_count still points at the old
    // screen.
    layer(show_count + 1).texture = picture_of(_state);
    play(View_Move_Sound);
    co_await ramp(kTransitionTime, [this](float share) { blend_layers(share); });
    finish_transition();
  }

  // Both layers are set from share alone, so a call with 1 completes a fade from wherever it
  // stopped. At 0.25 the old layer has alpha 0.75 and the new one 0.25; with the default values
  // the scale is then 0.85 and the offset 1.0375.
  void blend_layers(float share) {
    layer(show_count).color = {1, 1, 1, 1 - share};
    Material& next = layer(show_count + 1);
    next.color = {1, 1, 1, share};
    next.texture_scale = glm::mix(Show_tile, vec2(1), share);
    next.texture_offset = glm::mix(Show_offset, vec2(1), share);
  }

  void finish_transition() {
    // Must run before show_count moves on, since blend_layers() finds both layers by it. With
    // three layers the count goes 0, 1, 2 and back to 0.
    blend_layers(1);
    is_changing_screen_ = false;
    if (++show_count >= std::ssize(_screens)) show_count = 0;
    // A request that came meanwhile has switched the buttons alone, perhaps with no way back.
    Switch_button(_state);
  }

  bool is_changing_screen_ = false;  ///< Outlasts a transition that is cut short.
  Material no_layer_;                ///< Stands in for a display that the scene has left out.
};

void Touch_CellPhone::describe(Fields& fields) {
  ItemPuzzle_Data::describe(fields);
  REQUIRED(Parent_data);
  REQUIRED(screen_lock_kor);
  REQUIRED(screen_lock_eng);
  REQUIRED(screen_lock_jap);
  REQUIRED(screen_lock_cht);
  REQUIRED(screen_lock_de);
  REQUIRED(screen_lock_es);
  REQUIRED(screen_lock_chs);
  REQUIRED(screen_message_kor);
  REQUIRED(screen_message_eng);
  REQUIRED(screen_message_jap);
  REQUIRED(screen_message_cht);
  REQUIRED(screen_message_de);
  REQUIRED(screen_message_es);
  REQUIRED(screen_message_chs);
  REQUIRED(texture_screen);
  REQUIRED(button_screen);
  REQUIRED(password_screen);
  REQUIRED(succesNum);
  REQUIRED(_timer);
  REQUIRED(_Lock_Random);
  REQUIRED(Messege);
  FIELD(_state);
  FIELD(Show_tile);
  FIELD(Show_offset);
  FIELD(_event);
  FIELD(View_Move_Sound);
  READOUT(inputNum);
  READOUT(show_count);
  READOUT(_clear);
}

void Touch_CellPhone::check(Problems& problems) const {
  const auto require = [&](bool holds, const char* what) {
    if (!holds) problems.add(where(), what);
  };
  expect_clip(problems);
  const auto layers = object().of_each_child<MeshRenderer>();
  // With a single layer the old and the new screen would be the same material, and a fade would
  // have nothing to blend. A child without a mesh shows up as a null entry.
  require(layers.size() >= 2 && std::ranges::count(layers, nullptr) == 0,
          "the display needs two or more children, each with a mesh");
  require(button_screen.size() == kGroupCount, "button_screen lists main, keypad and message");
  require(succesNum.size() == kCodeLength && password_screen.size() == kCodeLength,
          "the code has four digits, and password_screen a mark for each");
  require(!Parent_data || Parent_data->puzzel_child.get() == this,
          "a load reaches the phone only if it is its part's puzzel_child");
}

/// Opens a screen, or with none is the key that its object is named after.
class Button_CellPhone : public ItemPuzzle_Data {
 public:
  void Click_Button() override {
    // A key hands over its object's name as the input, so renaming the object changes what it
    // types.
    if (_state == show_type::none) {
      main_hub->Set_Passwoard(object().name);
    } else {
      hide_mark();
      main_hub->Show_Screen(_state);
    }
    play(Touch_Sound);
  }

  void Setting_ImageSet(int /*_count*/) override { hide_mark(); }

  void describe(Fields& fields) override {
    REQUIRED(main_hub);
    FIELD(_state);
    FIELD(Exclamation);
    FIELD(Touch_Sound);
  }

  void check(Problems& problems) const override {
    const std::string& name = object().name;
    // The length is tested as well, because place_in_code() would accept "12" for its first digit
    // and the key would then enter two digits at once.
    const bool is_digit = name.size() == 1 && place_in_code(object()) >= 0;
    if (_state == show_type::none && !is_digit && name != Touch_CellPhone::kCancel) {
      problems.add(where(), "a key is named 0 to 9 or cancel, not " + name);
    }
  }

  Ref<Touch_CellPhone> main_hub;
  show_type _state = show_type::none;
  Ref<Object> Exclamation;  ///< Marks it as new.
  SFX_Sound_id Touch_Sound = SFX_Sound_id::sfx_none;

 private:
  void hide_mark() const {
    if (Exclamation) Exclamation->hide();
  }
};

REGISTER_COMPONENT(Touch_CellPhone);
REGISTER_COMPONENT(Button_CellPhone);

}  // namespace game
