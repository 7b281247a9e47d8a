/*
 * Remembers the chosen animation by name and leaves the playing to the ClipPlayer on the same
 * object, which check() requires.
 */
#include "engine/animation/rig.h"

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"

namespace engine {

void Rig::play(std::string_view name) {
  ClipPlayer& player = *object().get<ClipPlayer>();
  if (!player.has_clip(name)) return log_error("{} has no animation '{}'", label(), name);
  // Stored even if the player ignores play() because the object is off; on_enable() then plays it.
  animation_ = name;
  player.play(name);
}

void Rig::describe(Fields& fields) { fields.add("animation", animation_, Field::Use::Readout); }

void Rig::check(Problems& problems) const {
  if (!object().get<ClipPlayer>()) problems.add(where(), "a Rig needs a ClipPlayer on its object");
}

// Wins over the player's autoplay in either order: play() replaces a default clip already started,
// and autoplay leaves a running clip alone.
void Rig::on_enable() { object().get<ClipPlayer>()->play(animation_); }

REGISTER_COMPONENT(Rig);

}  // namespace engine
