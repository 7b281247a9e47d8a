/*
 * Turns a press on the screen into a call of Play_Puzzle with the key that was hit, and remembers
 * how to undo a key's animation. Opening the screen runs Initialize; while it is open, presses are
 * dropped as long as the shared isWait is set or the board refuses them; closing it puts the
 * pressed keys back. The rest serves the boards themselves, with sounds, the report of success,
 * checks of their keys and digit parsing.
 */
#include "puzzles/boards/board.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/fields.h"
#include "engine/scene/input.h"
#include "engine/scene/problems.h"
#include "engine/scene/stage.h"
#include "play/item_view/item_parts.h"
#include "puzzles/puzzle_manager.h"

namespace game {
namespace {

constexpr std::string_view kKeyLayer = "Puzzle";
constexpr float kRayLength = 5;

}  // namespace

void Puzzle_Data::on_enable() {
  layermask = layer_mask(kKeyLayer);
  Initialize();
}

void Puzzle_Data::on_disable() {
  for (const PressedKey& pressed : pressed_) pressed.put_at_rest();
  pressed_.clear();
}

void Puzzle_Data::on_update() {
  const Input& input = service<Input>();
  if (Manager_Puzzle::instance->isWait || !input.was_pressed() || !takes_presses()) return;
  mousePosition = myCamera->screen_to_world(input.position());
  const auto hit = cast_ray_2d(mousePosition, object().forward(), kRayLength, layermask);
  if (hit) Play_Puzzle(&hit->object());
}

void Puzzle_Data::set_busy(bool is_busy) { Manager_Puzzle::instance->isWait = is_busy; }

void Puzzle_Data::play(SFX_Sound_id sound) { EventSound::instance->Sfx_Effect_Sound_Play(sound); }

void Puzzle_Data::play_solved_sound() {
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_puzzleClear);
}

void Puzzle_Data::report_success() {
  log_info("비밀번호 퍼즐 완료");
  Clear = true;
  Manager_Puzzle::instance->SuccessPuzzle();
}

// A key's rest is recorded at its first press after the screen opens, and kept until the screen
// closes. Recording it again at a later press could catch the key halfway through a fade and make
// that its rest, so a repeated press restores the stored one and swaps only the routine.
void Puzzle_Data::start_feedback(Ref<Object> key, Routine feedback) {
  const auto earlier = std::ranges::find(pressed_, key, &PressedKey::key);
  if (earlier != pressed_.end()) {
    earlier->put_at_rest();
    earlier->feedback = feedback;
  } else {
    const auto picture = key->get<SpriteRenderer>();
    pressed_.push_back(
        {key, key->position, key->scale, picture ? picture->color : kWhite, feedback});
  }
  start(feedback);
}

void Puzzle_Data::PressedKey::put_at_rest() const {
  // Stopped first, so that the routine cannot change the key again once its rest is restored.
  feedback.stop();
  if (!key) return;
  key->position = position;
  key->scale = scale;
  if (const auto picture = key->get<SpriteRenderer>()) picture->color = color;
}

void Puzzle_Data::Play_Event(Ref<Object> key, const Ref<ParticleSystem>& particle_hand) const {
  const auto part = key->get<ItemEvent>();
  if (!part) return;
  particle_hand->object().set_world_position({vec2(mousePosition), 0});
  particle_hand->play();
  // Set before the event is handed over, so that a release made during DoEvent is not overwritten.
  set_busy(true);
  ItemEvent_manager::instance->DoEvent(part);
}

std::vector<Ref<Object>> Puzzle_Data::keys() const {
  std::vector<Ref<Object>> found;
  // The list has one entry for each collider, so a key with two on the layer appears twice.
  for (const auto& collider : object().find_all_below<Collider2D>(Among::All)) {
    if (collider->is_on(layer_mask(kKeyLayer))) found.emplace_back(&collider->object());
  }
  return found;
}

void Puzzle_Data::expect(Problems& problems, bool holds, std::string_view what) const {
  if (!holds) problems.add(where(), fmt::format("{}: {}", object().name, what));
}

void Puzzle_Data::expect_key(Problems& problems, std::string_view name) const {
  const auto has_name = [&](const Ref<Object>& key) { return key->name == name; };
  expect(problems, std::ranges::any_of(keys(), has_name), fmt::format("no key is named {}", name));
}

void Puzzle_Data::expect_keys(Problems& problems, std::string_view names) const {
  for (const char name : names) expect_key(problems, std::string(1, name));
}

void Puzzle_Data::describe(Fields& fields) {
  REQUIRED(myCamera);
  READOUT(Clear);
}

std::optional<std::size_t> digit_below(char digit, std::size_t limit) {
  // For a character that is no digit, find gives npos, the largest size_t, which is below no
  // limit. With a limit of 4, '2' gives 2, while '7' and 'x' give nothing.
  const std::size_t value = kDigits.find(digit);
  return value < limit ? std::optional(value) : std::nullopt;
}

std::optional<std::size_t> digit_below(std::string_view token, std::size_t limit) {
  // The length is tested first, because front() needs a character to read.
  return token.size() == 1 ? digit_below(token.front(), limit) : std::nullopt;
}

}  // namespace game
