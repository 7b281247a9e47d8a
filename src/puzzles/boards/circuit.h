// The pieces of the fuse box, and the line that runs through them.
//
// A piece's children are its terminals, which reach into the bodies of its neighbours. Two pieces
// are linked only if each has a terminal in the other.
#pragma once

#include "engine/physics/contacts.h"
#include "foundation/event_sound.h"
#include "foundation/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

namespace GameManagers {
enum class Electricbox { Start, Slot, End, Switch };
}

class Electric_colider;

class Electric_Slot : public Component {
 public:
  using Kind = GameManagers::Electricbox;

  /// Forgets the line, and asks every terminal what it touches.
  void Load_SlotData();
  void Set_data(int terminal, Ref<Electric_Slot> neighbour);
  /// Traces the line onwards, using up the links behind it. At a branch the last terminal wins.
  void LineCheck();
  /// Follows the traced line from here, and opens the cover of the end that it reaches.
  void NextCheck();
  /// Opens or closes the cover of an end.
  void Active_Data(bool is_open);
  void Push_Swich();

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  Kind _type = Kind::Slot;

  // An end.
  Ref<Object> opencover;
  Ref<Object> closecover;
  SFX_Sound_id cover_sound = SFX_Sound_id::sfx_none;

  // A switch.
  Ref<SpriteRenderer> Light;
  Ref<Object> gameclear;
  SFX_Sound_id button_sound = SFX_Sound_id::sfx_none;

  std::vector<Ref<Electric_colider>> _child_data;
  std::vector<Ref<Electric_Slot>> _datas;  ///< What each terminal touches.
  Ref<Electric_Slot> before_solt;
  Ref<Electric_Slot> Next_solt;

 private:
  void on_create() override;

  /// If this piece has a link to `piece`, uses it up and returns true.
  bool Check_SlotData(const Ref<Electric_Slot>& piece);
};

/// A terminal. Its name is its number among the children of its piece.
class Electric_colider : public Component, public ContactListener {
 public:
  void _Report_data() const { _parent->Set_data(obj_id, _data); }

  int obj_id = 0;
  Ref<Electric_Slot> _parent;
  Ref<Electric_Slot> _data;  ///< The piece that it touches.

 private:
  void on_create() override;
  void on_contact_begin(Collider2D& other) override;
  void on_contact_end(Collider2D& other) override;
};

}  // namespace game
