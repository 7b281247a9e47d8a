// One file on its way to the speakers: an OpenAL source that is kept fed with decoded pieces.
//
// It never cuts a wave short, which would click. OpenAL ramps a change of gain over its next block,
// so a stream that is to pause or end first turns its gain to 0 and gives that a moment.
#pragma once

#include <AL/al.h>

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_reader.h"

namespace engine {

class OpenAlStream {
 public:
  /// Seconds from one update to the next.
  static constexpr float kUpdateTime = 0.01F;

  /// Throws std::runtime_error.
  explicit OpenAlStream(const std::string& path);
  OpenAlStream(const OpenAlStream&) = delete;
  ~OpenAlStream();

  void update(const VoiceControls& controls);
  /// Played to its end, or paused and faded out: destroying it now cannot be heard.
  bool is_at_rest() const;

 private:
  static constexpr int kPieces = 6;

  ALint get(ALenum property) const;
  void feed(bool is_looping);

  SoundReader reader_;
  ALuint source_ = 0;
  std::array<ALuint, kPieces> buffers_{};
  std::vector<ALuint> empty_buffers_;
  int updates_since_pause_ = 0;
};

}  // namespace engine
