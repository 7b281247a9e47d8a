/*
 * Keeps one OpenAL source supplied from a SoundReader through a few buffers that go round. Each
 * buffer is either queued on the source or waiting in empty_buffers_. An update sets the gain and
 * then either counts towards a pause or takes back the played buffers, refills them and starts a
 * source that stood still. Once the reader has no more, the queue runs out and the source stops by
 * itself.
 */
#include "engine/audio/openal_stream.h"

#include <AL/alext.h>

#include <stdexcept>

namespace engine {
namespace {

// Six pieces of 0.1 s make a reserve of about 0.6 s, should an update come late.
constexpr float kPieceTime = 0.1F;
/// Longer than a block of OpenAL's mixer.
constexpr int kFadeUpdates = 5;

}  // namespace

OpenAlStream::OpenAlStream(const std::string& path) : reader_(path) {
  // Clears any earlier error, so the check below speaks of alGenSources alone.
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) throw std::runtime_error(path + ": too many sounds at once");
  alGenBuffers(kPieces, buffers_.data());
  empty_buffers_.assign(buffers_.begin(), buffers_.end());
  // Stereo goes to the speakers as it was mixed, and not through a simulated room.
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

OpenAlStream::~OpenAlStream() {
  // The source goes first, since OpenAL does not delete a buffer that is still queued on one.
  alDeleteSources(1, &source_);
  alDeleteBuffers(kPieces, buffers_.data());
}

void OpenAlStream::update(const VoiceControls& controls) {
  alSourcef(source_, AL_GAIN, controls.is_paused ? 0 : controls.gain);
  if (controls.is_paused) {
    // The first held update sets the gain to 0 and counts 1; the sixth pauses the source, about
    // 0.05 s later.
    if (!is_at_rest() && ++updates_since_pause_ > kFadeUpdates) alSourcePause(source_);
    return;
  }
  updates_since_pause_ = 0;

  // Asked before feeding: a source that runs dry after that would play its old pieces again.
  const bool was_at_rest = is_at_rest();
  feed(controls.is_looping);
  if (was_at_rest && get(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
}

bool OpenAlStream::is_at_rest() const { return get(AL_SOURCE_STATE) != AL_PLAYING; }

ALint OpenAlStream::get(ALenum property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

void OpenAlStream::feed(bool is_looping) {
  for (ALint played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
    // The new element is a placeholder that the call overwrites with the buffer's name.
    alSourceUnqueueBuffers(source_, 1, &empty_buffers_.emplace_back());
  }
  const ALenum format = reader_.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
  while (!empty_buffers_.empty()) {
    std::vector<float> samples = reader_.read(kPieceTime);
    // Rewinds only once per piece, so a file without any samples ends in the return below and not
    // in an endless loop.
    if (samples.empty() && is_looping) {
      reader_.rewind();
      samples = reader_.read(kPieceTime);
    }
    if (samples.empty()) return;

    const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(float));
    alBufferData(empty_buffers_.back(), format, samples.data(), bytes, reader_.rate());
    alSourceQueueBuffers(source_, 1, &empty_buffers_.back());
    empty_buffers_.pop_back();
  }
}

}  // namespace engine
