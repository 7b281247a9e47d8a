/*
 * Finds the line through the fuse box from what the terminals touch. Contacts keep each terminal's
 * _data current, and Load_SlotData copies it into the links of the piece. LineCheck then uses
 * those links up while it sets Next_solt and before_solt, so every piece must be loaded again
 * before each trace. NextCheck comes last and only reads the traced line.
 */
#include "puzzles/boards/circuit.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"

namespace game {

void Electric_Slot::on_create() {
  // A child without the component keeps its place as an empty entry, so that positions here still
  // match the terminals' numbers.
  _child_data = object().of_each_child<Electric_colider>();
  _datas.resize(_child_data.size());
}

void Electric_Slot::Load_SlotData() {
  before_solt = nullptr;
  Next_solt = nullptr;
  for (const auto& terminal : _child_data) {
    if (terminal) terminal->_Report_data();
  }
}

void Electric_Slot::Set_data(int terminal, Ref<Electric_Slot> neighbour) {
  if (terminal >= 0 && terminal < std::ssize(_datas)) _datas[terminal] = neighbour;
}

// Each step onwards erases the neighbour's link back to this piece, so the trace cannot turn
// round, and it ends even in a ring because links run out. From start A through B to C, B loses
// its link to A, then C its link to B. The trace never steps onto a start.
void Electric_Slot::LineCheck() {
  // A copy of each link, because a ring leads the trace back here to use them up.
  for (Ref<Electric_Slot> neighbour : _datas) {  // NOLINT(performance-for-range-copy)
    if (!neighbour) continue;
    if (neighbour->_type == Kind::Start) {
      before_solt = neighbour;
    } else if (neighbour->Check_SlotData(this)) {
      if (_type != Kind::Start) neighbour->before_solt = this;
      Next_solt = neighbour;
      log_info("{} : {}", object().name, neighbour->object().name);
      neighbour->LineCheck();
    }
  }
}

bool Electric_Slot::Check_SlotData(const Ref<Electric_Slot>& piece) {
  // Only the first match is used up: links {B, none, B} asked for B become {none, none, B}.
  const auto link = std::ranges::find(_datas, piece);
  if (link == _datas.end()) return false;
  *link = nullptr;
  return true;
}

void Electric_Slot::NextCheck() {
  // A traced line may close into a ring without an end. The walk stops at the first piece that it
  // meets twice.
  std::set<const Electric_Slot*> passed;
  for (Ref<Electric_Slot> piece = this; passed.insert(piece.get()).second;) {
    const Ref<Electric_Slot> next = piece->Next_solt;
    if (!next || !next->before_solt) return;
    if (next->_type == Kind::End) return next->Active_Data(true);
    log_info("{}", piece->object().name);
    piece = next;
  }
}

void Electric_Slot::Active_Data(bool is_open) {
  if (is_open) EventSound::instance->Sfx_Effect_Sound_Play(cover_sound);
  opencover->set_active(is_open);
  closecover->set_active(!is_open);
}

void Electric_Slot::Push_Swich() {
  EventSound::instance->Sfx_Effect_Sound_Play(button_sound);
  Light->object().show();
  gameclear->show();
  object().hide();
}

void Electric_Slot::describe(Fields& fields) {
  FIELD(_type);
  FIELD(opencover);
  FIELD(closecover);
  FIELD(cover_sound);
  FIELD(Light);
  FIELD(gameclear);
  FIELD(button_sound);
}

void Electric_Slot::check(Problems& problems) const {
  if (_type == Kind::End && !(opencover && closecover)) {
    problems.add(where(), "an end needs opencover and closecover");
  }
  if (_type == Kind::Switch && !(Light && gameclear)) {
    problems.add(where(), "a switch needs Light and gameclear");
  }
  // The name becomes the index into _datas, so it must match the child's position. A name that is
  // no number would leave obj_id at 0 and overwrite the link of terminal 0.
  int number = 0;
  for (const auto& child : object().children()) {
    if (child->name != std::to_string(number++) || !child->get<Electric_colider>()) {
      problems.add(where(), child->path() + " must be a terminal, named by its place from 0");
    }
  }
}

void Electric_colider::on_create() {
  const std::string& name = object().name;
  std::from_chars(name.data(), name.data() + name.size(), obj_id);
  _parent = object().parent()->get<Electric_Slot>();
}

void Electric_colider::on_contact_begin(Collider2D& other) {
  if (const auto piece = other.object().get<Electric_Slot>()) _data = piece;
}

void Electric_colider::on_contact_end(Collider2D& other) {
  // While a piece turns, the new contact may begin before the old one ends. After touching B and
  // then C, leaving B must not erase C.
  if (other.object().get<Electric_Slot>() == _data) _data = nullptr;
}

REGISTER_COMPONENT(Electric_Slot);
REGISTER_COMPONENT(Electric_colider);

}  // namespace game
