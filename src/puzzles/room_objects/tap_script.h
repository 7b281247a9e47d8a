// Base of the room objects that take taps of their own and go by the name of what was hit.
//
// No tap reaches them while the item view, the menu, a popup, a hint or any other part of the
// interface lies over the room.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace game {

class TapScript : public Component {
 public:
  void describe(Fields& fields) override;

  Ref<Camera> myCamera;
  vec3 mousePosition{0};  ///< The last tap, in the world.

 protected:
  /// The name of the object over which a tap was released in this frame; empty if there is none.
  std::string tapped_name();

  static bool is_in_item_view();

  /// Pays for the selected item and uses it up. False if the player cannot afford that.
  bool use_selected_item(ParticleSystem& effect);
  void play_at_tap(ParticleSystem& effect) const;

  /// Shows the page `step` further on, the first after the last, and hides all others.
  static void turn_page(const std::vector<Ref<Object>>& pages, int& current, int step);

 private:
  void PlayCusorItem(ParticleSystem& effect, int item) const;
};

}  // namespace game
