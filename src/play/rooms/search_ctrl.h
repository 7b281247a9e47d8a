// Turns a tap on the room into an event list.
//
// The topmost sprite under the released pointer names a MyState, which with the selected item
// decides the list, the price and the cursor. A tap that cannot be paid for has no other effect.
#pragma once

#include "engine/graphics/sprite.h"
#include "play/events/my_event.h"

namespace engine {
class Camera;
class TouchMap;
}  // namespace engine

namespace game {

class MyState;

inline constexpr std::string_view kPlayLayer = "Play Background";
inline constexpr std::string_view kIgnoredTag = "Ignore Search Area";

/// Something of the interface lies over the room at this point of the screen. The drag surface does
/// not count, whether or not it takes touches just now.
bool is_under_interface(vec2 screen_point);
/// The same, as this snapshot of the interface has it.
bool is_under_interface(const TouchMap& interface, vec2 screen_point);

class SearchCtrl : public Component {
 public:
  void describe(Fields& fields) override;

  /// The picture in the room that a tap at this point of the screen reaches, if nothing of the
  /// interface lies over it: the topmost on the play layer, or null.
  Ref<Object> touched_at(vec2 screen_point) const;

  Ref<ParticleSystem> particle_hand;
  Ref<ParticleSystem> particle_dust;
  Ref<ParticleSystem> particle_view;
  Ref<ParticleSystem> particle_move;
  Ref<ParticleSystem> particle_useItem;
  Ref<ParticleSystem> particle_dontTouch;
  Sprite itemTexture;
  Ref<Camera> camera;
  vec2 mousePos{0};      ///< The last tap, in the world.
  Ref<MyState> myState;  ///< What it touched.
  LayerMask playLayer = 0;
  bool isDrag = false;  ///< The next release ends a drag, and is no tap.
  bool isTouchUI = false;
  LayerMask tutorialLayer = 0;

 private:
  void on_start() override;
  void on_update() override;

  void route_tap(vec2 screen_point);
  void touch_item();
  void touch_event();
  void use_item(int price, const EventList& events);
  void play(CusorType cursor, const EventList& events);
  void show_cursor(CusorType cursor);
  void play_at_tap(ParticleSystem& effect) const;
};

}  // namespace game
