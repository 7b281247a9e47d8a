// Base of the puzzles that are built into item models, and of their buttons.
//
// The item view's camera hands it every release over its collider. It reports its progress to the
// part that owns it (ItemEvent), and a load replays the saved steps through Setting_ImageSet.
// Closing the view stops every routine where it stands, so each puzzle tidies up after itself: none
// may be left locked or half moved.
#pragma once

#include "foundation/prelude.h"
#include "foundation/sound_ids.h"

namespace engine {
class ClipPlayer;
class MeshRenderer;
}  // namespace engine

namespace game {

class ItemPuzzle_Data : public Component {
 public:
  virtual void Click_Button() {}
  /// A report from one of its buttons.
  virtual void Check_Number(int /*a*/, int /*b*/) {}
  /// Shows the look of that saved step. It is called with 0, 1, ... while the model is still off.
  virtual void Setting_ImageSet(int /*_count*/) {}

  /// Plays `anim` to its end, with a sound.
  Routine Push_Button(GameManagers::SFX_Sound_id sound);
  /// Lets the mesh's glow rise from nothing to `color` in `time` seconds.
  static Routine Change_EmissionColor(Ref<MeshRenderer> mesh, Color color, float time);

  bool is_busy() const { return cor.is_running(); }

  void describe(Fields& fields) override;

  Ref<ClipPlayer> anim;
  Routine cor;  ///< The press, turn or answer that is under way.

 protected:
  static void play(GameManagers::SFX_Sound_id sound);
  /// Reports a missing `anim`.
  void expect_clip(Problems& problems) const;
};

/// The digit that the object's name begins with, which is its place in a code; -1 if there is none.
int place_in_code(const Object& object);

}  // namespace game
