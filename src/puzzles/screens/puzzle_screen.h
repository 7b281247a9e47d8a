// The puzzle screens of episode 2 and their manager.
//
// An event opens a screen by switching it on, and nothing waits for it. The screen judges its own
// buttons; once solved it closes and plays a list of its own. Leaving it has no consequence.
#pragma once

#include "foundation/event_sound.h"

namespace game {

class MyState;

class Manager_Puzzle_EP2 : public Component {
 public:
  static inline Ref<Manager_Puzzle_EP2> instance;

  void Show_Puzzle();
  void Close_Puzzle();
  /// Keeps every touch from the screen and from its exit.
  void Block(bool active);

  void describe(Fields& fields) override;

  std::vector<Ref<Object>> obj_puzzleAll;
  Ref<Object> button_exit;
  Ref<Object> img_background;
  Ref<Object> obj_block;

 private:
  void on_create() override { claim(instance, this); }
};

class PuzzleScreen : public Component {
 public:
  void describe(Fields& fields) override;

  Ref<MyState> state_clear;

 protected:
  static constexpr float kAdmireTime = 1.5F;
  static constexpr float kBlinkTime = 0.1F;

  void on_enable() override;

  /// The first step of a success: the chime, and no more input.
  static void announce_success();
  /// The last: leaves the solved screen up for `time`, closes it and plays its list.
  Routine finish_after(float time);
};

}  // namespace game
