// Decodes a mono or stereo sound file piece by piece.
#pragma once

#include <sndfile.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundReader {
 public:
  /// Throws std::runtime_error with the file's name and what is wrong with it.
  explicit SoundReader(const std::string& path);

  int channels() const { return info_.channels; }
  int rate() const { return info_.samplerate; }
  /// In seconds.
  float length() const { return static_cast<float>(info_.frames) / static_cast<float>(rate()); }

  /// The next samples, the channels by turns. Fewer than asked for, or none, at the end.
  std::vector<float> read(float seconds);
  void rewind();

 private:
  SF_INFO info_{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
};

}  // namespace engine
