// Books or tiles that change places two at a time. Each is named by one character, and the board is
// solved when their names, slot by slot, spell the answer. A swap is never cut in half.

#include <algorithm>
#include <map>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "foundation/children.h"
#include "foundation/motion.h"
#include "puzzles/boards/board.h"

namespace game {

class Puzzle_Change : public Puzzle_Data {
 public:
  void describe(Fields& fields) override {
    Puzzle_Data::describe(fields);
    REQUIRED(successNum);
    REQUIRED(_objects);
    FIELD(put_sound);
    FIELD(switch_sound);
    READOUT(object_data);
    READOUT(object_number);
  }

  void check(Problems& problems) const override {
    if (!_objects) return;
    std::string names;
    for (const auto& piece : _objects->children()) {
      expect(problems, piece->name.size() == 1 && names.find(piece->name) == names.npos,
             piece->name + " needs a name of one character that no other piece has");
      const auto picture = piece->get<SpriteRenderer>();
      expect(problems, picture && picture->order == kRestOrder && piece->scale.x == kRestScale,
             piece->name + " needs a picture of order 31 and the scale 90");
      names += piece->name;
    }
    expect(problems, successNum.size() <= names.size(), "the answer is longer than the pieces");
    expect_keys(problems, successNum);
  }

  std::string successNum;
  Ref<Object> _objects;  ///< Its children are the pieces, in the slots that they start in.
  SFX_Sound_id put_sound = SFX_Sound_id::sfx_none;
  SFX_Sound_id switch_sound = SFX_Sound_id::sfx_none;

  std::vector<Ref<Object>> object_data;  ///< The pieces by slot.
  Ref<Object> input_data;                ///< The piece picked last.
  std::vector<int> object_number;        ///< The slots picked since the last swap.
  Routine cor;                           ///< The swap, or the success.
  int max_scale = 0;                     ///< Of a piece at rest.
  vec3 _switch_pos_a{0};
  vec3 _switch_pos_b{0};

 private:
  static constexpr int kRestOrder = 31;
  static constexpr int kLiftedOrder = 32;
  static constexpr float kRestScale = 90;
  static constexpr float kLiftedScale = 120;
  static constexpr float kScaleStep = 1;  ///< In each frame.
  static constexpr float kPause = 0.1F;   ///< Before a piece rises, glides or sinks.
  static constexpr float kGlideTime = 1;
  static constexpr float kJudgeDelay = 0.2F;

  void on_create() override {
    object_data = children_of(*_objects);
    if (!object_data.empty()) max_scale = static_cast<int>(object_data.front()->scale.x);
  }

  void on_disable() override {
    Puzzle_Data::on_disable();
    stop_routines();
    for (const Ref<Object>& piece : object_data) {
      if (piece) init_tile(*piece);
    }
    motions_.clear();
    object_number.clear();
    cor = {};
  }

  bool takes_presses() const override {
    return !Clear && !cor.is_running() && !object_data.empty();
  }

  void Play_Puzzle(Ref<Object> key) override {
    play(put_sound);
    input_data = key;
    object_number.push_back(Select_booknumber(key->name));
    set_moving(key, Pick_Up_Object(key));
    if (object_number.size() == 2) cor = start(Switch_book());
  }

  /// The slot of the piece with that name; the first if there is none.
  int Select_booknumber(std::string_view name) const {
    for (int slot = 0; slot < std::ssize(object_data); ++slot) {
      if (object_data[slot]->name == name) return slot;
    }
    return 0;
  }

  /// One motion to a piece: one that is picked while it still sinks would otherwise never settle.
  void set_moving(const Ref<Object>& piece, Routine motion) {
    std::exchange(motions_[piece.get()], motion).stop();
    start(motion);
  }

  static Routine Pick_Up_Object(Ref<Object> piece) {
    set_order(*piece, kLiftedOrder);
    co_await seconds(kPause);
    while (piece->scale.x < kLiftedScale) {
      piece->scale += kScaleStep;
      co_await next_frame();
    }
  }

  Routine Put_Object(Ref<Object> piece) {
    co_await seconds(kPause);
    while (piece->scale.x > static_cast<float>(max_scale)) {
      piece->scale -= kScaleStep;
      co_await next_frame();
    }
    set_order(*piece, kRestOrder);
  }

  static void init_tile(Object& piece) {
    piece.scale = vec3(kRestScale);
    set_order(piece, kRestOrder);
  }

  static void set_order(Object& piece, int order) {
    if (const auto picture = piece.get<SpriteRenderer>()) picture->order = order;
  }

  Routine Switch_book() {
    set_busy(true);
    const Ref<Object> first = object_data[object_number[0]];
    const Ref<Object> second = object_data[object_number[1]];
    _switch_pos_a = first->position;
    _switch_pos_b = second->position;
    co_await seconds(kPause);

    // Each frame covers a growing share of the way that is left, so the pieces ease in and out.
    const Routine glide = ramp(kGlideTime, [&](float share) {
      first->position = glm::mix(first->position, _switch_pos_b, share);
      second->position = glm::mix(second->position, _switch_pos_a, share);
    });
    co_await glide;

    std::swap(object_data[object_number[0]], object_data[object_number[1]]);
    set_moving(first, Put_Object(first));
    set_moving(second, Put_Object(second));
    play(switch_sound);
    cor = {};
    object_number.clear();
    co_await seconds(kJudgeDelay);
    if (Check_Success()) {
      cor = start(Success());
    } else {
      set_busy(false);
    }
  }

  bool Check_Success() const {
    const auto is_named = [](char name, const Ref<Object>& piece) {
      return piece->name == std::string(1, name);
    };
    return std::ranges::mismatch(successNum, object_data, is_named).in1 == successNum.end();
  }

  Routine Success() {
    play_solved_sound();
    co_await seconds(kSolvedTime);
    set_busy(false);
    report_success();
  }

  std::map<const Object*, Routine> motions_;
};

REGISTER_COMPONENT(Puzzle_Change);

}  // namespace game
