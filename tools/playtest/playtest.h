// Plays the real game without a window, on a virtual clock: the same seed and the same gestures
// give the same run.
//
// Gestures take the game's own input path, and return once the game has seen them. Points are
// pixels from the *top* left corner, as in a screenshot. What does not hold throws a Failure.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/application.h"
#include "device/gl_window.h"
#include "device/temporary_folder.h"
#include "engine/graphics/bitmap.h"
#include "engine/scene/input.h"
#include "playtest/lookup.h"
#include "playtest/virtual_device.h"

namespace playtest {

class Playtest {
 public:
  /// The longest that anything is waited for, in game seconds.
  static constexpr int kPatience = 180;

  // Both may be changed at any time, and count from the next launch at the latest. A folder that
  // is left empty is a temporary one, or the shipped resources.
  app::Options options;
  VirtualDevice device;
  /// The benchmark puts its own here, which also draws and keeps time.
  std::function<void(engine::Stage&)> take_step = &engine::Stage::step;

  /// Reads the screen three times a second, which no settling, notice or line of a cutscene slips
  /// through. A text that overflows its box, or has a character that the fonts lack, is a Failure.
  bool checks_texts = false;

  // The application.

  /// Takes the step in which the first scene starts. Each launch draws other random numbers.
  void launch();
  bool is_running() const { return application_ != nullptr; }
  void require_running() const;
  void quit();
  /// Quits properly and launches again on the same folders.
  void relaunch();
  /// Dies without any farewell and launches again on the same folders.
  void kill();
  /// Pauses the application, moves the wall clock and resumes.
  void away(double seconds);

  // Time.

  /// If the game asks to quit, it does.
  void step(int frames = 1);
  void wait(double seconds);
  /// Steps until `holds`. `what` finishes the sentence "waited in vain for ...".
  void wait_until(const std::function<bool()>& holds, std::string_view what);
  /// Runs until the game waits for the player.
  void settle();

  // Gestures.

  /// Where a tap really lands on that object or below it.
  engine::vec2 point_on(std::string_view path);
  void tap(std::string_view path) { tap(point_on(path)); }
  void tap(engine::vec2 point);
  void press(engine::vec2 point);
  void move(engine::vec2 point);
  void release();
  /// Comes to rest before it lets go, so nothing is flung.
  void drag(engine::vec2 from, engine::vec2 to);
  /// Two fingers about the middle of the screen end `factor` times as far apart as they began.
  void pinch(float factor);
  /// One notch to a step; forward is positive.
  void wheel(int notches);
  void back();
  /// Taps through whatever is being said, until the game waits for something else.
  void talk();
  /// Taps the slot that shows the item with this model: in the strip if that is up, else the bar.
  void select(std::string_view model);
  /// Turns the item, or drags the room, until a tap would land on that object.
  void reach(std::string_view path);

  // Looking.

  engine::Bitmap capture();
  void shot(const std::string& file);

  /// Runs a script, and returns what it prints. Its variables are its own.
  std::string run(const std::string& script);

  /// Throws unless the game is running.
  engine::Stage& stage();

 private:
  void send(const engine::InputEvent& event);
  void send_pointer(engine::InputEvent::Kind kind, engine::vec2 point);

  device::TemporaryFolder scratch_;
  std::optional<device::GlWindow> context_;  ///< Outlives every renderer.
  std::unique_ptr<app::Application> application_;
  std::uint64_t launches_ = 0;
  std::uint64_t frames_ = 0;
  engine::vec2 pointer_{0};
  bool is_pressed_ = false;
};

}  // namespace playtest
