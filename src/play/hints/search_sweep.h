// The search sweep: a beam crosses the screen and leaves a mark on each thing that it touches.
//
// The player waits for it, and pays once for each sweep. Over a close-up it passes by the room's
// own objects, which lie hidden underneath.
#pragma once

#include "engine/physics/contacts.h"
#include "foundation/game_types.h"
#include "foundation/prelude.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
class ScrollView;
}  // namespace engine

namespace game {

class Search_Collider;

class Search_hint : public Component {
 public:
  void Search_Play();
  /// Ends a sweep at once, and gives the room back to the player.
  void Stop_All_SearchHint();

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  Ref<ClipPlayer> Search_ani;
  Ref<Search_Collider> hint_collider;  ///< On the first child, as is the next.
  Ref<Collider2D> _collider;
  std::vector<Ref<Object>> Rooms;  ///< By ROOMTYPE, less one. Unless set, those of the house.
  std::vector<Ref<Object>> zooms;
  std::vector<std::string> room_obj;
  std::vector<std::string> except_tag;  ///< Tags that have had their mark in this sweep.
  Ref<ScrollView> Scrol_UI;
  Ref<ParticleSystem> particle_buttonEffect;
  bool _play = false;
  int particle_count = 0;
  bool zoom_on = false;
  ROOMTYPE myRoom = ROOMTYPE::None;  ///< The room that `zooms` and `room_obj` describe.

 private:
  void on_create() override;

  void Check_RoomName();
  Routine sweep();
  void end_sweep();
};

/// The beam's trigger, which hands out the marks.
class Search_Collider : public Component, public ContactListener {
 public:
  void on_contact_begin(Collider2D& other) override;

  void describe(Fields& fields) override;

  Ref<Search_hint> hint_data;
  Ref<Object> particles;  ///< Each child is one mark.
  std::vector<Ref<ParticleSystem>> point_particle;
  Ref<Object> dummy;  ///< The object that was touched last.

 private:
  void on_create() override;
};

}  // namespace game
