/*
 * Runs a paid search in which a moving trigger hands out a fixed stock of marks. Search_Play
 * checks, pays and starts the routine; while the clip plays, Search_Collider::on_contact_begin
 * answers the contacts, reading and updating the tags and the count kept in Search_hint. end_sweep
 * resets what one sweep has used, whether the routine ran its course or Stop_All_SearchHint cut it
 * short.
 */
#include "play/hints/search_sweep.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/ui/scroll_view.h"
#include "foundation/event_sound.h"
#include "play/events/play_ctrl.h"
#include "play/hints/search_help.h"
#include "play/rooms/room_rules.h"
#include "play/rooms/room_state.h"

namespace game {
namespace {

constexpr float kLingerTime = 2;

}  // namespace

void Search_hint::on_create() {
  hint_collider = object().child(0)->get<Search_Collider>();
  _collider = object().child(0)->get<Collider2D>();
}

void Search_hint::Search_Play() {
  if (!can_search()) return;
  Check_RoomName();
  // A call during a sweep ends here, before pay_for_search, and so costs nothing.
  if (_play) return;
  pay_for_search();
  zoom_on = std::ranges::any_of(zooms, &Object::is_active);
  start(sweep());
}

void Search_hint::Check_RoomName() {
  if (myRoom == RoomState::instance->myRoom) return;
  myRoom = RoomState::instance->myRoom;

  // Room value 3 reads Rooms[2]. A value of 0 would wrap round to the largest size_t, fail the
  // range test and take root_of, as happens when the list is too short.
  const std::size_t index = static_cast<std::size_t>(myRoom) - 1;
  RoomContents contents(
      *(index < Rooms.size() ? Rooms[index] : RoomState::instance->root_of(myRoom)));
  zooms = std::move(contents.close_ups);
  room_obj = std::move(contents.object_names);
}

Routine Search_hint::sweep() {
  hide_tutorial_for_search();
  particle_buttonEffect->play();
  EventSound::instance->UI_Sound_OneShotPlay(UI_Sound_id::ui_hint);
  _play = true;
  Search_ani->play();
  _collider->set_enabled(true);
  Scrol_UI->horizontal = false;
  PlayCtrl::instance->state = PlayCtrl::STATE::State_DoEvent;

  co_await Search_ani->finish();
  co_await seconds(kLingerTime);

  end_sweep();
  resume_tutorial_after_search();
}

void Search_hint::end_sweep() {
  _collider->set_enabled(false);
  Scrol_UI->horizontal = true;
  // An object that takes its own taps may have begun a batch, and the state is no longer ours then.
  PlayCtrl& play = *PlayCtrl::instance;
  if (play.state == PlayCtrl::STATE::State_DoEvent && !play.isDoEvent) {
    play.state = PlayCtrl::STATE::State_Search;
  }
  except_tag.clear();
  particle_count = 0;
  _play = false;
}

void Search_hint::Stop_All_SearchHint() {
  // The routine must stop first, or it would wake later and end the sweep a second time, perhaps
  // in the middle of a new one.
  stop_routines();
  Search_ani->rewind();
  for (const auto& mark : hint_collider->point_particle) mark->stop();
  if (_play) end_sweep();
}

void Search_hint::describe(Fields& fields) {
  REQUIRED(Search_ani);
  // May stay empty, because Check_RoomName then asks RoomState for the room's root.
  FIELD(Rooms);
  READOUT(zooms);
  READOUT(room_obj);
  REQUIRED(Scrol_UI);
  REQUIRED(particle_buttonEffect);
  READOUT(_play);
  READOUT(particle_count);
  READOUT(zoom_on);
  READOUT(myRoom);
  OPERATION(Search_Play);
  OPERATION(Stop_All_SearchHint);
}

// on_create takes both components from the first child, so any other arrangement is reported here.
void Search_hint::check(Problems& problems) const {
  const Ref<Object> beam = object().child(0);
  if (!beam || !beam->get<Search_Collider>() || !beam->get<Collider2D>()) {
    problems.add(where(), "its first child needs a Search_Collider and a flat collider");
  }
}

void Search_Collider::on_create() {
  hint_data = object().parent()->get<Search_hint>();
  point_particle = particles->of_each_child<ParticleSystem>();
}

void Search_Collider::on_contact_begin(Collider2D& other) {
  const Ref<Object> look = other.object().parent();
  // What counts as touched is the grandparent of the collider's object. Triggers, and colliders
  // with fewer than two levels above them, are passed over.
  if (other.trigger || !look || !look->parent()) return;
  dummy = look->parent();

  Search_hint& sweep = *hint_data;
  if (sweep.zoom_on && std::ranges::count(sweep.room_obj, dummy->name) > 0) return;
  // Objects that share a tag get one mark between them in a sweep, while untagged ones are judged
  // singly.
  if (dummy->tag != kUntagged) {
    if (std::ranges::count(sweep.except_tag, dummy->tag) > 0) return;
    sweep.except_tag.push_back(dummy->tag);
  }
  // The count is also the index of the next mark: with five marks, counts 0 to 4 hand one out and
  // a sixth object gets none.
  if (sweep.particle_count >= std::ssize(point_particle)) return;

  ParticleSystem& mark = *point_particle[sweep.particle_count++];
  place_mark(mark.object(), other);
  mark.play();
}

void Search_Collider::describe(Fields& fields) {
  REQUIRED(particles);
  READOUT(dummy);
}

REGISTER_COMPONENT(Search_hint);
REGISTER_COMPONENT(Search_Collider);

}  // namespace game
