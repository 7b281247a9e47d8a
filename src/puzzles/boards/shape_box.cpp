// The box on the piano: nine lit digits, each stepped from 1 to 9 by its own key. No entry is
// wrong: it opens as soon as they read the answer, and from then on taps go to what lies in it.

#include <algorithm>
#include <numeric>

#include "engine/graphics/particle_system.h"
#include "engine/scene/fields.h"
#include "foundation/motion.h"
#include "puzzles/boards/board.h"
#include "puzzles/boards/lights.h"

namespace game {

class PuzzleShape : public Puzzle_Data {
 public:
  /// Blinks the digits in red. The box itself never finds fault with an entry.
  Routine Failed() {
    play(SFX_Sound_id::sfx_device_error);
    Number_SetColor(kPureRed);
    for (int count = 1; count < kBlinkSwitches; ++count) {
      Number_Active(count % 2 == 0);
      co_await seconds(kBlinkTime);
    }
    Number_Active(true);
    Initialize();
  }

  void describe(Fields& fields) override {
    Puzzle_Data::describe(fields);
    REQUIRED(successNum);
    REQUIRED(answerNum);
    REQUIRED(sp_inputNum);
    REQUIRED(LEDs);
    REQUIRED(particle_hand);
    FIELD(button_sound);
  }

  void check(Problems& problems) const override {
    const auto is_whole = [](const auto& list) {
      return list.size() == kShown.size() &&
             std::ranges::all_of(list, [](const auto& each) { return bool(each); });
    };
    expect(problems, LEDs && is_whole(LEDs->of_each_child<SpriteRenderer>()),
           "LEDs must have nine children with pictures");
    expect(problems, is_whole(answerNum), "answerNum must list nine digits from 1 to 9");
    expect(problems, is_whole(sp_inputNum), "sp_inputNum must list nine pictures");
    const std::string digits = answer();
    expect(problems,
           digits.size() <= kShown.size() && digits.find_first_not_of(kShown) == digits.npos,
           "the answer must be at most nine digits from 1 to 9");
    expect_keys(problems, kShown);
  }

  std::vector<std::string> successNum;  ///< Groups of digits, read across the lights in order.
  std::vector<int> answerNum;           ///< What each light shows.
  std::vector<Sprite> sp_inputNum;      ///< The digits from 1 to 9.
  Ref<Object> LEDs;
  Ref<ParticleSystem> particle_hand;
  SFX_Sound_id button_sound = SFX_Sound_id::sfx_none;

  std::vector<Ref<SpriteRenderer>> led_sprites;
  std::string touchNum;  ///< The name of the last key.

 private:
  static constexpr std::string_view kShown = "123456789";  ///< The digits, and the keys' names.
  static constexpr int kHighest = 9;
  static constexpr vec3 kCyan{0, 1, 1};

  void on_create() override { led_sprites = LEDs->of_each_child<SpriteRenderer>(); }

  void Play_Puzzle(Ref<Object> key) override {
    if (Clear) return Play_Event(key, particle_hand);
    start_feedback(key, TouchAnimaion(key));
    touchNum = key->name;
    if (const auto led = index_of(touchNum)) Drawtexture(*led);
    if (!check_Answer()) return;
    set_busy(true);
    start(Success());
  }

  static std::optional<std::size_t> index_of(std::string_view token) {
    const std::size_t digit = digit_below(token, kDigits.size()).value_or(0);
    return digit > 0 ? std::optional(digit - 1) : std::nullopt;
  }

  void Drawtexture(std::size_t _data) {
    if (_data >= answerNum.size() || _data >= led_sprites.size()) return;
    int& digit = answerNum[_data];
    if (++digit > kHighest) digit = 1;
    if (digit < 1) digit = kHighest;
    led_sprites[_data]->sprite = DrawNum(std::to_string(digit));
  }

  Sprite DrawNum(const std::string& str) const {
    const auto index = index_of(str);
    return index && *index < sp_inputNum.size() ? sp_inputNum[*index] : Sprite();
  }

  std::string answer() const {
    return std::accumulate(successNum.begin(), successNum.end(), std::string());
  }

  bool check_Answer() const {
    std::string shown;
    for (const int digit : answerNum) shown += std::to_string(digit);
    return shown.starts_with(answer());
  }

  void Number_SetColor(Color _color) {
    for (const auto& led : led_sprites) led->color = _color;
  }

  void Number_Active(bool is_on) {
    for (const auto& led : led_sprites) led->object().set_active(is_on);
  }

  Routine TouchAnimaion(Ref<Object> obj) {
    play(button_sound);
    co_await flash(obj, kPureRed);
  }

  Routine Success() {
    play_solved_sound();
    for (float alpha = 0; alpha < 1;) {
      alpha = approach(alpha, 1, kLightFadeStep);
      Number_SetColor({kCyan, alpha});
      co_await next_frame();
    }
    co_await seconds(kSolvedTime);
    report_success();
  }
};

REGISTER_COMPONENT(PuzzleShape);

}  // namespace game
