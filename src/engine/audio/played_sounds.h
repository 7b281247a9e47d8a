// What the audio sources have been asked to play, for tests and playtests: a service of the stage.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {

struct PlayedSound {
  std::string name;  ///< "Audio/SFX/UI/ui_hint".
  float volume = 0;
  bool is_looping = false;
  std::int64_t frame = 0;
};

class PlayedSounds {
 public:
  void add(PlayedSound sound);

  /// The most recent ones since the last take, oldest first.
  std::vector<PlayedSound> take();
  /// The same by their names without the folder: "ui_hint".
  std::vector<std::string> take_names();

 private:
  std::deque<PlayedSound> sounds_;
};

}  // namespace engine
