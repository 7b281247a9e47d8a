/*
 * Collects labels and buttons in each animation step and paints them later from the stored list.
 * on_animate notes where a press began, empties the list and calls on_debug_ui, whose calls refill
 * it through add. Buttons are tested as they are added, so a click is answered within the same
 * step. Drawing changes nothing and can run for several cameras.
 */
#include "engine/ui/debug_panel.h"

#include <glm/ext/matrix_transform.hpp>

#include <limits>

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/text/draw_text.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr float kTextSize = 18;
constexpr float kMinTextSize = 10;
constexpr Color kLabelBackground{0, 0, 0, 0.5F};
constexpr Color kButtonBackground{0.2F, 0.2F, 0.2F, 0.9F};
constexpr Color kPressedBackground{0.45F, 0.45F, 0.45F, 0.9F};

}  // namespace

DebugPanel::DebugPanel() { order = std::numeric_limits<int>::max(); }

void DebugPanel::draw(Painter& painter) const {
  const Camera& camera = painter.camera();
  if (camera.projection != Camera::Projection::orthographic) return;
  // World units per screen pixel: a view 10 units high over 1000 pixels gives 0.01.
  const float pixel = camera.view_size().y / camera.pixel_rect().size().y;
  // Puts the origin at the screen's (0, 0) and scales by one pixel, so the items' pixel rectangles
  // can be drawn as they are.
  const mat4 to_world =
      glm::scale(glm::translate(mat4(1), camera.screen_to_world({0, 0})), vec3(pixel));
  painter.set_transform(to_world);
  for (const Item& item : items_) {
    painter.draw(Paint{}, Quad{.rect = item.rect, .color = item.background});
    draw_text(painter, to_world, item.text, {.characters = item.text.character_count});
  }
}

void DebugPanel::debug_label(vec2 place, vec2 size, std::string_view text) {
  // The reference from add is good only until the next add, which may move the vector's items, so
  // it is used at once.
  add(place, size, text, Align::top_left).background = kLabelBackground;
}

bool DebugPanel::debug_button(vec2 place, vec2 size, std::string_view text) {
  const Input& input = service<Input>();
  Item& item = add(place, size, text, Align::center);
  // Press and pointer must both be inside: a press that began elsewhere and slid onto the button
  // does not click it.
  const bool is_aimed_at = item.rect.contains(pressed_at_) && item.rect.contains(input.position());
  item.background = is_aimed_at && input.is_held() ? kPressedBackground : kButtonBackground;
  return is_aimed_at && input.was_released();
}

void DebugPanel::on_animate() {
  const Input& input = service<Input>();
  // Before on_debug_ui, so that the buttons of this step already see the new press.
  if (input.was_pressed()) pressed_at_ = input.position();
  items_.clear();
  on_debug_ui();
}

DebugPanel::Item& DebugPanel::add(vec2 place, vec2 size, std::string_view text, Align align) {
  // Turns a distance from the top into a height from the bottom: on a screen 1080 high, a place of
  // 10 and a height of 80 give a lower edge at 990 and an upper one at 1070.
  const vec2 corner(place.x, vec2(service<Screen>().size).y - place.y - size.y);
  const TextStyle style{
      .size = kTextSize, .min_size = kMinTextSize, .align = align, .box = {corner, corner + size}};
  return items_.emplace_back(
      Item{.rect = style.box, .text = lay_out_text(text, style, service<Fonts>())});
}

}  // namespace engine
