// Plays one clip at a time, and any number of one-shots over it.
//
// Whether it plays, and for how long, follows game time alone, so the game runs the same with a
// sound card and without. A missing clip is no clip. Switching the object off silences the source.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound.h"

namespace engine {

class AudioSource : public Component {
 public:
  /// By resource name ("Audio/BGM/Title"); "" for none. Another clip than the present one stops it.
  void set_clip(std::string_view name);
  const std::string& clip() const { return clip_.name; }
  bool has_clip() const { return !clip_.name.empty(); }
  /// In seconds; 0 without a clip.
  float clip_length() const;

  /// Goes on after a pause; otherwise plays from the beginning.
  void play();
  void pause();
  void stop();
  bool is_playing() const { return state_ == State::Playing; }

  /// At its own volume, over whatever else plays. Of the source's controls only mute reaches it.
  void play_one_shot(std::string_view name, float volume);

  float volume() const { return clamp01(volume_); }
  /// Kept within 0 and 1.
  void set_volume(float volume) { volume_ = clamp01(volume); }
  bool is_looping() const { return is_looping_; }
  void set_looping(bool is_looping) { is_looping_ = is_looping; }
  bool is_muted() const { return is_muted_; }
  void set_muted(bool is_muted) { is_muted_ = is_muted; }

  void describe(Fields& fields) override;

 protected:
  void on_disable() override;
  void on_animate() override;
  void on_pause(bool is_paused) override;

 private:
  enum class State { Stopped, Playing, Paused };

  struct OneShot {
    std::unique_ptr<Voice> voice;
    float volume = 0;
    float time_left = 0;
  };

  bool can_play() const { return is_enabled() && object().is_shown(); }
  VoiceControls clip_controls() const;
  VoiceControls one_shot_controls(float volume) const;
  void update_voices();

  Sound clip_;
  float volume_ = 1;
  bool is_looping_ = false;
  bool is_muted_ = false;
  bool is_application_paused_ = false;
  State state_ = State::Stopped;
  std::int64_t frames_played_ = 0;
  std::unique_ptr<Voice> voice_;
  std::vector<OneShot> one_shots_;
};

}  // namespace engine
