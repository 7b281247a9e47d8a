// What every board of episode 1 has in common: how it finds the key that is pressed, the lock that
// it shares with the exit button, and how it reports.
//
// A key is a collider on the layer "Puzzle", and its object's name says what it does. A board acts
// on the press, not on the release. However its screen closes, every key is at rest when it opens.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "foundation/event_sound.h"
#include "foundation/prelude.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace game {

class Puzzle_Data : public Component {
 public:
  virtual void Setting_Clear() {}
  /// Hands the board its random code, while its screen is still off.
  virtual void Set_SuccesData(const std::string& /*_num*/) {}

  void describe(Fields& fields) override;

  Ref<Camera> myCamera;
  LayerMask layermask = 0;
  vec3 mousePosition{0};  ///< The last press, in the world.
  bool Clear = false;     ///< It has been solved.

 protected:
  static constexpr float kPressTime = 0.1F;
  static constexpr float kSolvedTime = 1;  ///< For the player to see a solved board.

  /// Runs whenever the screen opens. An override calls this one too.
  virtual void Initialize() { set_busy(false); }
  virtual bool takes_presses() const { return true; }
  virtual void Play_Puzzle(Ref<Object> key) = 0;

  /// While a board is busy, neither it nor the exit takes a press.
  static void set_busy(bool is_busy);
  static void play(SFX_Sound_id sound);
  static void play_solved_sound();
  void report_success();

  /// Starts a key's answer to a press from the key's rest, cutting short the one before.
  void start_feedback(Ref<Object> key, Routine feedback);
  /// For a box that is solved: runs the item part on `key`, if any, which reports in its own time.
  void Play_Event(Ref<Object> key, const Ref<ParticleSystem>& particle_hand) const;

  /// All of them, also those that are switched off.
  std::vector<Ref<Object>> keys() const;
  /// Reports `what` about this board unless `holds`.
  void expect(Problems& problems, bool holds, std::string_view what) const;
  void expect_key(Problems& problems, std::string_view name) const;
  /// One key for each character.
  void expect_keys(Problems& problems, std::string_view names) const;

  // An override calls these too.
  void on_enable() override;
  void on_disable() override;

 private:
  struct PressedKey {
    Ref<Object> key;
    vec3 position;
    vec3 scale;
    Color color;
    Routine feedback;

    void put_at_rest() const;
  };

  void on_update() override;

  std::vector<PressedKey> pressed_;
};

inline constexpr std::string_view kDigits = "0123456789";

/// The value of a digit, if it is below `limit`: an index that is safe to use.
std::optional<std::size_t> digit_below(char digit, std::size_t limit);
/// The same for a text of one digit.
std::optional<std::size_t> digit_below(std::string_view token, std::size_t limit);

}  // namespace game
