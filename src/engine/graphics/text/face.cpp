/*
 * Finds an installed font file, opens it with two libraries and answers from both. HarfBuzz shapes
 * text into glyph ids and measures; FreeType looks up characters and renders a glyph id to
 * coverage. Both read the same file and index, so an id from shape means the same glyph in
 * rasterise. Failure to find the font or to open its outlines throws from the constructor.
 */
#include "engine/graphics/text/face.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kFixedPointOne = 64;

// Figures stand on the line so that a code is easy to read. Without ligatures every letter has a
// glyph of its own to reveal.
constexpr std::array<hb_feature_t, 2> kFeatures{{
    {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

// Blending ignores the screen's gamma, which starves the hairlines of light letters on dark glass.
std::uint8_t strengthened(std::uint8_t coverage) {
  constexpr int kDamping = 500;  // A half-covered pixel gains a quarter.
  // 128 gains 128 * 127 / 500 = 32 and becomes 160, while 0 and 255 stay put. The gain is less
  // than the distance to 255, so the byte cannot overflow.
  return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / kDamping);
}

template <class T>
std::unique_ptr<T, void (*)(T*)> owned(T* resource, void (*release)(T*)) {
  return {resource, release};
}

struct FontFile {
  std::string path;
  int index = 0;
};

// Listed rather than matched, because a match falls back on some other typeface without a word.
FontFile find_installed(const std::string& family, bool is_bold) {
  static const auto config = owned(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const auto pattern = owned(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(),  //
                                            FC_WEIGHT, FcTypeInteger,
                                            is_bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR,  //
                                            FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, nullptr),
                             FcPatternDestroy);
  const auto wanted = owned(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
  const auto found = owned(FcFontList(config.get(), pattern.get(), wanted.get()), FcFontSetDestroy);

  FcChar8* path = nullptr;
  int index = 0;
  if (!found || found->nfont == 0 ||
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
    throw std::runtime_error(fmt::format("the typeface {} is not installed", family));
  }
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
  // The path points into `found`, so it is copied into the result before that is released.
  return {reinterpret_cast<const char*>(path), index};
}

}  // namespace

Face::Face(const std::string& family, bool is_bold) {
  const FontFile file = find_installed(family, is_bold);

  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) library_.reset(library, FT_Done_FreeType);
  FT_Face outlines = nullptr;
  if (!library_ || FT_New_Face(library, file.path.c_str(), file.index, &outlines) != 0) {
    throw std::runtime_error(fmt::format("cannot read the typeface {}", file.path));
  }
  // Declared after library_, so on destruction it is released first, as FreeType needs: closing
  // the library frees its faces too.
  outlines_.reset(outlines, FT_Done_Face);

  // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so these two
  // handles can go at the end of the constructor.
  const auto blob = owned(hb_blob_create_from_file(file.path.c_str()), hb_blob_destroy);
  const auto tables = owned(hb_face_create(blob.get(), file.index), hb_face_destroy);
  shaper_.reset(hb_font_create(tables.get()), hb_font_destroy);
}

bool Face::has(char32_t character) const {
  return FT_Get_Char_Index(outlines_.get(), character) != 0;
}

std::vector<Glyph> Face::shape(std::u32string_view text, int first, int count) {
  const auto buffer = owned(hb_buffer_create(), hb_buffer_destroy);
  // The whole text goes in with the range to shape, so letters at its edges are shaped with regard
  // to their neighbours, and clusters count from the start of `text`, not from `first`.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), first, count);
  // The face already has the regional forms; left open, the machine's locale would override them.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(shaper_.get(), buffer.get(), kFeatures.data(), kFeatures.size());

  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // The font keeps its default scale of one unit per design unit, so dividing by this gives ems.
  const float em = outlines_->units_per_EM;
  std::vector<Glyph> glyphs(hb_buffer_get_length(buffer.get()));
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    hb_glyph_extents_t ink{};
    hb_font_get_glyph_extents(shaper_.get(), infos[i].codepoint, &ink);
    // HarfBuzz gives a negative height, measured down from the top, so bearing plus height is the
    // lower edge.
    glyphs[i] = {.face = this,
                 .id = infos[i].codepoint,
                 .character = static_cast<int>(infos[i].cluster),
                 .advance = static_cast<float>(places[i].x_advance) / em,
                 .offset = vec2(places[i].x_offset, places[i].y_offset) / em,
                 .ink = {vec2(ink.x_bearing, ink.y_bearing + ink.height) / em,
                         vec2(ink.x_bearing + ink.width, ink.y_bearing) / em}};
  }
  return glyphs;
}

GlyphBitmap Face::rasterise(std::uint32_t glyph, float pixels_per_em, float shift) {
  // FreeType counts in 64ths of a pixel, so a shift of a third is 21. The transform stays on the
  // face and must be set on every call, zero shift included.
  FT_Vector delta{std::lround(shift * kFixedPointOne), 0};
  FT_Set_Transform(outlines_.get(), nullptr, &delta);
  if (FT_Set_Char_Size(outlines_.get(), 0, std::lround(pixels_per_em * kFixedPointOne), 0, 0) !=
          0 ||
      FT_Load_Glyph(outlines_.get(), glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
    // A glyph that cannot be rendered comes out as an empty bitmap, not as an error.
    return {};
  }

  const FT_GlyphSlotRec& slot = *outlines_->glyph;
  GlyphBitmap bitmap{{slot.bitmap.width, slot.bitmap.rows}, {slot.bitmap_left, slot.bitmap_top}};
  for (std::ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
    const std::uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
    std::transform(row, row + bitmap.size.x, std::back_inserter(bitmap.coverage), strengthened);
  }
  return bitmap;
}

}  // namespace engine
