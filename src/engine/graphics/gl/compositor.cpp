#include "engine/graphics/gl/compositor.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/graphics/gl/shaders.h"

namespace engine::gl {
namespace {

/// The same on every screen, so that the blur is as soft on all of them.
constexpr float kBlurHeight = 216;
constexpr float kMaskScale = 0.5F;
constexpr int kSamples = 4;
/// Smooth outlines are drawn in strips of no more pixels than this, so that their samples, which
/// take 32 bytes a pixel, never hold much memory.
constexpr int kStripPixels = 256 * 1024;
/// Models that move are drawn in haste with no more pixels than this.
constexpr float kRoughPixels = 160'000;
/// A hand that turns a model halts for a frame or two all the time, which is no rest.
constexpr int kFramesToRest = 10;
/// The target of the models grows in steps of this many pixels, so seldom while one turns.
constexpr int kGrowth = 128;
/// What moves behind a blur is shown at a quarter of the frames.
constexpr int kFramesBetweenMovingBlurs = 4;
/// Copying the still costs about as much as drawing one screen without blending. Runs that fill
/// less than this many screens are drawn anew.
constexpr float kScreensWorthKeeping = 1.25F;

bool is_software() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::string_view(name).starts_with("llvmpipe");
}

bool is_masked(const Run& run) {
  return run.paint.mask == Paint::Mask::inside || run.paint.mask == Paint::Mask::outside;
}

glm::ivec2 scaled(vec2 size, float scale) { return glm::max(glm::round(size * scale), 1.0F); }

int blurs_before(const DrawList& list, const Run& run) {
  return static_cast<int>(
      std::ranges::count(std::span(list.runs).first(list.index_of(run)), Fill::blur, &Run::fill));
}

/// The colour of a run that only tints the whole of the blur below it, which the blur can then lay
/// on as it is drawn: one pass over the screen fewer.
std::optional<vec4> tint_over(const DrawList& list, const Run& blur, const Run& next) {
  const Paint& paint = next.paint;
  if (blur.fill != Fill::blur || next.fill != Fill::plain || paint.effect != Paint::Effect::none ||
      paint.mask != Paint::Mask::none || paint.is_additive || next.vertex_count != 6 ||
      next.bounds.min != blur.bounds.min || next.bounds.max != blur.bounds.max ||
      next.scissor.min != blur.scissor.min || next.scissor.max != blur.scissor.max) {
    return std::nullopt;
  }
  const std::span<const Vertex> quad(&list.vertices[next.first_vertex], 6);
  const Vertex& first = quad.front();
  for (const Vertex& corner : quad) {
    const bool is_on_an_edge =
        (corner.position.x == first.position.x || corner.position.x == quad[1].position.x) &&
        (corner.position.y == first.position.y || corner.position.y == quad[2].position.y);
    if (corner.color != first.color || corner.position.w != 1 || !is_on_an_edge) {
      return std::nullopt;
    }
  }
  return first.color;
}

}  // namespace

Compositor::Samples::Samples(glm::ivec2 size, int samples) : count(samples), size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (count > 0) resolved.emplace(size);
}

bool Compositor::Aside::needs(std::size_t content) {
  is_shown = true;
  return std::exchange(fingerprint, content) != content;
}

void Compositor::Aside::resize(glm::ivec2 size) {
  if (target && target->texture.size() == size) return;
  scratch.reset();
  samples.reset();
  target.emplace(size);
}

void Compositor::draw(GLuint framebuffer, Pace pace) {
  is_hasty_ = pace == Pace::haste && is_software();
  draw_calls_ = 0;
  screens_filled_ = 0;
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);

  // Letters new in this frame are copied into their sheet before anything draws from it: changed
  // while draws that read it wait to be rasterised, it makes the driver finish those first.
  for (const Run& run : list_.runs) {
    if (run.paint.glyphs) textures_.of(run.paint.glyphs);
  }
  const std::vector<Run> runs = list_.visible_runs(list_.runs.size());
  prepare(runs);
  const std::size_t kept = keep_still(runs);
  begin(framebuffer, {}, kBlack);
  if (kept > 0) show_still(framebuffer);
  draw(std::span(runs).subspan(kept), {});

  for (auto& [view, aside] : model_views_) {
    if (!aside.is_shown && aside.target) spare_models_ = std::move(aside);
  }
  for (auto* asides : {&masks_, &model_views_, &blurs_}) {
    std::erase_if(*asides, [](const auto& aside) { return !aside.second.is_shown; });
    for (auto& [key, aside] : *asides) aside.is_shown = false;
  }
}

// The still is made anew when what it holds has changed, and also when more has stayed the same for
// a while, but never of what changed in the frame before: that may well change again. A blur that
// is drawn again in haste stays as it is for a few frames, so it does not count as a change there.
std::size_t Compositor::keep_still(std::span<const Run> runs) {
  const std::vector<std::size_t> prints = fingerprints(runs);
  const std::vector<std::size_t> steady = is_hasty_ ? fingerprints(runs, false) : prints;
  const std::vector<std::size_t> before = std::exchange(last_fingerprints_, steady);
  const auto unchanged =
      static_cast<std::size_t>(std::ranges::mismatch(steady, before).in1 - steady.begin());
  Still& still = still_;
  const bool holds =
      still.runs > 0 && still.runs <= prints.size() && prints[still.runs - 1] == still.fingerprint;
  if (holds && unchanged <= still.runs) {
    still.frames_longer = 0;
    return still.runs;
  }
  if (holds && ++still.frames_longer < kFramesToRest) return still.runs;

  const std::span<const Run> kept = runs.first(unchanged);
  float screens = 0;
  for (const Run& run : kept) screens += run.filled / area({{0, 0}, list_.screen});
  if (screens < kScreensWorthKeeping) {
    still = {};
    return 0;
  }
  if (!still.target || vec2(still.target->texture.size()) != list_.screen) {
    still.target.emplace(list_.screen);
  }
  begin(still.target->framebuffer, {}, kBlack);
  draw(kept, {});
  still.runs = kept.size();
  still.fingerprint = prints[kept.size() - 1];
  still.frames_longer = 0;
  return still.runs;
}

// What a blur shows is told by its drawing, which may be a few frames behind what lies behind it.
std::vector<std::size_t> Compositor::fingerprints(std::span<const Run> runs,
                                                  bool follows_blurs) const {
  std::vector<std::size_t> prints = list_.fingerprints(runs, {.what_blurs_show = true});
  std::size_t drawings = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Run& run = runs[i];
    if (run.fill == Fill::models) drawings = drawings * 31 + model_views_.at(run.view).drawing;
    if (run.fill == Fill::blur && follows_blurs)
      drawings = drawings * 31 + blurs_.at(blurs_before(list_, run)).drawing;
    if (is_masked(run)) drawings = drawings * 31 + masks_.at(run.view).drawing;
    prints[i] = prints[i] * 1'000'003 + drawings;
  }
  return prints;
}

void Compositor::show_still(GLuint framebuffer) {
  const glm::ivec2 size = still_.target->texture.size();
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.target->framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  ++draw_calls_;
  screens_filled_ += 1;
}

void Compositor::prepare(std::span<const Run> runs) {
  for (const Run& run : runs) {
    if (run.paint.sprite) textures_.announce(run.paint.sprite);
  }
  for (const Run& run : runs) {
    if (is_masked(run)) prepare_mask(run.view);
    if (run.fill == Fill::models) prepare_models(run.view);
    if (run.fill == Fill::blur) prepare_blur(run);
  }
}

void Compositor::prepare_mask(int view) {
  const std::vector<Run>& shapes = list_.views[view].mask_shapes;
  Aside& mask = masks_[view];
  if (!mask.needs(list_.fingerprint(shapes))) return;

  prepare(shapes);
  mask.drawing = ++drawings_;
  mask.resize(scaled(list_.screen, kMaskScale));
  const Mapping mapping{.scale = vec2(mask.target->texture.size()) / list_.screen};
  begin(mask.target->framebuffer, mapping, Color(0));
  draw(shapes, mapping);
}

void Compositor::prepare_models(int view_index) {
  const View& view = list_.views[view_index];
  Aside& aside = model_views_[view_index];
  const bool has_changed = aside.needs(list_.fingerprint_of_models(view));
  if (has_changed) aside.frames_unchanged = 0;
  if (!has_changed && (!aside.is_rough || (is_hasty_ && ++aside.frames_unchanged < kFramesToRest)))
    return;
  aside.is_rough = has_changed && is_hasty_;
  aside.drawing = ++drawings_;

  prepare(view.runs_in_depth);
  if (!aside.target && spare_models_.target) {
    aside.target = std::move(spare_models_.target);
    aside.samples = std::move(spare_models_.samples);
    spare_models_ = {};
  }
  const glm::ivec2 held = aside.target ? aside.target->texture.size() : glm::ivec2(0);
  const glm::ivec2 wanted = (glm::ivec2(view.bounds.size()) + kGrowth) / kGrowth * kGrowth;
  const glm::ivec2 size = glm::max(held, wanted);
  const int samples = aside.is_rough ? 0 : kSamples;
  aside.resize(size);

  const float scale = aside.is_rough ? std::sqrt(clamp01(kRoughPixels / area(view.bounds))) : 1;
  const vec2 screen = scaled(list_.screen, scale);
  const Mapping mapping{screen / list_.screen, glm::floor(view.bounds.min * scale)};
  aside.window = {mapping.origin / screen, screen / vec2(size)};
  const glm::ivec2 used = glm::ceil(view.bounds.max * mapping.scale) - mapping.origin + 1.0F;

  // Rough drawing needs room for no more than the pixels that it draws, in one go.
  const bool is_smooth = samples > 0;
  const glm::ivec2 wanted_strip = is_smooth
                                      ? glm::ivec2(size.x, std::max(1, kStripPixels / size.x))
                                      : glm::min(size, (used + kGrowth - 1) / kGrowth * kGrowth);
  const bool fits = aside.samples && aside.samples->count == samples &&
                    (is_smooth ? aside.samples->size == wanted_strip
                               : glm::all(glm::greaterThanEqual(aside.samples->size, used)));
  if (!fits) aside.samples.emplace(wanted_strip, samples);
  const glm::ivec2 strip = aside.samples->size;
  for (int low = 0; low < used.y; low += strip.y) {
    const int rows = std::min(strip.y, used.y - low);
    const Mapping part{mapping.scale, mapping.origin + vec2(0, low)};
    begin(aside.samples->framebuffer, part, Color(0));
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, used.x, rows);
    draw_calls_ += models_.draw(view);
    draw(view.runs_in_depth, part);
    glDisable(GL_DEPTH_TEST);

    if (const std::optional<Target>& resolved = aside.samples->resolved) {
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved->framebuffer);
      glBlitFramebuffer(0, 0, used.x, rows, 0, 0, used.x, rows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved->framebuffer);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, aside.target->framebuffer);
    glBlitFramebuffer(0, 0, used.x, rows, 0, low, used.x, low + rows, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  if (is_hasty_ && !aside.is_rough) aside.samples.reset();  // They are done with.
}

// What lies behind the blur is drawn straight into the small target; where the blur is opaque, it
// is never drawn at full size at all.
//
// In haste, what keeps moving behind a blur, as the wheels of a clock do, is drawn again only every
// few frames: softened and shaded, it moves as smoothly to the eye, and in between the still holds
// the blur. What changes after a rest is drawn at once.
void Compositor::prepare_blur(const Run& run) {
  const std::vector<Run> behind = list_.visible_runs(list_.index_of(run));
  Aside& blur = blurs_[blurs_before(list_, run)];
  const std::size_t content = list_.fingerprint_behind_blur(behind);
  blur.is_shown = true;
  ++blur.frames_unchanged;
  if (blur.fingerprint == content ||
      (is_hasty_ && blur.target && blur.frames_unchanged < kFramesBetweenMovingBlurs)) {
    return;
  }
  blur.fingerprint = content;
  blur.frames_unchanged = 0;

  prepare(behind);
  blur.drawing = ++drawings_;
  const glm::ivec2 size = scaled(list_.screen, kBlurHeight / list_.screen.y);
  blur.resize(size);
  if (!blur.scratch) blur.scratch.emplace(size);
  const Mapping mapping{.scale = vec2(size) / list_.screen};
  begin(blur.target->framebuffer, mapping, kBlack);
  draw(behind, mapping);
  spread(*blur.target, *blur.scratch, {1, 0});
  spread(*blur.scratch, *blur.target, {0, 1});
}

void Compositor::spread(Target& from, const Target& to, vec2 direction) {
  if (!blur_program_) blur_program_.emplace("", kBlurVertexShader, kBlurFragmentShader, &cache_);
  blur_program_->use();
  blur_program_->set("texel", direction / vec2(from.texture.size()));
  from.texture.bind({});
  glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
  glDisable(GL_BLEND);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++draw_calls_;
}

void Compositor::begin(GLuint framebuffer, const Mapping& mapping, Color background) {
  const glm::ivec2 corner = -mapping.origin;
  const glm::ivec2 size = glm::round(list_.screen * mapping.scale);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(corner.x, corner.y, size.x, size.y);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Compositor::draw(std::span<const Run> runs, const Mapping& mapping) {
  glEnable(GL_SCISSOR_TEST);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Run& run = runs[i];
    if (area(run.bounds) == 0) continue;
    use_paint_of(run);
    if (run.fill == Fill::blur) {
      const std::optional<vec4> tint =
          i + 1 < runs.size() ? tint_over(list_, run, runs[i + 1]) : std::nullopt;
      program_for(run).set("over", tint.value_or(vec4(0)));
      if (tint) ++i;
    }
    set_enabled(GL_BLEND, !run.is_opaque);
    const glm::ivec2 low = glm::floor(run.scissor.min * mapping.scale - mapping.origin);
    const glm::ivec2 high = glm::ceil(run.scissor.max * mapping.scale - mapping.origin);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);

    const Vertex* vertices = &list_.vertices[run.first_vertex];
    feed(0, vertices, &Vertex::position);
    feed(1, vertices, &Vertex::uv);
    feed(2, vertices, &Vertex::color);
    glDrawArrays(GL_TRIANGLES, 0, run.vertex_count);

    ++draw_calls_;
    const vec2 share = run.bounds.size() * mapping.scale / list_.screen;
    screens_filled_ += share.x * share.y;
  }
  glDisable(GL_SCISSOR_TEST);
}

void Compositor::use_paint_of(const Run& run) {
  const Program& program = program_for(run);
  program.use();
  program.set("amount", run.paint.amount);

  if (run.fill == Fill::blur || run.fill == Fill::models) {
    Aside& aside =
        run.fill == Fill::blur ? blurs_.at(blurs_before(list_, run)) : model_views_.at(run.view);
    aside.target->texture.bind({});
    program.set("window", aside.window);
  } else if (run.fill == Fill::glyphs) {
    textures_.of(run.paint.glyphs).bind({});
  } else if (run.paint.sprite) {
    textures_.of(run.paint.sprite).bind({.is_shrunk = run.is_shrunk});
  }
  if (is_masked(run)) {
    masks_.at(run.view).target->texture.bind({}, 1);
    program.set("mask", 1);
  }
}

const Program& Compositor::program_for(const Run& run) {
  const std::tuple key(run.fill, run.paint.effect,
                       is_masked(run) ? run.paint.mask : Paint::Mask::none);
  if (const auto known = programs_.find(key); known != programs_.end()) return known->second;
  const std::string switches =
      fmt::format("#define FILL_{}\n#define EFFECT_{}\n#define MASK_{}\n", enum_name(run.fill),
                  enum_name(run.paint.effect), enum_name(run.paint.mask));
  return programs_.try_emplace(key, switches, kFlatVertexShader, kFlatFragmentShader, &cache_)
      .first->second;
}

}  // namespace engine::gl
