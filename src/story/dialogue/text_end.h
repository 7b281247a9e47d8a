// Finding the place where a text ends.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace game {

/// Moves `marker`, which shares the text's space, to where a letter would stand `gap` after the
/// text. False, and logged, if there is no such place.
bool place_after_text(Object& marker, const Text& text, const std::string& gap);

}  // namespace game
