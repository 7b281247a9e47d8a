// Whether a shape's triangles close around what they hold, so that an eye outside it never sees one
// of them from behind: the first that any line of sight meets is one that faces it. Its back faces
// can then be left undrawn, even where its finish says that both sides show.
#pragma once

#include <span>

#include "engine/graphics/model_file.h"

namespace engine {

/// In the game's left-handed space. Corners are matched by position, because a seam in the picture
/// or the normals parts them, and one edge may be met by several shorter ones along it. A shape
/// that is open anywhere, is turned inside out or has a fin is not closed.
bool is_closed(std::span<const Surface> surfaces);

}  // namespace engine
