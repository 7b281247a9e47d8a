/*
 * Shared steps for the puzzles: a press with sound and clip, a glow that rises, and a place in a
 * code read from an object's name.
 */
#include "puzzles/item_models/item_puzzle.h"

#include "engine/animation/clip_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "foundation/event_sound.h"
#include "foundation/motion.h"

namespace game {

Routine ItemPuzzle_Data::Push_Button(SFX_Sound_id sound) {
  play(sound);
  if (anim) co_await anim->play_through();
}

Routine ItemPuzzle_Data::Change_EmissionColor(Ref<MeshRenderer> mesh, Color color, float time) {
  // Captured by value, because the ramp still runs after this function has returned and its
  // parameters are gone.
  return ramp(time, [mesh, color](float share) { mesh->material.emission = color * share; });
}

void ItemPuzzle_Data::play(SFX_Sound_id sound) {
  EventSound::instance->Sfx_Effect_Sound_Play(sound);
}

void ItemPuzzle_Data::expect_clip(Problems& problems) const {
  if (!anim) problems.add(where(), object().name + " needs a clip in anim");
}

// Looks at the first character alone: "2_dice" and "25" both give 2, "cancel" and an empty name
// give -1.
int place_in_code(const Object& object) {
  const std::string& name = object.name;
  return !name.empty() && name[0] >= '0' && name[0] <= '9' ? name[0] - '0' : -1;
}

void ItemPuzzle_Data::describe(Fields& fields) { FIELD(anim); }

REGISTER_COMPONENT(ItemPuzzle_Data);

}  // namespace game
