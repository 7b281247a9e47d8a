// The event actions that change what is in the room, and the fades that they use.

#include "engine/animation/clip_player.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "foundation/event_sound.h"
#include "foundation/motion.h"
#include "play/events/set_event.h"
#include "play/hud/play_ui.h"
#include "play/inventory/inventory.h"
#include "play/rooms/room_state.h"
#include "puzzles/puzzle_manager.h"

namespace game {
namespace {

constexpr float kRoomFadeTime = 0.5F;
constexpr float kRoomDarkTime = 0.2F;
constexpr float kSolvedTime = 0.5F;
// The reach is on x alone, so an object shakes sideways, while ShakeScreen uses its amount on both
// axes.
constexpr vec2 kObjectShakeReach{5, 0};

/// A clue that has served its purpose is left at the door of a room.
struct LeftBehind {
  ROOMTYPE room;
  int item;
};
// A room may appear more than once: entering the Entrance can remove both 5 and 6.
constexpr LeftBehind kLeftBehind[]{{ROOMTYPE::Warehouse, 56},
                                   {ROOMTYPE::Livingroom_2, 21},
                                   {ROOMTYPE::Entrance, 5},
                                   {ROOMTYPE::Entrance, 6}};

/// It goes by the objects' own flags: a look that once faded out must get its opacity back even
/// when it returns in a room that is not being shown.
Ref<SpriteRenderer> first_sprite(const Object& object) {
  // An inactive object ends the search for its whole branch. Otherwise its own sprite wins, and
  // after that the first one found among its children, depth first.
  if (!object.is_active()) return nullptr;
  Ref<SpriteRenderer> sprite = object.get<SpriteRenderer>();
  for (const auto& child : object.children()) {
    if (!sprite) sprite = first_sprite(*child);
  }
  return sprite;
}

}  // namespace

Routine SetEvent::StateChage(ObjectList shown, ObjectList hidden, float fadeTime, Sound sound) {
  // The lists are this action's own copies, so dropping empty references here leaves the step's
  // arrays as they were.
  std::erase(shown, Ref<Object>());
  std::erase(hidden, Ref<Object>());

  EventSound::instance->Sfx_Effect_Sound_Play(sound);
  // Everything is shown before any sprite is looked up, because first_sprite passes over inactive
  // objects.
  for (const auto& object : shown) object->show();
  for (const auto& object : shown) {
    // The fades are started but not awaited, so all of them run side by side. This one starts even
    // with a fadeTime of 0, unlike the hiding fade below, since a returning look may still be
    // transparent.
    if (const auto sprite = first_sprite(*object)) start(SpriteApear(sprite, fadeTime));
  }
  for (const auto& object : hidden) {
    const auto sprite = first_sprite(*object);
    if (sprite && fadeTime > 0) start(SpriteHide(sprite, fadeTime));
  }
  // One wait covers all the fades, which share this length. Hiding comes last so that the fade is
  // seen, and an object named in both lists ends up hidden.
  co_await seconds(fadeTime);
  for (const auto& object : hidden) object->hide();
}

Routine SetEvent::ShakeObject(Ref<Object> target, float time, Sound sound) {
  EventSound::instance->Sfx_Effect_Sound_Play(sound);
  co_await shake(target, time, kObjectShakeReach);
}

Routine SetEvent::ShakeScreen(float time, float amount, Sound sound) {
  EventSound::instance->Sfx_Effect_Sound_Play(sound);
  const vec2 reach(amount);
  co_await shake(backgroundObj, time, reach);
}

Routine SetEvent::PlayParticle(Ref<ParticleSystem> particle) {
  // A step without particles is allowed and only costs a frame.
  if (particle) {
    particle->object().show();
    particle->play();
  }
  co_await next_frame();
}

Routine SetEvent::AnimationObject(Ref<ClipPlayer> animation, Sound sound) {
  EventSound::instance->Sfx_Effect_Sound_Play(sound);
  animation->play();
  co_await animation->finish();
}

Routine SetEvent::MoveRoom(ROOMTYPE room) {
  if (const Ref<Object> root = RoomState::instance->root_of(room))
    service<Renderer>().foresee(*root);
  // Darkening for 0.5 and holding for 0.2 puts the swap 0.7 seconds in. Items are removed and the
  // room is changed while the screen is covered.
  co_await start(FadeOut(kRoomFadeTime, kRoomDarkTime));
  Inventory_Manager& inventory = *Inventory_Manager::instance;
  for (const auto [door, item] : kLeftBehind) {
    if (door == room && inventory.check_iteminfo(item)) inventory.DeleteItem(item);
  }
  RoomState::instance->ActiveRoom(room);
  co_await start(FadeIn(kRoomFadeTime));
  PlayUI::instance->Show_RoomName(room);
}

Routine SetEvent::ZoomObjectClose() {
  PlayUI::instance->Hide_ZoomObject();
  co_await next_frame();
}

Routine SetEvent::PuzzleStart(PUZZLE puzzle, bool fadeIn, bool fadeOut) {
  // The wait that follows ends as soon as isPuzzleClear is true, so it counts on the flag being
  // false once the puzzle has started.
  Manager_Puzzle::instance->StartPuzzle(puzzle, fadeIn, fadeOut);
  while (!Manager_Puzzle::instance->isPuzzleClear) co_await next_frame();
  co_await seconds(kSolvedTime);
}

Routine SetEvent::GetItem(int itemId) {
  co_await start(Inventory_Manager::instance->AddItem(itemId, true));
}

Routine SetEvent::UseItem(int itemId) {
  co_await start(Inventory_Manager::instance->UseItem(itemId));
}

Routine SetEvent::FadeOut(float fadeTime, float holdTime) {
  // Touches are blocked before the fade begins, so none reaches the room while it darkens.
  fadeScreenImage->takes_touches = true;
  // The fade runs from 0, so on a screen that is already black it would first uncover the room; in
  // that case only the hold remains.
  if (fadeScreenImage->color.a < 1) co_await fade_alpha(fadeScreenImage, 0, 1, fadeTime);
  co_await seconds(holdTime);
}

Routine SetEvent::FadeIn(float fadeTime) {
  // A screen that is already clear skips the fade, which would start from black, but touches are
  // still released below.
  if (fadeScreenImage->color.a > 0) co_await fade_alpha(fadeScreenImage, 1, 0, fadeTime);
  fadeScreenImage->takes_touches = false;
}

Routine SetEvent::SpriteApear(Ref<SpriteRenderer> sprite, float fadeTime) {
  // The routine is handed back without being awaited; StateChage decides when to start it.
  return fade_alpha(sprite, 0, 1, fadeTime);
}

Routine SetEvent::SpriteHide(Ref<SpriteRenderer> sprite, float fadeTime) {
  return fade_alpha(sprite, 1, 0, fadeTime);
}

void SetEvent::describe(Fields& fields) {
  REQUIRED(fadeScreenImage);
  FIELD(fadeFuzzleImage);
  REQUIRED(backgroundObj);
}

REGISTER_COMPONENT(SetEvent);

}  // namespace game
