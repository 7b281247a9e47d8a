// Plays an object's keyframed clips, one at a time (docs/scene-files.md, "Clips").
//
// Clips follow game time. They play only while the object is shown: switching it off stops the
// clip, and play() does nothing then. Whatever a clip drove keeps its last value afterwards.
// Wherever a name may be left out, it means the default clip. An unknown name logs an error.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Clip;

class ClipPlayer : public Component {
 public:
  /// Shows the clip's first frame at once. It replaces any other; if it is running, it runs on.
  void play();
  void play(std::string_view name);
  /// Plays it from the beginning, even if it is running.
  void restart();
  void restart(std::string_view name);
  /// Leaves everything as it stands. The next play begins anew.
  void stop();

  // These two stop the player and show one frame of the clip, also while the object is off.

  void rewind(std::string_view name = {});
  /// The clip's next play begins at that end too, so it holds the pose and makes no calls.
  void jump_to_end(std::string_view name = {});

  /// Waits while any clip plays; passes at once if none does.
  Routine finish();
  /// play(name), then finish().
  Routine play_through(std::string name = {});

  bool is_playing() const { return !playing_.empty(); }
  bool is_playing(std::string_view name) const { return is_playing() && playing_ == name; }
  /// A clip is playing that does not loop.
  bool will_finish() const;
  bool has_clip(std::string_view name) const { return clips_.contains(name); }
  /// In seconds at speed 1.
  float length(std::string_view name = {}) const;
  /// Holds for this clip from now on, running or not. 0 freezes it.
  void set_speed(std::string_view name, float speed);

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_animate() override;

 private:
  using Clips = std::map<std::string, std::shared_ptr<Clip>, std::less<>>;

  std::string_view name_or_default(std::string_view name) const;
  Clip* find(std::string_view name) const;

  Clips clips_;
  std::string default_;
  bool autoplay_ = false;
  std::string playing_;
};

}  // namespace engine
