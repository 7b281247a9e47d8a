// Shows a text letter by letter.
//
// The Text holds the whole line from the start, so no word jumps to the next line as it grows.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class Text;

class TextReveal : public Component {
 public:
  /// Paused is the breath that it takes after a sentence.
  enum class State { Idle, Running, Paused, Finished };

  Ref<Text> text;                 ///< The Text of its own object unless set.
  float letters_per_second = 40;  ///< Half as many in Korean, Japanese and Chinese.
  float pause_time = 0.2F;

  /// Told true whenever letters begin to appear and false whenever they stop: for a typing sound.
  std::function<void(bool is_typing)> on_typing;

  /// Starts over with this line. It advances while this component is live.
  void reveal(std::string line);
  /// Shows the rest at once.
  void finish();
  /// Back to Idle, with whatever the Text holds in full view.
  void reset();

  State state() const { return state_; }
  bool is_revealing() const { return state_ == State::Running || state_ == State::Paused; }
  bool is_finished() const { return state_ == State::Finished; }

  void describe(Fields& fields) override;

 private:
  void on_update() override;
  void enter(State state);
  Text& target() const;

  State state_ = State::Idle;
  std::u32string characters_;
  float time_to_next_ = 0;
};

}  // namespace engine
