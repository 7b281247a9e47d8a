// Turns a draw list into pixels.
//
// Blurs, soft masks and models are drawn aside first, so that the screen itself is drawn in one go.
// Each is kept for as long as what goes into it stays the same, and is freed when it is not shown.
// So are the screen's first runs, while they stay the same: a frame in which nothing moves is then
// one copy, and one in which a little moves draws only what lies over the first thing that did.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/gl/model_pass.h"
#include "engine/graphics/gl/program_cache.h"
#include "engine/graphics/gl/textures.h"

namespace engine::gl {

class Compositor {
 public:
  Compositor(const DrawList& list, Textures& textures, const ProgramCache& cache)
      : list_(list), textures_(textures), cache_(cache), models_(textures, cache) {}

  /// Without a graphics card, smooth outlines cost several frames' time. In `haste`, models then
  /// get them only once they rest.
  enum class Pace { haste, leisure };

  void draw(GLuint framebuffer, Pace pace);

  // Of the last frame.
  int draw_calls() const { return draw_calls_; }
  float screens_filled() const { return screens_filled_; }

 private:
  /// Where the screen's pixels land in the framebuffer that is bound.
  struct Mapping {
    vec2 scale{1};
    vec2 origin{0};
  };

  /// Colour and depth with `count` samples to a pixel: 0 for a plain one, more for smooth outlines.
  /// Those of smooth outlines cover a strip of the models at a time.
  struct Samples {
    Samples(glm::ivec2 size, int samples);

    int count;
    glm::ivec2 size;
    Renderbuffer color;
    Renderbuffer depth;
    Framebuffer framebuffer;
    /// With samples: a strip of plain pixels, because samples cannot be blitted to another place.
    std::optional<Target> resolved;
  };

  struct Aside {
    std::optional<Target> target;
    std::optional<Target> scratch;   ///< Of a blur.
    std::optional<Samples> samples;  ///< Of models.
    std::optional<std::size_t> fingerprint;
    std::uint64_t drawing = 0;  ///< Which drawing of the compositor's its pixels come from.
    vec4 window{0, 0, 1, 1};
    bool is_shown = false;
    bool is_rough = false;
    int frames_unchanged = 0;  ///< Of models while they are rough; of a blur since it was drawn.

    /// Notes that it is shown with this content; false if it already holds that.
    bool needs(std::size_t content);
    void resize(glm::ivec2 size);
  };

  /// The screen as its first runs left it.
  struct Still {
    std::optional<Target> target;
    std::size_t runs = 0;
    std::size_t fingerprint = 0;  ///< Of those runs.
    int frames_longer = 0;        ///< That more of the runs have stayed the same than it holds.
  };

  /// How many of these runs the still holds, drawn into it first if need be.
  std::size_t keep_still(std::span<const Run> runs);
  /// Those of the draw list, with what each run takes from the asides.
  std::vector<std::size_t> fingerprints(std::span<const Run> runs, bool follows_blurs = true) const;
  void show_still(GLuint framebuffer);

  void prepare(std::span<const Run> runs);
  void prepare_mask(int view);
  void prepare_models(int view);
  void prepare_blur(const Run& run);
  void spread(Target& from, const Target& to, vec2 direction);

  void begin(GLuint framebuffer, const Mapping& mapping, Color background);
  void draw(std::span<const Run> runs, const Mapping& mapping);
  void use_paint_of(const Run& run);
  const Program& program_for(const Run& run);

  const DrawList& list_;
  Textures& textures_;
  const ProgramCache& cache_;
  ModelPass models_;
  std::map<std::tuple<Fill, Paint::Effect, Paint::Mask>, Program> programs_;
  std::optional<Program> blur_program_;

  std::map<int, Aside> masks_;        ///< By view.
  std::map<int, Aside> model_views_;  ///< By view.
  std::map<int, Aside> blurs_;        ///< By how many blurs come before.
  /// The targets of the models that were shown last. Made anew, they cost the frame in which an
  /// item opens as much as drawing it.
  Aside spare_models_;
  std::uint64_t drawings_ = 0;  ///< Of asides, so far.
  Still still_;
  std::vector<std::size_t> last_fingerprints_;  ///< Of the last frame's runs, as they change.

  bool is_hasty_ = false;
  int draw_calls_ = 0;
  float screens_filled_ = 0;
};

}  // namespace engine::gl
