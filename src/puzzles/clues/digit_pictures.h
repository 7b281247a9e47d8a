// Spelling a code in pictures, as several clues do.
#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "foundation/prelude.h"

namespace game {

using DigitPlaces = std::vector<Ref<SpriteRenderer>>;

/// Each place shows the picture of its digit of `code`. One without a digit or a picture is left.
void show_code(std::string_view code, const DigitPlaces& places,
               const std::vector<Sprite>& pictures);

/// For a component's check(): reports too few places for the code, or pictures for its digits.
void check_code_pictures(const Component& clue, const DigitPlaces& places, int code_length,
                         const std::vector<Sprite>& pictures, int values, Problems& problems);

}  // namespace game
