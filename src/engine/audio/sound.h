// The sound clips that ship with the game, by resource name without the extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/codec.h"

namespace engine {

/// A field that names a clip. A scene that names one that does not ship is in error.
struct Sound {
  std::string name;
};

DECLARE_CODEC(Sound);

struct SoundFile {
  std::string path;
  float length = 0;  ///< In seconds.
};

/// None if it is missing, which logs a warning, or damaged, which logs an error; either only once.
const std::optional<SoundFile>& find_sound(std::string_view name);

}  // namespace engine
