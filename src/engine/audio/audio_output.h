// Where sound goes: a service of the stage. This base is the silent one, which a stage has unless
// it is given another. Nothing comes back from an output, so it cannot change the game's course.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct VoiceControls {
  float gain = 1;
  bool is_looping = false;
  bool is_paused = false;
};

/// One sounding of one file, which ends with this object at the latest.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void set(const VoiceControls& /*controls*/) {}
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Never null.
  virtual std::unique_ptr<Voice> play(const std::string& /*path*/,
                                      const VoiceControls& /*controls*/) {
    return std::make_unique<Voice>();
  }

  /// Holds every voice where it is, for as long as game time stands still.
  virtual void set_suspended(bool /*is_suspended*/) {}
};

}  // namespace engine
