#include "puzzles/item_models/item_puzzle.h"

#include "engine/animation/clip_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "foundation/event_sound.h"
#include "foundation/motion.h"

namespace game {

Routine ItemPuzzle_Data::Push_Button(SFX_Sound_id sound) {
  anim->play();
  EventSound::instance->Sfx_Effect_Sound_Play(sound);
  co_await anim->finish();
}

Routine ItemPuzzle_Data::Change_EmissionColor(Ref<MeshRenderer> mesh, Color color, float time) {
  return ramp(time, [mesh, color](float share) { mesh->material.emission = color * share; });
}

void ItemPuzzle_Data::describe(Fields& fields) { FIELD(anim); }

REGISTER_COMPONENT(ItemPuzzle_Data);

}  // namespace game
