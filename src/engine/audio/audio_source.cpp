/*
 * Counts a clip's progress in game frames and mirrors it onto voices of the AudioOutput service.
 * The play, pause and stop methods change state_, while on_animate advances the count, ends or
 * wraps the clip, ages the one-shots and then sends the present gain, loop and pause to the
 * voices. Nothing is read back from a voice, so state_ and frames_played_ alone say whether and
 * how far a clip has played.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/played_sounds.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// The sound card runs a little behind game time, so a voice is kept past its end to ring out.
constexpr float kRingOutTime = 1;

void note_played(std::string_view name, float volume, bool is_looping) {
  service<PlayedSounds>().add({std::string(name), volume, is_looping, stage().frame()});
}

}  // namespace

void AudioSource::set_clip(std::string_view name) {
  // Naming the present clip again leaves it playing and does not restart it.
  if (name == clip_.name) return;
  stop();
  clip_.name = find_sound(name) ? name : "";
}

float AudioSource::clip_length() const {
  const std::optional<SoundFile>& file = find_sound(clip_.name);
  return file ? file->length : 0;
}

void AudioSource::play() {
  const std::optional<SoundFile>& file = find_sound(clip_.name);
  if (!file || !can_play()) return;
  note_played(clip_.name, volume(), is_looping_);
  // The state changes first because clip_controls reads it: under Stopped, a looping clip would
  // start without its loop. A paused clip keeps its voice and its count.
  if (std::exchange(state_, State::Playing) == State::Paused) return update_voices();
  frames_played_ = 0;
  voice_ = service<AudioOutput>().play(file->path, clip_controls());
}

void AudioSource::pause() {
  if (is_playing()) state_ = State::Paused;
  update_voices();
}

void AudioSource::stop() {
  state_ = State::Stopped;
  voice_.reset();
}

void AudioSource::play_one_shot(std::string_view name, float volume) {
  const std::optional<SoundFile>& file = find_sound(name);
  if (!file || !can_play()) return;
  volume = clamp01(volume);
  note_played(name, volume, false);
  // A shot of 0.5 s is kept for 1.5 s of game time.
  one_shots_.push_back({service<AudioOutput>().play(file->path, one_shot_controls(volume)), volume,
                        file->length + kRingOutTime});
}

void AudioSource::describe(Fields& fields) {
  fields.add("clip", clip_);
  fields.add("volume", volume_);
  fields.add("loop", is_looping_);
  fields.add("mute", is_muted_);
  fields.add("state", state_, Field::Use::Readout);
  OPERATION(play);
  OPERATION(stop);
}

void AudioSource::on_disable() {
  stop();
  one_shots_.clear();
}

void AudioSource::on_animate() {
  if (is_playing()) {
    ++frames_played_;
    if (static_cast<float>(frames_played_) * kFrameTime >= clip_length()) {
      frames_played_ = 0;
      // The voice is not dropped here, so the end of the sound can still be heard. It goes with
      // the next play from the beginning, or with stop.
      if (!is_looping_) state_ = State::Stopped;
    }
  }
  for (OneShot& shot : one_shots_) shot.time_left -= kFrameTime;
  std::erase_if(one_shots_, [](const OneShot& shot) { return shot.time_left <= 0; });
  update_voices();
}

void AudioSource::on_pause(bool is_paused) {
  is_application_paused_ = is_paused;
  update_voices();
}

VoiceControls AudioSource::clip_controls() const {
  // The loop is off once the state is Stopped, or a voice left to ring out would begin the clip
  // again.
  return {.gain = is_muted_ ? 0 : volume(),
          .is_looping = is_looping_ && state_ != State::Stopped,
          .is_paused = state_ == State::Paused || is_application_paused_};
}

VoiceControls AudioSource::one_shot_controls(float volume) const {
  return {.gain = is_muted_ ? 0 : volume, .is_paused = is_application_paused_};
}

// Once a step and not in each setter: a volume that is set for the next clip must not reach the
// one that it replaces.
void AudioSource::update_voices() {
  if (voice_) voice_->set(clip_controls());
  for (const OneShot& shot : one_shots_) shot.voice->set(one_shot_controls(shot.volume));
}

REGISTER_COMPONENT(AudioSource);

}  // namespace engine
