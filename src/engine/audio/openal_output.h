// The sound card, through OpenAL: `services.emplace<AudioOutput, OpenAlOutput>()`.
//
// Every clip is streamed from its file by a thread of the output's own, so neither a long track nor
// a slow frame is ever heard as a gap. That thread also opens the sound card, so that the game need
// not wait for it; without one it is silent.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

class OpenAlOutput : public AudioOutput {
 public:
  enum class Device {
    Default,
    Loopback,  ///< Mixes into memory, and only within render().
  };
  static constexpr int kLoopbackRate = 44'100;

  explicit OpenAlOutput(Device device = Device::Default);
  ~OpenAlOutput() override;

  std::unique_ptr<Voice> play(const std::string& path, const VoiceControls& controls) override;
  void set_suspended(bool is_suspended) override;

  /// The loopback device's next stretch of sound, left and right by turns.
  std::vector<float> render(float seconds);

 private:
  class Mixer;

  std::unique_ptr<Mixer> mixer_;  ///< Null without a loopback device.
};

}  // namespace engine
