/*
 * Wraps a libsndfile handle that is checked when opened and then read in order, with a rewind to
 * the start.
 */
#include "engine/audio/sound_reader.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

SoundReader::SoundReader(const std::string& path)
    : file_(sf_open(path.c_str(), SFM_READ, &info_), sf_close) {
  const auto fail = [&](const std::string& why) {
    throw std::runtime_error(path + " cannot be played: " + why);
  };
  if (!file_) fail(sf_strerror(nullptr));
  // With such a count length() would be enormous, and a clip timed by it would hardly ever end.
  if (info_.frames == SF_COUNT_MAX) fail("it is cut short");
  if (channels() > 2) fail("it has more than two channels");
}

std::vector<float> SoundReader::read(float seconds) {
  const auto frames = static_cast<sf_count_t>(seconds * static_cast<float>(rate()));
  std::vector<float> samples(frames * channels());
  // Cut to the frames that were really read: 0.1 s of stereo at 44,100 Hz asks for 4,410 frames,
  // or 8,820 floats, and at the end of the file none are left.
  samples.resize(sf_readf_float(file_.get(), samples.data(), frames) * channels());
  return samples;
}

void SoundReader::rewind() { sf_seek(file_.get(), 0, SEEK_SET); }

}  // namespace engine
