// The boiler's panel. A button flips the lamps whose numbers make up its name, and the water runs
// hot once all are lit. Every opening starts in the dark.

#include <algorithm>

#include "engine/scene/fields.h"
#include "foundation/children.h"
#include "puzzles/boards/board.h"

namespace game {

class PuzzleBoiler : public Puzzle_Data {
 public:
  void describe(Fields& fields) override {
    Puzzle_Data::describe(fields);
    REQUIRED(gage);
    REQUIRED(Cold_Water);
    REQUIRED(Hot_Water);
    REQUIRED(Clear_Symbol);
    FIELD(button_sound);
  }

  void check(Problems& problems) const override {
    if (!gage) return;
    const std::string_view lamps = kDigits.substr(0, gage->children().size());
    for (const Ref<Object>& key : keys()) {
      expect(problems, key->name == kIdleKey || key->name.find_first_not_of(lamps) == lamps.npos,
             "the button " + key->name + " names a lamp that is not there");
    }
  }

  Ref<Object> gage;  ///< Its children are the lamps, each lit while it is active.
  Ref<Object> Cold_Water;
  Ref<Object> Hot_Water;
  Ref<Object> Clear_Symbol;
  SFX_Sound_id button_sound = SFX_Sound_id::sfx_none;

  std::vector<Ref<Object>> gage_image;

 private:
  static constexpr std::string_view kIdleKey = "key";
  static constexpr vec3 kKeyDown{90, 90, 0};
  static constexpr vec3 kKeyUp{100, 100, 0};

  void on_create() override { gage_image = children_of(*gage); }

  void Initialize() override {
    Puzzle_Data::Initialize();
    for (const Ref<Object>& lamp : gage_image) lamp->hide();
  }

  bool takes_presses() const override { return !Clear; }

  void Play_Puzzle(Ref<Object> key) override {
    start(TouchAnimaion(key));
    if (key->name != kIdleKey) Active_Gage(key->name);
    if (Succes_Check()) start(Success());
  }

  void Active_Gage(std::string_view numbers) {
    for (const char number : numbers) {
      if (const auto lamp = digit_below(number, gage_image.size())) {
        gage_image[*lamp]->set_active(!gage_image[*lamp]->is_active());
      }
    }
  }

  bool Succes_Check() const {
    return std::ranges::all_of(gage_image,
                               [](const Ref<Object>& lamp) { return lamp->is_active(); });
  }

  Routine TouchAnimaion(Ref<Object> obj) {
    play(button_sound);
    set_busy(true);
    obj->scale = kKeyDown;
    co_await seconds(kPressTime);
    obj->scale = kKeyUp;
    set_busy(false);
  }

  Routine Success() {
    co_await seconds(kPressTime);  // It wakes right after the button's release, and so outlasts it.
    Clear = true;
    Cold_Water->hide();
    Hot_Water->show();
    Clear_Symbol->show();
    play_solved_sound();
    set_busy(true);
    co_await seconds(kSolvedTime);
    report_success();
    set_busy(false);
  }
};

REGISTER_COMPONENT(PuzzleBoiler);

}  // namespace game
