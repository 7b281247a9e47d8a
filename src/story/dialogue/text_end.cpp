#include "story/dialogue/text_end.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace game {
namespace {

bool is_inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
         inner.max.y <= outer.max.y;
}

}  // namespace

bool place_after_text(Object& marker, const Text& text, const std::string& gap) {
  constexpr float kInFront = -30;

  // The layout lets a text run over rather than drop a letter, so a letter that ends up outside
  // the text's rectangle is one that has no place in it.
  const TextLayout layout = text.lay_out(text.text + gap + "A");
  if (layout.letters.empty() || !is_inside(layout.letters.back().quad, text.object().rect())) {
    log_error("Out of text bound");
    return false;
  }
  marker.position = vec3(layout.letters.back().quad.center(), kInFront);
  return true;
}

}  // namespace game
