/*
 * Gathers the text settings into a style, lays the text out through a cache on demand, and draws
 * it twice, first as a shadow and then in its own colours.
 */
#include "engine/graphics/text/lettering.h"

#include "engine/graphics/text/draw_text.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace engine {

const TextLayout& Lettering::layout() const { return layout_.of(text, style(), service<Fonts>()); }

TextLayout Lettering::lay_out(std::string_view other) const {
  TextStyle as_shown = style();
  // Takes the size left after any shrinking and turns further shrinking off, so the other text
  // matches this one even where it does not fit.
  as_shown.size = layout().size;
  as_shown.min_size = 0;
  return lay_out_text(other, as_shown, service<Fonts>());
}

TextStyle Lettering::style() const {
  return {size, min_size, bold, align, line_spacing, writing.value_or(service<Fonts>().writing),
          box()};
}

void Lettering::describe_lettering(Fields& fields) {
  FIELD(text);
  FIELD(size);
  FIELD(min_size);
  FIELD(bold);
  FIELD(align);
  FIELD(line_spacing);
  FIELD(writing);
  FIELD(shadow);
  FIELD(shadow_offset);
  FIELD(material);
  READOUT(visible_characters);
}

void Lettering::draw_letters(Painter& painter, const mat4& to_world, Color color,
                             Color tint) const {
  const TextLayout& letters = layout();
  if (letters.letters.empty()) return;
  const Ink ink{.color = color,
                .tint = tint * material.color,
                .dissolve = material.noise_factor,
                .characters = visible_characters == kAllCharacters ? letters.character_count
                                                                   : visible_characters};
  Ink shade = ink;
  // The shadow fades with the text and takes no markup colours. Its offset is in ems, so 0.04 at a
  // size of 32 moves it by 1.28 units.
  shade.color = shadow * Color(1, 1, 1, color.a);
  shade.shows_markup = false;
  shade.offset = shadow_offset * letters.size;
  draw_text(painter, to_world, letters, shade);
  draw_text(painter, to_world, letters, ink);
}

}  // namespace engine
