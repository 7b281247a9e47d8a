#include "story/dialogue/text_end.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace game {

bool place_after_text(Object& marker, const Text& text, const std::string& gap) {
  constexpr float kInFront = -30;

  const TextLayout layout = text.lay_out(text.text + gap + "A");
  if (layout.letters.empty()) {
    log_error("Out of text bound");
    return false;
  }
  marker.position = vec3(layout.letters.back().quad.center(), kInFront);
  return true;
}

}  // namespace game
