/*
 * Keeps the latest sounds in a queue of limited length, which either way of taking them empties.
 */
#include "engine/audio/played_sounds.h"

namespace engine {
namespace {

/// In a real game nobody takes them.
constexpr std::size_t kMostKept = 1000;

}  // namespace

void PlayedSounds::add(PlayedSound sound) {
  if (sounds_.size() == kMostKept) sounds_.pop_front();
  sounds_.push_back(std::move(sound));
}

std::vector<PlayedSound> PlayedSounds::take() {
  std::vector<PlayedSound> taken(sounds_.begin(), sounds_.end());
  sounds_.clear();
  return taken;
}

std::vector<std::string> PlayedSounds::take_names() {
  std::vector<std::string> names;
  for (const PlayedSound& sound : take()) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole name. In
    // "Audio/SFX/UI/ui_hint" the last slash is at 12, so the name starts at 13.
    names.push_back(sound.name.substr(sound.name.rfind('/') + 1));
  }
  return names;
}

}  // namespace engine
