/*
 * Asks the drawables of each camera to note themselves in the list, camera by camera from the
 * lowest depth up. record() opens a view, sends the drawables on the camera's layers through one
 * Painter, then adds the models and what lies over the whole view.
 */
#include "engine/graphics/recording.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/painter.h"
#include "engine/scene/faults.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

void record(const Camera& camera, DrawList& list) {
  list.begin_view(overlap(camera.pixel_rect(), {{0, 0}, list.screen}), camera.clear_color);

  std::vector<const Drawable*> drawables;
  for (const Drawable* drawable : service<Roster<Drawable>>().members()) {
    if (camera.layers.has(drawable->object().layer)) drawables.push_back(drawable);
  }
  // Stable, so drawables of equal order keep their places from the roster.
  std::ranges::stable_sort(drawables, {}, &Drawable::order);

  Painter painter(camera, list);
  for (const Drawable* drawable : drawables) {
    painter.set_transform(drawable->object().world_matrix());
    // The painter is shared, so a clip left by the drawable before must be lifted.
    painter.set_clip({});
    try {
      drawable->draw(painter);
    } catch (...) {
      // What it noted before failing stays, and the others are still drawn.
      log_current_fault(drawable);
    }
  }

  list.show_models();
  if (camera.look == Camera::Look::cutscene) list.fill(Fill::vignette, kWhite);
  if (const auto& [mask, amount] = camera.masked_fade; amount > 0) {
    Run& fade = mask ? list.fill(Fill::masked_fade, kBlack)
                     : list.fill(Fill::plain, {0, 0, 0, clamp01(amount)});
    // With a mask the amount travels in the paint; without one it is also the alpha of the black.
    fade.paint = {.sprite = mask, .amount = clamp01(amount)};
  }
}

}  // namespace

void record_stage(DrawList& list) {
  list.clear(service<Screen>().size);
  std::vector<Camera*> cameras = service<Roster<Camera>>().members();
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  for (const Camera* camera : cameras) record(*camera, list);
}

}  // namespace engine
